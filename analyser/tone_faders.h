// The faders of the tone-equaliser level window: one per band, position a
// 0..40 from +10 dB at the top to -10 dB at the bottom in 0.5 dB steps
// (a = 20 - 2 x dB = 40 - ToneLevel), the knob sliding from 540 to 1530
// twips.
#pragma once

#include <optional>

constexpr double ToneKnobTopMin = 540;
constexpr double ToneKnobTopMax = 1530;

// 10 - a / 2 dB.
double ToneFaderDb(int position);
// 540 + a x 990 / 40.
double ToneKnobTop(int position);
// The position of a box value: 20 - 2 x dB rounded (a half to even), held to
// 0..40.
int ToneFaderOfDb(double db);
// The position of a dragged knob: the whole part of its fraction of travel.
int ToneFaderOfKnobTop(double top);
// A dragged knob's top: moved by dy twips and held within its slot.
double DraggedToneKnobTop(double top, double dy);

// ToneLevel of a position and back: 40 - a.
int ToneLevelOfFader(int position);
int ToneFaderOfLevel(int level);

// Key codes of a box's KeyDown.
constexpr int vbKeyPageUp = 33;
constexpr int vbKeyPageDown = 34;
constexpr int vbKeyLeft = 37;
constexpr int vbKeyUp = 38;
constexpr int vbKeyRight = 39;
constexpr int vbKeyDown = 40;

// The position after a key on a box at `position`: Up, Right and Page Up
// 0.5 dB higher, Down, Left and Page Down 0.5 dB lower; nullopt when the key
// changes nothing (another key, or the end of the travel).
std::optional<int> ToneFaderAfterKey(int position, int keyCode);
