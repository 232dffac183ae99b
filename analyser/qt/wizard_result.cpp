/*
 * Copies the analyser's outcome into the current slot's control window and its DeviceImages
 * parameter block when analyser mode is left. The graphic EQ goes first, band by band for In A (b)
 * and In B (b + 28), either restored from AutoEqBackupImage or taken from the analyser's sliders.
 * The input routing, gains, link and generator are then set with SuspendSend held. Last, the mute
 * byte read before anything else is written back and each mute is sent. UpdatingControls is held
 * around each control change.
 */
#include "analyser/qt/wizard_result.h"

#include "analyser/qt/FrmRTAWizard.h"
#include "analyser/rta_state.h"
#include "app/factory.h"
#include "app/flag_bracket.h"
#include "app/image.h"
#include "app/state.h"
#include "graph/qt/plotting.h"
#include "outputs/qt/channel_tab.h"
#include "outputs/qt/link_copies.h"
#include "outputs/qt/links.h"
#include "panel/qt/FrmCtrl.h"
#include "setters/eq_gain_code.h"
#include "setters/qt/channel_setters.h"
#include "setters/qt/generator.h"
#include "setters/qt/graphic_eq_setters.h"
#include "ui/color.h"
#include "ui/services.h"

#include <algorithm>

namespace {

constexpr int Bands = 28;

// The band goes to the control window and the image, and to the unit only when `send`.
void HandOverBand(int16_t band, bool send)
{
    if (send) {
        SendGraphicEqBand(band);
    } else {
        FlagBracket suspended(SuspendSend);
        SendGraphicEqBand(band);
    }
    DrawGraphicEqCurve(band);
}

// The analyser sends each of its bands to both inputs, but a band it never sent keeps each
// input's own value in the unit: In B's may not be the In A band that is kept.
bool UnitHolds(const FrmCtrl& panel, int16_t band)
{
    return EqGainCode(panel.Slider3[band].Value()) == UnitGeqCodes[band];
}

void HandOverEqualiser(FrmRTAWizard& w, FrmCtrl& panel, ParamBlock& block, bool restore)
{
    for (int16_t b = 0; b < Bands; ++b) {
        // The In B partner of band b sits 28 places on, so one loop covers all 56 bands.
        const int16_t partner = static_cast<int16_t>(b + Bands);
        {
            FlagBracket updating(UpdatingControls);
            if (restore) {
                block[GeqIdx[b]] = AutoEqBackupImage.ParamBlock[GeqIdx[b]];
                block[GeqIdx[partner]] = AutoEqBackupImage.ParamBlock[GeqIdx[partner]];
                // The stored byte runs against the slider around 48: byte 24 gives slider 24, and
                // byte 0 gives 48.
                panel.Slider3[b].SetValue(48 - block[GeqIdx[b]]);
                panel.Slider3[partner].SetValue(48 - block[GeqIdx[partner]]);
            } else {
                panel.Slider3[b].SetValue(w.Slider3[b].Value());
                // Both inputs take the analyser's single band, since the analyser corrects In A
                // and In B alike.
                panel.Slider3[partner].SetValue(w.Slider3[b].Value());
            }
        }
        // A kept band is sent only when the code its slider now stands for differs from
        // UnitGeqCodes; a restored band is always sent.
        HandOverBand(b, restore || !UnitHolds(panel, b));
        HandOverBand(partner, restore || !UnitHolds(panel, partner));
    }
}

void HandOverInputs(FrmCtrl& panel, const ParamBlock& block)
{
    for (int16_t c = 0; c < 2; ++c) {
        {
            FlagBracket updating(UpdatingControls);
            // A stored route past the combo's list is held to its last item.
            panel.Combo3[c].SetListIndex(std::min<int>(block[RouteIdx[c]], panel.Combo3[c].ListCount() - 1));
        }
        SendRouting(c);
    }
    for (int16_t d = 0; d < 2; ++d) {
        // The gain byte maps onto the slider the other way round, from 180 down.
        panel.Slider1[d].SetValue(180 - block[GainIdx[d]]);
        SendChannelLevel(d);
    }
}

void HandOverInputLink(FrmCtrl& panel, const ParamBlock& block, int16_t unit)
{
    InputLinked[unit] = block[InputLinkIdx];
    if (block[InputLinkIdx] == 1) {
        panel.Label20[4].SetForeColor(LinkOnColour);
        panel.Label20[4].SetCaption("Input Linked");
        // When tab 1 is shown the window is switched to tab 0 before In A is copied to In B.
        if (CurrentTab == 1) SelectChannelTab(0);
        CopyInputAToB();
        panel.Label8[1].SetVisible(false);
        panel.Image26[1].SetEnabled(false);
        panel.Label8[0].SetCaption("InputA&&B");
        SetMousePointer(&panel, vbDefault);
    } else {
        panel.Label20[4].SetForeColor(vbButtonFace);
        panel.Label20[4].SetCaption("Input Link");
        panel.Label8[1].SetVisible(true);
        panel.Image26[1].SetEnabled(true);
        panel.Label8[0].SetCaption("InputA");
        panel.Label8[1].SetCaption("InputB");
    }
}

void HandOverGenerator(FrmCtrl& panel, ParamBlock& block)
{
    {
        FlagBracket updating(UpdatingControls);
        // All four generator bytes come from the analyser's image into the slot's block; type is
        // held to 1 at most and band to 27.
        for (int i = 0; i < 4; ++i) block[GeneratorIdx + i] = ImageBuffer.ParamBlock[GeneratorIdx + i];
        panel.Combo6.SetListIndex(std::min<int>(block[GeneratorIdx + GeneratorTypePos], 1));
        panel.Combo9[0].SetListIndex(std::min<int>(block[GeneratorIdx + GeneratorToneBandPos], 27));
    }
    ApplyPinkNoise();
}

void HandOverMutes(FrmCtrl& panel, ParamBlock& block, int16_t unit, uint8_t muteBits)
{
    block[MuteBitsIdx] = muteBits;
    // Bit ch of the byte is channel ch's mute: 0x05 mutes channels 0 and 2.
    for (int ch = 0; ch < 8; ++ch) DeviceRecords[unit].MuteFlag[ch] = (muteBits >> ch) & 1 ? 1.0 : 0.0;
    for (int16_t ch = 0; ch < 8; ++ch) {
        {
            FlagBracket updating(UpdatingControls);
            panel.Check1[ch].SetValue(DeviceRecords[unit].MuteFlag[ch] == 1.0 ? 1 : 0);
        }
        SendMute(ch);
    }
}

}  // namespace

void ApplyWizardResult(FrmRTAWizard& w)
{
    FrmCtrl* panel = CurrentPanel();
    if (panel == nullptr) return;
    const int16_t unit = CurrentDevice();
    ParamBlock& block = DeviceImages[unit].ParamBlock;
    const bool restore = ExitRestoreEq == True;

    // Taken before any hand-over step runs and written back unchanged by HandOverMutes.
    const uint8_t muteBits = block[MuteBitsIdx];
    HandOverEqualiser(w, *panel, block, restore);
    {
        // The rest changes the control window and the image only; the mutes are sent.
        FlagBracket suspended(SuspendSend);
        HandOverInputs(*panel, block);
        HandOverInputLink(*panel, block, unit);
        HandOverGenerator(*panel, block);
    }
    HandOverMutes(*panel, block, unit, muteBits);
}
