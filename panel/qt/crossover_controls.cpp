/*
 * Wires each crossover filter's slope list, frequency bar and frequency box so that a change goes
 * through ApplyFilter. A typed frequency is read with the user's decimal separator, held to
 * FrequencyMin..FrequencyMax and rounded half-even. It is then ramped from the frequency stored in
 * the current device's image, with each step written into the box and sent. The final value is
 * written and fully applied last. Bar moves are ignored while ScrollSync is set, and list clicks
 * while UpdatingControls is set.
 */
#include "panel/qt/crossover_controls.h"

#include "app/image.h"
#include "app/factory.h"
#include "app/numtext.h"
#include "app/state.h"
#include "graph/qt/plotting.h"
#include "outputs/qt/crossover.h"
#include "outputs/qt/mirrors.h"
#include "panel/crossover_ramp.h"
#include "panel/knob_steps.h"
#include "panel/qt/FrmCtrl.h"
#include "panel/qt/knob_controls.h"
#include "setters/frequency_code.h"

#include <optional>

namespace {

// Filter f's three bytes in the current device's parameter image, starting at XoverIdx[f]; both
// the stored frequency and the stored slope are read from this window, so they reflect what was
// last stored there.
std::span<const uint8_t> FilterBytes(int16_t f)
{
    return std::span<const uint8_t>(DeviceImages[CurrentDevice()].ParamBlock).subspan(XoverIdx[f], 3);
}

int StoredFrequency(int16_t f) { return GetWordBE(FilterBytes(f), XoverFreqPos); }
int StoredSlope(int16_t f) { return FilterBytes(f)[XoverSlopePos]; }

// Order matters: the unit gets this filter before the curve is redrawn, and the partner is
// mirrored only after both.
void ApplyFilter(int16_t f)
{
    SendCrossoverFilter(f);
    DrawCrossoverCurve(f);
    MirrorCrossoverFilter(f);
}

std::optional<double> BoxNumber(const TextBox& box) { return NumberOfText(box.Text(), DecimalComma == 1); }

// The box held to 20..20000 Hz, each bound written as it is reached; nullopt when it is no number.
std::optional<double> HeldBoxNumber(TextBox& box)
{
    std::optional<double> hz = BoxNumber(box);
    if (hz && *hz > FrequencyMax) {
        box.SetText(WholeText(FrequencyMax));
        // The box is read again after a bound is written, so the returned value is exactly what
        // the box now shows.
        hz = BoxNumber(box);
    }
    if (hz && *hz < FrequencyMin) {
        box.SetText(WholeText(FrequencyMin));
        hz = BoxNumber(box);
    }
    return hz;
}

void EnterFrequency(FrmCtrl& w, int16_t f, int16_t& key)
{
    TextBox& box = w.Text8[f];
    const std::optional<double> typed = HeldBoxNumber(box);
    if (!typed) {
        RefuseEntry(key, '?');
        return;
    }
    // Half-even rounding: 1000.5 gives 1000 and 1001.5 gives 1002.
    const int newHz = static_cast<int>(RoundHalfEven(*typed));
    // Intermediate steps are only written and sent, with no redraw and no mirror; the ramp starts
    // from the stored values read before any step is sent.
    for (int hz : CrossoverRamp(StoredFrequency(f), newHz, StoredSlope(f))) {
        box.SetText(WholeText(hz));
        SendCrossoverFilter(f);
    }
    box.SetText(WholeText(newHz));
    ApplyFilter(f);
}

void FrequencyKey(FrmCtrl& w, int16_t f, int16_t& key)
{
    switch (FilterWholeKey(key)) {
    case EntryKey::Pass:
        return;
    case EntryKey::Enter:
        EnterFrequency(w, f, key);
        return;
    case EntryKey::Refused:
        RefuseEntry(key, '?');
        return;
    }
}

} // namespace

void WireCrossoverControls(FrmCtrl& window)
{
    // The handlers keep this pointer, so the window must outlive them.
    FrmCtrl* w = &window;
    for (int16_t f = 0; f < XoverFilterCount; ++f) {
        window.Combo2[f].onClick = [f] {
            if (UpdatingControls != True)
                ApplyFilter(f);
        };
        window.HScroll1[f].onChange = [w, f] {
            if (ScrollSync == True)
                return;
            // The box takes the bar's value first, so box and bar agree before the filter is
            // applied.
            w->Text8[f].SetText(WholeText(w->HScroll1[f].Value()));
            ApplyFilter(f);
        };
        window.Text8[f].onKeyPress = [w, f](int16_t& key) { FrequencyKey(*w, f, key); };
    }
}
