/*
 * Gives every knob family the same gestures, driven by its KnobBehaviour. A drag moves the picture
 * between the family's top bounds, and the slider takes the matching step. Enter in the box turns
 * the text into a step by the family's entry rule. A double-click sets the neutral step. After
 * each of these, RunChain runs the setter, then the curve, then the mirror. Dragging and
 * DragStartY are shared between Press, Drag and mouse-up. Unreadable entries throw
 * std::invalid_argument, and EntryBoxKey catches this and turns it into RefuseEntry.
 */
#include "panel/qt/knob_controls.h"

#include "app/numtext.h"
#include "app/state.h"
#include "panel/knob_steps.h"
#include "panel/qt/FrmCtrl.h"
#include "ui/controls.h"

#include <stdexcept>

namespace {

constexpr const char* EntryWarning = "  Valor incorrecto";
constexpr const char* EntryWarningTitle = "Advertencia";

bool Comma() { return DecimalComma == 1; }

void RunChain(const KnobChain& chain, int16_t index)
{
    if (chain.setter)
        chain.setter(index);
    if (chain.curve)
        chain.curve(index);
    if (chain.mirror)
        chain.mirror(index);
}

// Slider steps are taken through CLng.
int32_t NearestStep(double value) { return CLng(value); }

// Enter in the box of `index`: the slider takes the typed value, then the chain runs. Throws
// where the typed text is no number.
void TakeTyped(FrmCtrl& w, const KnobBehaviour& b, int index)
{
    const KnobEntryRule& e = b.enter;
    TextBox& box = b.family->box(w, index);
    Slider& slider = b.family->slider(w, index);
    switch (e.rule) {
    case KnobEnter::ClampSnap:
    case KnobEnter::ClampRound:
        // Worked with the generator level (low -46, high 6, offset 6, slope -1): typed 10 becomes
        // "6", then slider 6 - 6 = 0; typed -50 becomes "-46", then slider 52.
        if (EntryNumber(box.Text()) > e.high)
            box.SetText(WholeText(static_cast<int64_t>(e.high)));
        if (EntryNumber(box.Text()) < e.low)
            box.SetText(WholeText(static_cast<int64_t>(e.low)));
        if (e.rule == KnobEnter::ClampSnap) {
            box.SetText(DoubleText(e.snap(EntryNumber(box.Text())), Comma()));
            box.Refresh();
            // The slider is computed from the text as rewritten by snap, so it matches what the
            // box shows.
            slider.SetValue(NearestStep(e.offset + e.slope * EntryNumber(box.Text())));
        } else {
            slider.SetValue(NearestStep(e.offset + e.slope * RoundHalfEven(EntryNumber(box.Text()))));
        }
        break;
    case KnobEnter::Index:
        // The box keeps the typed text here; the chain's setter runs afterwards.
        slider.SetValue(NearestStep(e.offset + e.slope * e.index(EntryNumber(box.Text()))));
        break;
    case KnobEnter::IndexShown: {
        const int k = e.index(EntryNumber(box.Text()));
        box.SetText(e.shown(k, Comma()));
        slider.SetValue(NearestStep(e.offset + e.slope * k));
        break;
    }
    case KnobEnter::Ratio: {
        const std::optional<double> ratio = RatioEntryNumber(box.Text(), Comma());
        if (!ratio)
            throw std::invalid_argument("not a ratio");
        slider.SetValue(NearestStep(e.offset + e.slope * e.index(*ratio)));
        break;
    }
    }
    // The chain runs only if no step above threw, so a refused entry sends nothing.
    RunChain(b.chain, static_cast<int16_t>(index));
}

void KeyPress(const KnobBehaviour& b, int index, int16_t& key)
{
    EntryBoxKey(key, '?', [](int16_t& k) { return FilterKnobKey(k, Comma()); },
                [&](FrmCtrl& w) { TakeTyped(w, b, index); });
}

void Drag(const KnobBehaviour& b, int index, float y)
{
    // Dragging is set by Press and cleared on mouse-up, so moves without a press do nothing.
    if (Dragging != True)
        return;
    FrmCtrl* w = CurrentPanel();
    if (w == nullptr)
        return;
    const KnobFamily& f = *b.family;
    Image& knob = f.knob(*w, index);
    // The new top comes from the press position DragStartY and is held within topMin..topMax; the
    // step is then derived from that top.
    knob.SetTop(DraggedKnobTop(knob.Top(), y, DragStartY, f.topMin, f.topMax));
    Slider& slider = f.slider(*w, index);
    slider.SetValue(KnobStepAt(knob.Top(), f.topMin, f.topMax, f.steps));
    TextBox& box = f.box(*w, index);
    // The text comes from the slider's value after SetValue, not from the computed step directly.
    box.SetText(b.shown(slider.Value(), Comma()));
    box.Refresh();
    RunChain(b.chain, static_cast<int16_t>(index));
}

void Press(const KnobBehaviour& b, int index, float y)
{
    Dragging = True;
    DragStartY = y;
    if (FrmCtrl* w = CurrentPanel())
        b.family->slider(*w, index).SetFocus();
}

void Reset(const KnobBehaviour& b, int index)
{
    if (UpdatingControls == True)
        return;
    FrmCtrl* w = CurrentPanel();
    if (w == nullptr)
        return;
    b.family->slider(*w, index).SetValue(b.neutralStep);
    RunChain(b.chain, static_cast<int16_t>(index));
}

} // namespace

