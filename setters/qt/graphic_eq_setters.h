// The equaliser setters of a channel strip: a graphic-EQ band of an input, the "Bypass EQ" box of
// any channel, the redraw of a channel's equaliser curves and the work of its "EQ Flat" button.
//
// Every setter works on the control window of the current slot (CurrentPanel()) and the unit of
// that slot, and does nothing while the slot has no window. A setter reads its controls as they
// stand (callers set the slider or box first), writes the entry text, the record and the image,
// sends one request (SendCurrentUnitCommand) and moves its knob only when the request went
// through. While offline or with sending suspended nothing is sent and the setter runs to its end.
// A failed request has been reported by the link, which is then offline; the setter stops there.
#pragma once

#include <cstdint>

// Band 0..55 (input band / 28): Text3, GeqGainDb/GeqFreqHz/GeqQ, the band's image byte, one
// CmdSetGeqBand, then the knob Image3. The caller redraws the curve.
void SendGraphicEqBand(int16_t band);

// Channel 0..7: EqBypassed from Check14, "EQ Flat" and the equaliser frame disabled while
// bypassed, the whole EqBypassBits mask into the image and one CmdSetEqBypassMask.
void SendEqBypass(int16_t ch);

// Channel 0..7: redraws its equaliser curves from the record; sends nothing.
void RefreshEqCurve(int16_t ch);

// Channel 0..7 (others: nothing). An input's 28 bands to 0 dB, each sent and drawn in band
// order; an output's three sections first all marked bypassed, then each set to 0 dB, sent
// (so every request carries all three bypass bits) and drawn.
void FlattenEq(int16_t ch);
