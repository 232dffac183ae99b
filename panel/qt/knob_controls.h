// The gestures of a knob control, one mechanism for every family: the press, drag and release
// of its picture, the double-click, the focus pictures, the keyboard steps of its off-view slider
// and the key filter and Enter of its entry box. A family is described by data (KnobBehaviour):
// its controls and travel, the text its box shows for a step, its double-click step, how Enter
// takes a typed number, and its chain: setter, curve procedure and mirror, run in that order
// after every gesture that sets the slider (members a family lacks are null and skipped).
//
// The handlers reach the controls of the current slot's window (CurrentPanel()) and never write
// the image, the record or the link themselves: the setter reads the slider, writes the box,
// sends and, on success, moves the picture onto the step's position.
//
//   WireKnob(window, behaviour, b);            // for every index b of the family
//   // test: window.Image3[b].UserMouseDown(1, 0, 0, 100); window.Image3[b].UserMouseMove(1, 0, 0, 400);
#pragma once

#include "panel/knob_steps.h"
#include "panel/qt/knob_families.h"

#include <cstdint>
#include <functional>
#include <string>

class FrmCtrl;

struct KnobChain {
    void (*setter)(int16_t index);
    void (*curve)(int16_t index);
    void (*mirror)(int16_t index);
};

// How Enter turns the box's text into a slider step. x is the box's text read as a number with
// the user's separator; "write" replaces the box's text.
enum class KnobEnter {
    // x above high: write high; below low: write low (both as whole numbers); write snap(x),
    // repaint; slider := the integer nearest to offset + slope x.
    ClampSnap,
    // The bounds as above; n := x to the nearest integer; slider := offset + slope n.
    ClampRound,
    // No clamp, nothing written: slider := offset + slope index(x).
    Index,
    // No clamp: k := index(x); write shown(k); slider := offset + slope k.
    IndexShown,
    // The text without surrounding blanks, up to its first ":", read as the number, a point as
    // well as the user's separator (RatioEntryNumber); a blank box is refused like a text that
    // is no number. slider := offset + slope index(x).
    Ratio,
};

struct KnobEntryRule {
    KnobEnter rule;
    double low;
    double high;
    double (*snap)(double x);
    int (*index)(double x);
    std::string (*shown)(int index, bool decimalComma);
    double offset;
    double slope;
};

struct KnobBehaviour {
    const KnobFamily* family;
    // The box's text for slider step s, written by the drag while the chain runs.
    std::string (*shown)(int32_t step, bool decimalComma);
    // The double-click's step; negative: the family has no double-click.
    int32_t neutralStep;
    KnobEntryRule enter;
    KnobChain chain;
};

// Connects the handlers of element `index` of the family's three control arrays in `window`.
void WireKnob(FrmCtrl& window, const KnobBehaviour& behaviour, int index);

// The warning a refused key or an unreadable number gives before the key turns into `refusal`.
void RefuseEntry(int16_t& key, int16_t refusal);

// A key typed into an entry box of the current window, left alone while UpdatingControls is set:
// `filter` sorts it, Enter runs `enter` on the window, and a refused key or a number `enter`
// cannot read (std::exception) gives RefuseEntry(key, refusal).
void EntryBoxKey(int16_t& key, int16_t refusal, EntryKey (*filter)(int16_t& key),
                 const std::function<void(FrmCtrl&)>& enter);

// The box's text as a number with the user's separator; throws std::invalid_argument when it is
// none (an empty box, "-" alone, letters).
double EntryNumber(const std::string& text);