double EntryNumber(const std::string& text)
{
    const std::optional<double> number = NumberOfText(text, Comma());
    if (!number)
        throw std::invalid_argument("not a number");
    return *number;
}

void RefuseEntry(int16_t& key, int16_t refusal)
{
    MsgBox(EntryWarning, vbOKOnly, EntryWarningTitle);
    // key is in-out: the caller sees the refusal in place of the typed key.
    key = refusal;
}

void EntryBoxKey(int16_t& key, int16_t refusal, EntryKey (*filter)(int16_t& key),
                 const std::function<void(FrmCtrl&)>& enter)
{
    if (UpdatingControls == True)
        return;
    FrmCtrl* w = CurrentPanel();
    if (w == nullptr)
        return;
    // A Refused key is turned into an exception so that it and a failing enter share a single
    // RefuseEntry path.
    try {
        switch (filter(key)) {
        case EntryKey::Pass:
            return;
        case EntryKey::Enter:
            enter(*w);
            return;
        case EntryKey::Refused:
            throw std::invalid_argument("key");
        }
    } catch (const std::exception&) {
        RefuseEntry(key, refusal);
    }
}

void WireKnob(FrmCtrl& window, const KnobBehaviour& behaviour, int index)
{
    const KnobBehaviour* b = &behaviour;
    const KnobFamily& f = *b->family;
    Image& knob = f.knob(window, index);
    Slider& slider = f.slider(window, index);
    knob.onMouseDown = [b, index](int16_t, int16_t, float, float y) { Press(*b, index, y); };
    knob.onMouseMove = [b, index](int16_t, int16_t, float, float y) { Drag(*b, index, y); };
    knob.onMouseUp = [](int16_t, int16_t, float, float) { Dragging = False; };
    // A negative neutralStep leaves the picture without a double-click handler.
    if (b->neutralStep >= 0)
        knob.onDblClick = [b, index] { Reset(*b, index); };
    // Image28[0] is the focused picture and Image28[1] the unfocused one; the lambdas hold
    // references into window, which must outlive them.
    slider.onGotFocus = [&window, &knob] { knob.SetPicture(window.Image28[0].Picture()); };
    slider.onLostFocus = [&window, &knob] { knob.SetPicture(window.Image28[1].Picture()); };
    slider.onChange = [b, index] {
        // Values set by code under UpdatingControls do not run the chain.
        if (UpdatingControls != True)
            RunChain(b->chain, static_cast<int16_t>(index));
    };
    f.box(window, index).onKeyPress = [b, index](int16_t& key) { KeyPress(*b, index, key); };
}
