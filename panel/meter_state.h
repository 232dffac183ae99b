// What the status poll keeps between its ticks: the bar value of every channel's LED meter and
// the clip flag of its last level-mode tick, per channel and unit (index channel x 33 + unit,
// ChannelUnitIndex in app/state.h). Both live for the whole run and start at 0.
#pragma once

#include "app/state.h"

#include <array>
#include <cstdint>

// 0..6; a value no tick has assigned stays as it was.
extern std::array<double, ChannelCount * UnitCount> MeterBarLevel;
// True (-1) while bit 1 of the channel's status byte was set at its last level-mode tick.
extern std::array<int16_t, ChannelCount * UnitCount> ClipFlags;

// Puts both tables back to 0 (tests).
void ResetMeterState();
