/*
 * Builds the eight-channel meter-mode mask, and picks each scale label's caption from two fixed
 * tables.
 */
#include "outputs/meter_scale.h"

#include <algorithm>

namespace {

// Entry 0 of both tables is never read: label 0 always takes the Limit or Comp caption.
constexpr std::array<const char*, MeterScaleLabels> LevelScale = {
    nullptr, " Clip", "+15 dBu", "+ 9 dBu", "+ 3 dBu", "   0 dBu", "-15 dBu"};
constexpr std::array<const char*, MeterScaleLabels> ReductionScale = {
    nullptr, "  0 dB", "- 3 dB", "- 6 dB", "- 9 dB", "-12 dB", "-15 dB"};

} // namespace

uint8_t MeterModeMaskOf(std::span<const uint8_t, 8> modes)
{
    uint8_t mask = 0;
    // Example: modes {0,1,0,0,0,0,0,2} set bits 1 and 7, giving mask 0x82.
    for (int n = 0; n < 8; ++n)
        if (modes[n] != 0)
            mask = static_cast<uint8_t>(mask | (1 << n));
    return mask;
}

const char* MeterScaleCaption(bool output, bool gainReduction, int j)
{
    // A j outside 0..6 is held to the nearest end rather than rejected, so the table index stays
    // in range.
    j = std::clamp(j, 0, MeterScaleLabels - 1);
    if (j == 0)
        return output ? "  Limit" : "  Comp";
    return gainReduction ? ReductionScale[j] : LevelScale[j];
}
