// The meter modes of a unit's eight channels and the scale beside each LED column.
//
// A channel's meter shows its level (mode 0) or the gain reduction of its compressor (inputs) or
// limiter (outputs) (mode 1). The unit takes the eight modes as one mask, bit n = channel n.
#pragma once

#include <array>
#include <cstdint>
#include <span>

// The mask of eight per-channel modes; any non-zero mode counts as gain reduction.
uint8_t MeterModeMaskOf(std::span<const uint8_t, 8> modes);

// Index of the top scale label of channel 0..7 in Label4: 100 x ch for the inputs,
// 200 + 10 x (ch - 2) for the outputs; the seven labels run from there, top LED first.
constexpr int MeterScaleBase(int ch) { return ch < 2 ? 100 * ch : 200 + 10 * (ch - 2); }
constexpr int MeterScaleLabels = 7;

// Caption of scale label j (0 beside the top LED .. 6 beside the bottom one) of an input or an
// output meter in level or gain-reduction mode. The blanks are part of each caption.
const char* MeterScaleCaption(bool output, bool gainReduction, int j);
