// The setter of a parametric-equaliser section (0..17; output channel s / 3 + 2, section s % 3
// within it) and its "Byp" button. The cursors' "Show cursor" box is setters/qt/eq_cursors.h.
// Same rules as the other setters (setters/qt/graphic_eq_setters.h): current window and unit,
// nothing while the slot has no window, the caller redraws the curve.
#pragma once

#include <cstdint>

// Puts the section's boxes in order (frequency held to 20..20000, or the image's when the box
// holds no number; gain, bandwidth and Q texts; the scroll bars under ScrollSync), takes its type
// from Combo4 and checks an "All Pass II" section. A section that cannot be built is refused with
// the "EQ Filter" box and its controls are set back from the image (under UpdatingControls, with
// ScrollSync clear so the frequency bar's own handler runs); nothing is written or sent. While
// SuspendSend is True (a refresh, a link copy: the unit holds the section already) nothing is
// refused. Otherwise:
// record, cursor, the five image bytes and the output's bypass byte, one CmdSetPeqSection, and
// after success the gain knob and the enabling of the section's controls.
void SendPeqSection(int16_t section);

// PeqBypass of the section flipped, then PaintPeqBypass. Sends nothing.
void TogglePeqBypass(int16_t section);

// The "Byp" button red while the section is bypassed, else the button face; repainted at once.
void PaintPeqBypass(int16_t section);
