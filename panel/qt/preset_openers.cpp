/*
 * Wires the control window's preset labels to their preset windows. Each output panel's two labels
 * open a capture window for that panel's channel and leave Timer1 running. The service panel's two
 * labels and side-menu item 14 open list windows; Timer1 stays stopped while the modal window is
 * open and restarts at 200 ms. A label missing from the window is left unwired.
 */
#include "panel/qt/preset_openers.h"

#include "app/state.h"
#include "panel/qt/FrmCtrl.h"
#include "presets/qt/FrmCreaList.h"
#include "presets/qt/FrmCreaListPA.h"
#include "presets/qt/FrmCreaListUser.h"
#include "presets/qt/FrmPowerAmpPreset.h"
#include "presets/qt/FrmSpeakerPreset.h"
#include "ui/services.h"

namespace {

constexpr int ItemUserPresets = 14;
constexpr int32_t PollAfterListMs = 200;
constexpr int OutputPanels = 6;
constexpr int FirstOutputChannel = 2;

template <class Window>
void ShowWindow(FrmCtrl& window)
{
    Window dialog(&window);
    ShowModal(dialog);
}

// The capture windows open with the poll still running: its ticks go on meanwhile.
template <class Window>
void CapturePreset(FrmCtrl& window, int panel)
{
    // Panel i names channel i + 2, so panel 0 is channel 2 and panel 5 channel 7; PresetChannel is
    // set before the window is built.
    PresetChannel = static_cast<int16_t>(FirstOutputChannel + panel);
    ShowWindow<Window>(window);
}

// The list windows talk to the unit at length: no status request may come between.
template <class Window>
void BuildPresetList(FrmCtrl& window)
{
    window.Timer1.SetEnabled(false);
    ShowWindow<Window>(window);
    // The interval is set before enabling, so the first tick after the list window comes at 200
    // ms, whatever interval the poll had before.
    window.Timer1.SetInterval(PollAfterListMs);
    window.Timer1.SetEnabled(true);
}

}  // namespace

void WirePresetOpeners(FrmCtrl& window)
{
    FrmCtrl* w = &window;
    for (int i = 0; i < OutputPanels; ++i) {
        if (window.Label24.Exists(i)) window.Label24[i].onClick = [w, i] { CapturePreset<FrmSpeakerPreset>(*w, i); };
        if (window.Label23.Exists(i)) window.Label23[i].onClick = [w, i] { CapturePreset<FrmPowerAmpPreset>(*w, i); };
    }
    if (window.Label22.Exists(0)) window.Label22[0].onClick = [w] { BuildPresetList<FrmCreaList>(*w); };
    if (window.Label22.Exists(1)) window.Label22[1].onClick = [w] { BuildPresetList<FrmCreaListPA>(*w); };
    // Item 14 is a Label20 index, the side menu's item, not one of Label22.
    if (window.Label20.Exists(ItemUserPresets))
        window.Label20[ItemUserPresets].onClick = [w] { BuildPresetList<FrmCreaListUser>(*w); };
}
