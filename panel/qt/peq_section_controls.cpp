/*
 * Wires the 18 parametric EQ sections of the control window: a draggable cursor label, a bypass
 * button, a type list, a frequency bar and box, two bandwidth bars, and bandwidth and Q boxes.
 * Handlers find the window through CurrentPanel and return early on the shared ScrollSync and
 * UpdatingControls flags; the cursor also uses CursorArmed and CursorMoved. Most changes end in
 * SectionChain: send, redraw the curve, mirror. HScroll3 and HScroll4 are kept equal; each copy is
 * made under ScrollSync so the copied bar's handler returns at once.
 */
#include "panel/qt/peq_section_controls.h"

#include "app/flag_bracket.h"
#include "app/numtext.h"
#include "app/state.h"
#include "graph/qt/plotting.h"
#include "link/convert.h"
#include "outputs/qt/mirrors.h"
#include "panel/knob_steps.h"
#include "panel/peq_cursor.h"
#include "panel/qt/FrmCtrl.h"
#include "panel/qt/knob_controls.h"
#include "setters/frequency_code.h"
#include "setters/peq_section.h"
#include "setters/qt/peq_setters.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr std::size_t BandwidthDigits = 4;
constexpr std::size_t QDigits = 6;

bool Comma() { return DecimalComma == 1; }

void SectionChain(int16_t s)
{
    SendPeqSection(s);
    DrawPeqCurve(s);
    MirrorPeqSection(s);
}

// The tail of the bandwidth handlers: send, draw, bring the second bar along quietly, mirror.
void SendWithBothBars(FrmCtrl& w, int16_t s)
{
    SendPeqSection(s);
    DrawPeqCurve(s);
    WithFlag(ScrollSync, [&] { w.HScroll4[s].SetValue(w.HScroll3[s].Value()); });
    MirrorPeqSection(s);
}

// The part of a typed bandwidth or Q that is read: its first `digits` characters; with a decimal
// comma the whole text, full stops taken as commas.
std::string TypedPart(const std::string& typed, std::size_t digits)
{
    // With a point as separator "1.2345" is cut to "1.23" for bandwidth; with a comma it is read
    // whole as "1,2345".
    const std::string text = TrimBlanks(typed);
    if (Comma()) {
        std::string whole = text;
        std::ranges::replace(whole, '.', ',');
        return whole;
    }
    return text.size() >= digits ? text.substr(0, digits) : text;
}

void PressCursor(int16_t s)
{
    // Sections go three per output channel from channel 2: sections 0..2 are channel 2 and 15..17
    // are channel 7. A drag cannot start while that channel's EQ is bypassed.
    if (EqBypassed[ChannelUnitIndex(s / 3 + 2, CurrentDevice())] != 1)
        CursorArmed[s] = True;
}

void DragCursor(int16_t s, float x, float y)
{
    if (CursorArmed[s] != True)
        return;
    FrmCtrl* w = CurrentPanel();
    if (w == nullptr)
        return;
    // Marks the drag so the release sends the section.
    CursorMoved[s] = True;
    Label& cursor = w->Label5[s];
    const CursorPlace place = DraggedCursor({static_cast<float>(cursor.Left()), static_cast<float>(cursor.Top())}, x, y);
    cursor.SetLeft(place.left);
    const double gain = CursorGainDb(place.top);
    // The top is worked out again from the gain, so the cursor sits exactly on the gain's
    // position.
    cursor.SetTop(static_cast<float>(PeqCursorTop(gain)));
    const double shown = ShownCursorGain(gain);
    w->Text16[s].SetText(DoubleText(shown, Comma()));
    w->Text16[s].Refresh();
    // The same 24 - 2 x dB mapping as the gain knobs: +3 dB gives step 18.
    w->Slider2[s].SetValue(CLng(24 - 2 * shown));
    w->Text4[s].SetText(WholeText(CursorFrequency(place.left)));
    w->Text4[s].Refresh();
    DeviceRecord& record = DeviceRecords[CurrentDevice()];
    // While dragging, only the record and the curve change; sending waits for the mouse release.
    record.PeqGainDb[s] = shown;
    record.PeqFreqHz[s] = EntryNumber(w->Text4[s].Text());
    DrawPeqCurve(s);
}

