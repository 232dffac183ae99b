/*
 * Wires the output limiters and the meter-mode lists of the control window. Release and attack use
 * the common knob path. The threshold box gets its own key handler: on Enter it checks the current
 * device's LimiterUnit, clamps and grids the typed value in volts or dBu, sets Slider4, then sends
 * and mirrors the threshold. Comma() reads the global DecimalComma anew on each call, so a changed
 * separator applies at once.
 */
#include "panel/qt/limiter_controls.h"

#include "app/numtext.h"
#include "app/state.h"
#include "outputs/limiter_codes.h"
#include "outputs/qt/limiter.h"
#include "outputs/qt/meter_mode.h"
#include "outputs/qt/mirrors.h"
#include "outputs/snapping.h"
#include "panel/knob_steps.h"
#include "panel/qt/FrmCtrl.h"
#include "panel/qt/knob_controls.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace {

bool Comma() { return DecimalComma == 1; }
// Any nonzero LimiterUnit means the thresholds show in volts.
bool ThresholdInVolts() { return DeviceRecords[CurrentDevice()].LimiterUnit != 0; }

std::string ThresholdShown(int32_t step, bool comma)
{
    return LimiterThresholdText(LimiterThresholdCode(step), ThresholdInVolts(), comma);
}
std::string ReleaseShown(int32_t step, bool comma) { return LimiterReleaseText(LimiterReleaseCode(step), comma); }
std::string AttackShown(int32_t step, bool) { return LimiterAttackText(LimiterAttackCode(step)); }

// Enter on the threshold box is handled below: it depends on the unit the thresholds show in.
const KnobBehaviour ThresholdControl{&LimiterThresholdKnob, ThresholdShown, -1,
                                     {KnobEnter::ClampSnap, -24, 16, SnapThresholdDbu, nullptr, nullptr, 80, -5},
                                     {SendLimiterThreshold, nullptr, MirrorLimiterThreshold}};
const KnobBehaviour ReleaseControl{&LimiterReleaseKnob, ReleaseShown, -1,
                                   {KnobEnter::Index, 0, 0, nullptr, LimiterReleaseToIndex, nullptr, 225, -1},
                                   {SendLimiterRelease, nullptr, MirrorLimiterRelease}};
const KnobBehaviour AttackControl{&LimiterAttackKnob, AttackShown, -1,
                                  {KnobEnter::Index, 0, 0, nullptr, LimiterAttackToIndex, nullptr, 99, -1},
                                  {SendLimiterAttack, nullptr, MirrorLimiterAttack}};

// Range of a typed volt threshold; the texts spell the same numbers, so a clamped box reads back
// exactly as its bound.
constexpr double VoltsHigh = 4.887;
constexpr double VoltsLow = 0.048;
constexpr const char* VoltsHighText = "4.887";
constexpr const char* VoltsLowText = "0.048";

// Volt texts are written with a point whatever the user's separator (the table's own texts and
// the bounds above), so a point reads as the separator here too.
double VoltsNumber(const std::string& text)
{
    // Text that cannot be read throws std::invalid_argument; the first read in TakeVolts happens
    // before anything is written, so a bad entry leaves the box and slider untouched.
    const std::optional<double> volts = NumberOfTextOrPoint(text, Comma());
    if (!volts)
        throw std::invalid_argument("not a number");
    return *volts;
}

void TakeVolts(FrmCtrl& w, int16_t ch)
{
    TextBox& box = w.Text9[ch];
    // The text is parsed again after each clamp: typed "6" becomes "4.887", and that is the value
    // the slider is set from.
    if (VoltsNumber(box.Text()) > VoltsHigh)
        box.SetText(VoltsHighText);
    if (VoltsNumber(box.Text()) < VoltsLow)
        box.SetText(VoltsLowText);
    // The table index is reversed against LimiterThresholdMax, so step 0 is the highest voltage,
    // like the other knobs.
    w.Slider4[ch].SetValue(LimiterThresholdMax - VoltsToThresholdIndex(VoltsNumber(box.Text())));
}

void TakeDbu(FrmCtrl& w, int16_t ch)
{
    const KnobEntryRule& e = ThresholdControl.enter;
    TextBox& box = w.Text9[ch];
    // Clamps to -24..16 dBu and snaps, then sets step 80 - 5 x dBu: typed 20 becomes "16" and step
    // 0, and -24 gives step 200.
    if (EntryNumber(box.Text()) > e.high)
        box.SetText(WholeText(static_cast<int64_t>(e.high)));
    if (EntryNumber(box.Text()) < e.low)
        box.SetText(WholeText(static_cast<int64_t>(e.low)));
    box.SetText(DoubleText(e.snap(EntryNumber(box.Text())), Comma()));
    // Repaints the rewritten text before the slider moves and the value is sent.
    box.Refresh();
    w.Slider4[ch].SetValue(CLng(e.offset + e.slope * EntryNumber(box.Text())));
}

void ThresholdKey(int16_t ch, int16_t& key)
{
    EntryBoxKey(key, '?', [](int16_t& k) { return FilterKnobKey(k, Comma()); }, [ch](FrmCtrl& w) {
        if (ThresholdInVolts())
            TakeVolts(w, ch);
        else
            TakeDbu(w, ch);
        // Sent only after Slider4 holds the new step, then copied to the linked partner.
        SendLimiterThreshold(ch);
        MirrorLimiterThreshold(ch);
    });
}

} // namespace

void WireLimiterControls(FrmCtrl& window)
{
    // The unit options act only while UpdatingControls is 0, where other handlers test only for
    // True.
    for (int16_t u = 0; u < 2; ++u)
        window.OptionLim[u].onClick = [u] {
            if (UpdatingControls == 0)
                SetLimiterUnit(u);
        };
    // Limiters exist only on output channels, from 2 to ChannelCount - 1.
    for (int16_t ch = 2; ch < ChannelCount; ++ch) {
        WireKnob(window, ThresholdControl, ch);
        // Set after WireKnob so this threshold handler is the one Text9 keeps.
        window.Text9[ch].onKeyPress = [ch](int16_t& key) { ThresholdKey(ch, key); };
        WireKnob(window, ReleaseControl, ch);
        WireKnob(window, AttackControl, ch);
    }
    // Every channel, inputs included, has a meter-mode list.
    for (int16_t ch = 0; ch < ChannelCount; ++ch)
        window.Combo1[ch].onClick = [ch] {
            if (UpdatingControls == True)
                return;
            SendMeterMode(ch);
            MirrorMeterMode(ch);
        };
}
