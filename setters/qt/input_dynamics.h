// The dynamics of an input (0 "In A", 1 "In B") on the control window of CurrentSlot: each setter
// reads its controls as they stand, shows the value in its entry box (repainted before the
// request, which blocks), stores the code in the unit's image and sends one request built from
// the image bytes. Only when the request returned 0 (sent and answered, or not sent while
// SuspendSend or Offline holds) do the knob pictures move and the displays that follow
// (compressor curve, "Sub-H" frame) change. No record is written. An index other than 0 or 1, or
// no window, does nothing.
#pragma once

#include <cstdint>

// Compressor. Every one but the make-up gain sends the whole compressor block as the image holds
// it (CmdSetCompressor), so one change also re-sends the other five bytes. Bypass, threshold,
// ratio and knee redraw the compressor curve after success; gain, attack and release do not.
void SendCompressorBypass(int16_t ch);     // Check9: ticked = bypassed; no box, no knob
void SendCompressorGain(int16_t ch);       // Slider405 / Text405 / Image405, CmdSetCompressorGain
void SendCompressorThreshold(int16_t ch);  // Slider400 / Text400 / Image4
void SendCompressorRatio(int16_t ch);      // Slider401 / Text401 / Image5
void SendCompressorKnee(int16_t ch);       // Slider402 / Text402 / Image7
void SendCompressorAttack(int16_t ch);     // Slider403 / Text403 / Image9
void SendCompressorRelease(int16_t ch);    // Slider404 / Text404 / Image11

// Sub-harmonic generator: bypass (Check15) and mix (Slider7 / Text6 / Image21) in one request;
// after success the "Sub-H" frame (Frame17) is greyed while bypassed.
void SendSubHarmonic(int16_t ch);
// Range (UpDown4, shown in Text7); the request is the last step, its result is not looked at.
void SendSubHarmonicRange(int16_t ch);

// Noise gate: on (Check16) and the threshold, attack and release knobs (Slider9..11 /
// Text13..15 / Image14, 15, 17), all four in one request, whichever of them changed.
void SendNoiseGate(int16_t ch);
