/*
 * Copies a linked channel's settings to its partner in the control window: In A onto In B, or one
 * output onto another. Each group copies controls while UpdatingControls is held, then calls the
 * partner's own setters, which write the image and send to the unit one request at a time. After
 * all the controls, the raw field copy lays the leader's bytes over the image.
 */
#include "outputs/qt/link_copies.h"

#include "app/flag_bracket.h"
#include "app/image.h"
#include "app/factory.h"
#include "app/state.h"
#include "graph/qt/plotting.h"
#include "outputs/link_copy_fields.h"
#include "outputs/qt/crossover.h"
#include "outputs/qt/limiter.h"
#include "outputs/qt/meter_mode.h"
#include "panel/qt/FrmCtrl.h"
#include "setters/qt/channel_setters.h"
#include "setters/qt/graphic_eq_setters.h"
#include "setters/qt/delay_setters.h"
#include "setters/qt/feedback_setters.h"
#include "setters/qt/input_dynamics.h"
#include "setters/qt/peq_setters.h"

namespace {

// One group of a copy: the controls copied with their handlers idle, then the partner's setters.
template <class Copy, class Run>
void CopyGroup(Copy copy, Run run)
{
    // run() is called after the flag is released, so the setters work with UpdatingControls back
    // in its earlier state.
    WithFlag(UpdatingControls, copy);
    run();
}

template <class Array>
void CopyValue(Array& array, int from, int to)
{
    array[to].SetValue(array[from].Value());
}

template <class Array>
void CopyListIndex(Array& array, int from, int to)
{
    array[to].SetListIndex(array[from].ListIndex());
}

template <class Array>
void CopyText(Array& array, int from, int to)
{
    array[to].SetText(array[from].Text());
    array[to].Refresh();
}

template <class Array>
void CopyTop(Array& array, int from, int to)
{
    array[to].SetTop(array[from].Top());
}

void CopyInputControls(FrmCtrl& w)
{
    constexpr int16_t a = 0;
    constexpr int16_t b = 1;
    CopyGroup([&] { CopyListIndex(w.Combo3, a, b); }, [] { SendRouting(b); });
    // Level is copied with no flag held and then sent by SendChannelLevel; the compressor gain
    // below is handled the same way.
    CopyValue(w.Slider1, a, b);
    SendChannelLevel(b);
    CopyGroup([&] {
        // Both up-downs of the delay are copied before a single SendDelay.
        CopyValue(w.UpDown2, a, b);
        CopyValue(w.UpDown1, a, b);
    }, [] { SendDelay(b); });
    CopyGroup([&] { CopyValue(w.Check2, a, b); }, [] {
        SendPhase(b);
        ChannelChangedHook(b);
    });
    CopyGroup([&] {
        CopyValue(w.Slider7, a, b);
        CopyValue(w.Check15, a, b);
        CopyValue(w.UpDown4, a, b);
    }, [] {
        SendSubHarmonic(b);
        SendSubHarmonicRange(b);
    });
    CopyGroup([&] {
        CopyValue(w.Check16, a, b);
        CopyValue(w.Slider9, a, b);
        CopyValue(w.Slider10, a, b);
        CopyValue(w.Slider11, a, b);
    }, [] { SendNoiseGate(b); });
    CopyGroup([&] {
        // On the inputs, Check9 and Slider400..405 are compressor controls; on the outputs, Check9
        // is the limiter bypass.
        CopyValue(w.Check9, a, b);
        CopyValue(w.Slider400, a, b);
        CopyValue(w.Slider401, a, b);
        CopyText(w.Text401, a, b);
        CopyValue(w.Slider402, a, b);
        CopyText(w.Text402, a, b);
        CopyValue(w.Slider403, a, b);
        CopyText(w.Text403, a, b);
        CopyValue(w.Slider404, a, b);
        CopyText(w.Text404, a, b);
        // The knob pictures' positions are copied, so B's knobs stand where A's do.
        CopyTop(w.Image4, a, b);
        CopyTop(w.Image5, a, b);
        CopyTop(w.Image7, a, b);
        CopyTop(w.Image9, a, b);
        CopyTop(w.Image11, a, b);
    }, [] {
        SendCompressorBypass(b);
        SendCompressorThreshold(b);
        SendCompressorRatio(b);
        SendCompressorKnee(b);
        SendCompressorAttack(b);
        SendCompressorRelease(b);
    });
    CopyValue(w.Slider405, a, b);
    SendCompressorGain(b);
    CopyGroup([&] { CopyValue(w.Check14, a, b); }, [] { SendEqBypass(b); });
    // Bands 0..27 belong to In A and 28..55 to In B; each band is its own group, so 28 band
    // requests and 28 curve redraws go out.
    for (int16_t band = 0; band < 28; ++band) {
        const int16_t partner = static_cast<int16_t>(band + 28);
        CopyGroup([&] { CopyValue(w.Slider3, band, partner); }, [partner] {
            SendGraphicEqBand(partner);
            DrawGraphicEqCurve(partner);
        });
    }
    ParamBlock& block = DeviceImages[CurrentDevice()].ParamBlock;
    CopyGroup([&] {
        CopyValue(w.Check11, a, b);
        // The fixed-notch byte is written straight into B's image inside the group, before the
        // feedback setters run.
        block[AfsIdx[b] + AfsFixedNotchesPos] = block[AfsIdx[a] + AfsFixedNotchesPos];
        CopyListIndex(w.Combo8, a, b);
        CopyListIndex(w.Combo5, a, b);
        CopyValue(w.Check17, a, b);
        CopyListIndex(w.Combo7, a, b);
    }, [] {
        SendFixedNotchCount(b);
        SendAfsType(b);
        SendLiveLiftOn(b);
        SendLiftAfterTime(b);
        SendFeedbackOn(b);
    });
    CopyGroup([&] { CopyListIndex(w.Combo1, a, b); }, [] { SendMeterMode(b); });
}

void CopyOutputControls(FrmCtrl& w, int16_t source, int16_t target)
{
    // s and t index the per-channel control arrays; the crossover and parametric arrays below use
    // 2 and 3 entries per output.
    const int s = source + 2;
    const int16_t t = static_cast<int16_t>(target + 2);
    CopyValue(w.Slider1, s, t);
    SendChannelLevel(t);
    CopyGroup([&] {
        CopyValue(w.Check9, s, t);
        CopyValue(w.Slider4, s, t);
        CopyValue(w.Slider5, s, t);
        CopyValue(w.Slider6, s, t);
    }, [t] {
        SendLimiterBypass(t);
        SendLimiterThreshold(t);
        SendLimiterRelease(t);
        SendLimiterAttack(t);
    });
    // Example: source 0 onto target 1 copies filters 0 and 1 onto filters 2 and 3.
    for (int side = 0; side < 2; ++side) {
        const int from = 2 * source + side;
        const int16_t to = static_cast<int16_t>(2 * target + side);
        CopyGroup([&] {
            // No Refresh here; SendCrossoverFilter rewrites and refreshes the box.
            w.Text8[to].SetText(w.Text8[from].Text());
            CopyListIndex(w.Combo2, from, to);
        }, [to] {
            SendCrossoverFilter(to);
            DrawCrossoverCurve(to);
        });
    }
    CopyGroup([&] { CopyValue(w.Check14, s, t); }, [t] { SendEqBypass(t); });

    DeviceImage& image = DeviceImages[CurrentDevice()];
    DeviceRecord& record = DeviceRecords[CurrentDevice()];
    // The section bypass bits have no control to copy, so the byte goes straight into the image
    // and the record's three PeqBypass values follow bits 0..2; for example, bits 0b101 give 1, 0,
    // 1.
    const uint8_t bypassBits = image.ParamBlock[PeqBypIdx[s]];
    image.ParamBlock[PeqBypIdx[t]] = bypassBits;
    for (int k = 0; k < 3; ++k)
        record.PeqBypass[3 * target + k] = MaskBit(bypassBits, k) ? 1.0 : 0.0;

    // Example: source 2 onto target 3 copies sections 6..8 onto sections 9..11.
    for (int k = 0; k < 3; ++k) {
        const int from = 3 * source + k;
        const int16_t to = static_cast<int16_t>(3 * target + k);
        CopyGroup([&] {
            CopyValue(w.Slider2, from, to);
            w.Text4[to].SetText(w.Text4[from].Text());
            CopyValue(w.HScroll3, from, to);
            CopyListIndex(w.Combo4, from, to);
            PaintPeqBypass(to);
        }, [to] {
            SendPeqSection(to);
            DrawPeqCurve(to);
        });
    }
    CopyGroup([&] { CopyValue(w.Check2, s, t); }, [t] {
        SendPhase(t);
        ChannelChangedHook(t);
    });
    CopyGroup([&] {
        CopyValue(w.UpDown2, s, t);
        CopyValue(w.UpDown1, s, t);
    }, [t] { SendDelay(t); });
    CopyGroup([&] { CopyListIndex(w.Combo1, s, t); }, [t] { SendMeterMode(t); });
}

}  // namespace

// The partner's setters write what its controls show, and a control shows a leader's byte beyond
// its range as the nearest value it can take. The unit copies the leader's bytes themselves, so
// the image takes them too.
void CopyInputAToB()
{
    // With no control window open, nothing is copied, not even the raw bytes.
    if (FrmCtrl* window = CurrentPanel()) {
        CopyInputControls(*window);
        // The raw copy comes after the setters, so it replaces whatever they wrote into B's
        // fields.
        CopyInputFieldsAToB(DeviceImages[CurrentDevice()].ParamBlock);
    }
}

void CopyOutputToPartner(int16_t source, int16_t target)
{
    // Only outputs 0..5 are accepted; CopyOutputFields checks the range again.
    if (source < 0 || source > 5 || target < 0 || target > 5)
        return;
    if (FrmCtrl* window = CurrentPanel()) {
        CopyOutputControls(*window, source, target);
        // Last, for the same reason as the input copy: the leader's raw bytes replace the values
        // the setters wrote.
        CopyOutputFields(DeviceImages[CurrentDevice()].ParamBlock, source, target);
    }
}
