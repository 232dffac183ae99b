// The status poll of the control window: each tick of its Timer1 asks the unit for one status
// byte per channel and paints the LED meters of the "Global" page from them (Shape1(7ch + k),
// k = 0 bottom .. 6 top), then sets the next interval: 100 ms while "Global" is in front, else
// 1000 ms. Ticks do nothing while PollPaused is True; a failed request ends the tick.
#pragma once

#include "ui/color.h"

#include <cstdint>

class FrmCtrl;

constexpr uint32_t LedRed = 0x0000FF;
constexpr uint32_t LedOrange = 0x0080FF;
constexpr uint32_t LedGreen = 0x00FF00;
constexpr uint32_t LedYellow = 0x00FFFF;
constexpr uint32_t LedOff = vbButtonFace;

// The tick of `window`'s Timer1; paints the window of CurrentSlot.
void StatusPollTick(FrmCtrl& window);

// LEDs 0..5 of channel ch (0..7) of the window of CurrentSlot from MeterBarLevel (and ClipFlags).
void PaintLevelMeter(int16_t ch);
void PaintReductionMeter(int16_t ch);
