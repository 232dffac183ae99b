/*
 * Connects the side menu's items to their actions. Most items run through RunItem: Timer1 is
 * stopped, the item runs to its end (often a modal window) and the poll restarts at 1000 ms, or
 * 200 ms after the setup wizard. The link items are skipped while UpdatingControls is True. The
 * connect item opens the connection window or, when connected, offers to disconnect. The preset
 * labels are wired last, through WirePresetOpeners.
 */
#include "panel/qt/side_menu.h"

#include "analyser/qt/FrmRTAWizard.h"
#include "app/state.h"
#include "link/commands.h"
#include "link/qt/FrmConnect.h"
#include "link/qt/FrmNewPassword.h"
#include "link/qt/FrmPassword.h"
#include "link/qt/FrmRead.h"
#include "link/qt/FrmStore.h"
#include "link/qt/SerialLib.h"
#include "link/qt/panel_lock.h"
#include "link/qt/transaction.h"
#include "outputs/qt/device_preset_files.h"
#include "outputs/qt/links.h"
#include "panel/qt/FrmCtrl.h"
#include "panel/qt/indicators.h"
#include "panel/qt/preset_openers.h"
#include "presets/qt/FrmSetupWizard.h"
#include "ui/services.h"

#include <functional>

namespace {

constexpr int32_t PollAfterItemMs = 1000;
// The setup wizard leaves the poll a quick first tick.
constexpr int32_t PollAfterWizardMs = 200;

// Indices into Label20; Wire leaves an index the window lacks unwired.
constexpr int ItemSaveFile = 0;
constexpr int ItemOpenFile = 1;
constexpr int ItemStore = 2;
constexpr int ItemRead = 3;
constexpr int ItemAnalyser = 5;
constexpr int ItemSetupWizard = 6;
constexpr int ItemLock = 7;
constexpr int ItemUserKey = 8;
constexpr int ItemConnect = 9;
constexpr int ItemNewUserKey = 10;
constexpr int ItemInputLink = 4;
constexpr int ItemFirstPairLink = 11;
constexpr int ItemLimitersLink = 15;

// Setting the interval before enabling makes the next tick come after exactly that interval.
void RestartPoll(FrmCtrl& window, int32_t intervalMs = PollAfterItemMs)
{
    window.Timer1.SetInterval(intervalMs);
    window.Timer1.SetEnabled(true);
}

// No status request may interleave with the item's own traffic.
void RunItem(FrmCtrl& window, const std::function<void()>& item, int32_t pollAfterMs = PollAfterItemMs)
{
    window.Timer1.SetEnabled(false);
    // item() returns only when its work or modal window ends, so the poll stays off for that whole
    // time.
    item();
    RestartPoll(window, pollAfterMs);
}

template <class Window>
void ShowWindow(FrmCtrl& window)
{
    Window dialog(&window);
    ShowModal(dialog);
}

// A failed closing request leaves the poll stopped: the link is lost and the program offline.
void Disconnect(FrmCtrl& window)
{
    // Answering No leaves Timer1 as it was; the poll is stopped only after the user confirms.
    if (MsgBox("Desea desconectar el equipo?", vbYesNo, "Desconectar") != vbYes)
        return;
    window.Timer1.SetEnabled(false);
    // A nonzero result returns with Timer1 disabled and Connected still 1.
    if (SendCommand(0, CmdEndSession, CommandParams{}) != 0)
        return;
    if (SerialComponent && SerialComponent->SerialIsOpen() == True)
        SerialComponent->SerialClose();
    Connected = 0;
    ShowConnectionState();
    // With LinkOk True, the restarted poll still sends its request. While Offline is True,
    // StatusPollTick zeroes the channel bytes of the reply.
    Offline = True;
    LinkOk = True;
    RestartPoll(window);
}

void ConnectOrDisconnect(FrmCtrl& window)
{
    // Only the value 1 counts as connected; any other value opens FrmConnect.
    if (Connected == 1)
        Disconnect(window);
    else
        RunItem(window, [&window] { ShowWindow<FrmConnect>(window); });
}

// The link items do nothing while code is setting the window's controls; the poll is left alone
// then, so it keeps running.
void RunLinkItem(FrmCtrl& window, const std::function<void()>& item)
{
    if (UpdatingControls == True)
        return;
    RunItem(window, item);
}

void Wire(FrmCtrl& window, int item, std::function<void()> action)
{
    // A second Wire on the same item would replace the first handler.
    if (window.Label20.Exists(item))
        window.Label20[item].onClick = std::move(action);
}

}  // namespace

void WireSideMenu(FrmCtrl& window)
{
    FrmCtrl* w = &window;
    Wire(window, ItemSaveFile, [w] { RunItem(*w, SaveDevicePresetFile); });
    Wire(window, ItemOpenFile, [w] { RunItem(*w, OpenDevicePresetFile); });
    Wire(window, ItemStore, [w] { RunItem(*w, [w] { ShowWindow<FrmStore>(*w); }); });
    Wire(window, ItemRead, [w] { RunItem(*w, [w] { ShowWindow<FrmRead>(*w); }); });
    Wire(window, ItemAnalyser, [w] {
        RunItem(*w, [w] {
            // The pointer is set while Timer1 is already stopped, before the analyser window is
            // built.
            SetMousePointer(w, vbArrowHourglass);
            ShowWindow<FrmRTAWizard>(*w);
        });
    });
    Wire(window, ItemSetupWizard,
         [w] { RunItem(*w, [w] { ShowWindow<FrmSetupWizard>(*w); }, PollAfterWizardMs); });
    Wire(window, ItemLock, [w] { RunItem(*w, TogglePanelLock); });
    Wire(window, ItemUserKey, [w] { RunItem(*w, [w] { ShowWindow<FrmPassword>(*w); }); });
    Wire(window, ItemConnect, [w] { ConnectOrDisconnect(*w); });
    Wire(window, ItemNewUserKey, [w] { RunItem(*w, [w] { ShowWindow<FrmNewPassword>(*w); }); });
    Wire(window, ItemInputLink, [w] { RunLinkItem(*w, ToggleInputLink); });
    // Pairs 0..2 go to items 11..13. pair is captured by value, so each handler toggles its own
    // pair.
    for (int16_t pair = 0; pair < 3; ++pair)
        Wire(window, ItemFirstPairLink + pair, [w, pair] { RunLinkItem(*w, [pair] { ToggleOutputLink(pair); }); });
    Wire(window, ItemLimitersLink, [w] { RunLinkItem(*w, ToggleLinkAllLimiters); });
    // Unlike item 4, this button toggles the input link without stopping the poll.
    window.Command10.onClick = [] {
        if (UpdatingControls != True)
            ToggleInputLink();
    };
    WirePresetOpeners(window);
}
