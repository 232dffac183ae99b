/*
 * Wires the temperature options and bar, the delay-unit options, and each channel's coarse and
 * fine up-downs and delay box. Every up-down change and every accepted typed delay ends in
 * DelayChanged. A typed delay is turned into coarse and fine counts using the current device
 * record's delay unit and temperature. Those counts are put into the up-downs under
 * UpdatingControls, so the send happens once, from EnterDelay.
 */
#include "panel/qt/delay_controls.h"

#include "app/flag_bracket.h"
#include "app/state.h"
#include "outputs/qt/crossover.h"
#include "outputs/qt/mirrors.h"
#include "panel/qt/FrmCtrl.h"
#include "panel/typed_delay.h"
#include "setters/qt/delay_setters.h"
#include "panel/qt/knob_controls.h"

#include <optional>

namespace {

// Send first, then the channel hook, then the mirror to the linked partner.
void DelayChanged(int16_t ch)
{
    SendDelay(ch);
    ChannelChangedHook(ch);
    MirrorDelay(ch);
}

// The typed delay into the up-downs (quietly: their own handlers must not send as well), then
// sent. A box that holds no number warns and changes nothing; the Enter key stays as it is.
void EnterDelay(FrmCtrl& w, int16_t ch, int16_t& key)
{
    const std::optional<double> typed = TypedDelayNumber(w.Text2[ch].Text(), DecimalComma == 1);
    if (!typed) {
        // The refusal is the key itself, so Enter is not swallowed or replaced.
        RefuseEntry(key, key);
        return;
    }
    const DeviceRecord& record = DeviceRecords[CurrentDevice()];
    // ch < 2 tells TypedDelayCounts whether the channel is one of the two inputs; the record
    // supplies the unit (time or distance) and the temperature.
    const DelayCounts counts = TypedDelayCounts(*typed, ch < 2, record.DelayUnit, record.Temperature);
    // Without the flag, each SetValue would fire countChanged and send once per up-down before the
    // send below.
    WithFlag(UpdatingControls, [&] {
        w.UpDown2[ch].SetValue(counts.coarse);
        w.UpDown1[ch].SetValue(counts.fine);
    });
    DelayChanged(ch);
}

void DelayKeyPressed(FrmCtrl& w, int16_t ch, int16_t& key)
{
    if (UpdatingControls == True)
        return;
    // Only Enter acts here; every other key is left to FilterDelayKey.
    if (FilterDelayKey(key, DecimalComma == 1) == DelayKey::Enter)
        EnterDelay(w, ch, key);
}

void TemperatureMoved()
{
    if (UpdatingControls != True)
        SendTemperature();
}

} // namespace

void WireDelayControls(FrmCtrl& window)
{
    FrmCtrl* w = &window;
    for (int16_t u = 0; u < 2; ++u) {
        window.OptionTemp[u].onClick = [u] {
            if (UpdatingControls == 0)
                SetTemperatureUnit(u);
        };
        window.Option1[u].onClick = [u] {
            if (UpdatingControls != True)
                SetDelayUnit(u);
        };
    }
    window.HScrollTemp.onChange = TemperatureMoved;
    // Both events are wired, so the temperature is sent while the bar is dragged as well as when
    // it settles.
    window.HScrollTemp.onScroll = TemperatureMoved;
    for (int16_t ch = 0; ch < ChannelCount; ++ch) {
        // One handler serves both up-downs, because either count changes the same channel delay.
        auto countChanged = [ch] {
            if (UpdatingControls != True)
                DelayChanged(ch);
        };
        window.UpDown2[ch].onChange = countChanged;
        window.UpDown1[ch].onChange = countChanged;
        window.Text2[ch].onKeyPress = [w, ch](int16_t& key) { DelayKeyPressed(*w, ch, key); };
    }
}
