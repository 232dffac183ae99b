#include "link/qt/channel_names.h"

#include <array>
#include <string>

#include "app/state.h"
#include "app/table_at.h"
#include "app/text_lists.h"
#include "link/channel_name.h"
#include "link/commands.h"
#include "link/qt/transaction.h"
#include "panel/qt/FrmCtrl.h"

namespace {

constexpr int16_t FirstOutput = 2;
constexpr int16_t LastOutput = 7;
constexpr int OutputPanels = 6;
constexpr int OverlayBoxes = 5;

std::string& NameOf(int16_t ch, int16_t unit) { return ChannelNames.at(ChannelUnitIndex(ch, unit)); }

int16_t SendName(int16_t ch, int16_t unit)
{
    const std::string bytes = ImageChannelName(ch);
    std::array<uint8_t, 6> name{};
    for (std::size_t i = 0; i < name.size(); ++i) name[i] = static_cast<uint8_t>(bytes[i]);
    const uint8_t device = CommandDeviceByte(CmdSetChannelName, unit, CurrentSlot);
    return SendCommand(device, CmdSetChannelName, ChannelNameParams(static_cast<uint8_t>(ch), name));
}

// The outputs from `failed` on take back the names of the image; the failed
// one's image bytes were centred from the new name and get their old bytes.
void KeepUnsentNames(int16_t failed, const std::string& failedImageName, int16_t unit)
{
    std::string old = failedImageName;
    SetChannelName(old, failed);
    for (int16_t ch = failed; ch <= LastOutput; ++ch) NameOf(ch, unit) = ImageChannelName(ch);
}

void CaptionViewOptions(FrmCtrl& panel, int16_t unit)
{
    for (int p = 0; p < OutputPanels; ++p) {
        panel.Option2[3 * p + 1].SetCaption("Out + " + NameOf(0, unit));
        panel.Option2[3 * p + 2].SetCaption("Out + " + NameOf(1, unit));
    }
}

// Box k of panel p names output q = k (k < p) or k + 1, with its view mode's suffix.
void CaptionOverlays(FrmCtrl& panel, int16_t unit)
{
    const std::array<ControlArray<CheckBox>*, OverlayBoxes> boxes = {
        &panel.Check4, &panel.Check5, &panel.Check6, &panel.Check7, &panel.Check8};
    for (int p = 0; p < OutputPanels; ++p) {
        for (int k = 0; k < OverlayBoxes; ++k) {
            const int q = k < p ? k : k + 1;
            const std::string suffix = TableAt(SourceSuffix, OutputViewMode[q]);
            (*boxes[k])[p].SetCaption(NameOf(static_cast<int16_t>(q + FirstOutput), unit) + suffix);
        }
    }
}

void CaptionSources(FrmCtrl* panel, int16_t unit)
{
    if (!panel) return;
    CaptionViewOptions(*panel, unit);
    CaptionOverlays(*panel, unit);
}

}  // namespace

void SendChannelNames()
{
    const int16_t unit = CurrentDevice();
    FrmCtrl* panel = CurrentPanel();
    for (int16_t ch = FirstOutput; ch <= LastOutput; ++ch) {
        std::string& name = NameOf(ch, unit);
        const std::string imageName = ImageChannelName(ch);
        SetChannelName(name, ch);
        if (SendName(ch, unit) != 0) {
            // The view options and overlay boxes keep their captions.
            KeepUnsentNames(ch, imageName, unit);
            return;
        }
        ChannelNamesShown.at(ChannelUnitIndex(ch, unit)) = name;
        if (panel) {
            panel->Label8[ch].SetCaption(name);
            panel->Label8[ch].Refresh();
        }
    }
    CaptionSources(panel, unit);
}