void ReleaseCursor(int16_t s)
{
    CursorArmed[s] = False;
    // A press without any movement disarms the cursor without sending anything.
    if (CursorMoved[s] == True) {
        CursorMoved[s] = False;
        SectionChain(s);
    }
    // All eight channel responses are redrawn on every release.
    for (int16_t ch = 0; ch < 8; ++ch)
        DrawChannelResponse(ch);
}

void FrequencyKey(int16_t s, int16_t& key)
{
    EntryBoxKey(key, '?', [](int16_t& k) { return FilterWholeKey(k); }, [s](FrmCtrl& w) {
        TextBox& box = w.Text4[s];
        // The frequency is only clamped to FrequencyMin..FrequencyMax; the text is not snapped.
        if (EntryNumber(box.Text()) > FrequencyMax)
            box.SetText(WholeText(FrequencyMax));
        if (EntryNumber(box.Text()) < FrequencyMin)
            box.SetText(WholeText(FrequencyMin));
        SectionChain(s);
    });
}

// Bandwidth (octaves) and Q boxes: Enter brings the bar onto the step typed, without ScrollSync,
// so a changed step also runs the bar's own handler.
void BandwidthKey(int16_t s, int16_t& key, bool q)
{
    EntryBoxKey(key, ' ', [](int16_t& k) { return FilterDecimalKey(k, Comma()); }, [s, q](FrmCtrl& w) {
        if (q) {
            TextBox& box = w.Text50[s];
            // Q is snapped to the nearest table value, written back, and the bar is set to that
            // value's index.
            box.SetText(DoubleText(NearestQ(EntryNumber(TypedPart(box.Text(), QDigits))), Comma()));
            w.HScroll3[s].SetValue(NearestQIndex(EntryNumber(box.Text())));
        } else {
            // For bandwidth only the bar is set; the box text stays as typed.
            w.HScroll3[s].SetValue(BandwidthToIndex(EntryNumber(TypedPart(w.Text5[s].Text(), BandwidthDigits))));
        }
        SendWithBothBars(w, s);
    });
}

void WireSection(FrmCtrl& window, int16_t s)
{
    Label& cursor = window.Label5[s];
    cursor.onMouseDown = [s](int16_t, int16_t, float, float) { PressCursor(s); };
    cursor.onMouseMove = [s](int16_t, int16_t, float x, float y) { DragCursor(s, x, y); };
    cursor.onMouseUp = [s](int16_t, int16_t, float, float) { ReleaseCursor(s); };
    window.Command6[s].onClick = [s] {
        // The bypass toggle runs with no flag guard.
        TogglePeqBypass(s);
        SectionChain(s);
    };
    window.Combo4[s].onClick = [s] {
        FrmCtrl* w = CurrentPanel();
        if (w == nullptr || ScrollSync == True || UpdatingControls == True)
            return;
        // The list's selected index is stored directly as the section's filter type.
        PeqTypes[ChannelUnitIndex(s, CurrentDevice())] = static_cast<int16_t>(w->Combo4[s].ListIndex());
        SectionChain(s);
    };
    window.HScroll2[s].onChange = [s] {
        FrmCtrl* w = CurrentPanel();
        // Unlike the other bars, this one is not blocked by UpdatingControls.
        if (w == nullptr || ScrollSync != False)
            return;
        w->Text4[s].SetText(WholeText(w->HScroll2[s].Value()));
        SectionChain(s);
    };
    window.Text4[s].onKeyPress = [s](int16_t& key) { FrequencyKey(s, key); };
    window.HScroll3[s].onChange = [s] {
        FrmCtrl* w = CurrentPanel();
        if (w == nullptr || ScrollSync == True || UpdatingControls == True)
            return;
        SendWithBothBars(*w, s);
    };
    window.HScroll4[s].onChange = [s] {
        FrmCtrl* w = CurrentPanel();
        if (w == nullptr || ScrollSync == True || UpdatingControls == True)
            return;
        // Brings HScroll3 along under ScrollSync so its own handler returns, then sends once.
        WithFlag(ScrollSync, [&] { w->HScroll3[s].SetValue(w->HScroll4[s].Value()); });
        SectionChain(s);
    };
    window.Text5[s].onKeyPress = [s](int16_t& key) { BandwidthKey(s, key, false); };
    window.Text50[s].onKeyPress = [s](int16_t& key) { BandwidthKey(s, key, true); };
}

} // namespace

void WirePeqSectionControls(FrmCtrl& window)
{
    // Sections 0..17, three for each of the six output channels.
    for (int16_t s = 0; s < 18; ++s)
        WireSection(window, s);
}
