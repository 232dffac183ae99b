/*
 * Defines the status poll's meter tables; ResetMeterState zeroes both.
 */
#include "panel/meter_state.h"

std::array<double, ChannelCount * UnitCount> MeterBarLevel{};
std::array<int16_t, ChannelCount * UnitCount> ClipFlags{};

void ResetMeterState()
{
    MeterBarLevel.fill(0);
    ClipFlags.fill(0);
}
