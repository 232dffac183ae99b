// What the notch view reads of an input's feedback-eliminator notches and how it shows them.
#pragma once

#include "app/image.h"

#include <cstdint>
#include <string>

// The input the notch view's next tick reads: True (-1) In A, False In B. Kept across the
// view's openings for the whole run; False at start, so the first reading is In B's.
extern int16_t NotchViewNextInputA;

// The image offset of the NotchTable of input 0..1; the mask follows at + 36.
constexpr int NotchTableAt(int input) { return InputBlockAt(input) + NotchTableOfs; }

// One pass over an input's notch bytes: nine four-byte reads over the table (offsets at,
// at + 4, .., at + 32) and two one-byte reads of the mask (at + 36, at + 37).
constexpr int NotchFourByteReads = 9;
constexpr int NotchMaskBytes = 2;

// Notch 0..11 of input 0..1 as its frequency box shows it: the unsigned 16-bit frequency and
// " Hz" ("1000 Hz").
std::string NotchFrequencyText(const ParamBlock& block, int input, int notch);
// "ON" when the notch is inserted, else "OFF".
std::string NotchInsertText(const ParamBlock& block, int input, int notch);
