// What the curve sweeps share with whoever draws their points.
//
// A sweep recomputes one band, section or filter over the grid, stores it,
// rebuilds its channel's sums and completes each point before it moves on.
// After point i is complete it calls the sink with i, so a caller can draw
// the point at once from the stored sums (ChannelSumDb / ChannelSumPhase of
// the swept channel and slot), in grid order 0..575.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>

// The view a channel graph shows: "Mag" or "Phase".
enum class CurveView { Magnitude, Phase };

using CurvePointSink = std::function<void(int16_t point)>;

struct CurveSweepResult {
    // Channel whose sums were rebuilt; -1 when nothing was swept (a band,
    // section, filter or slot number outside its range).
    int16_t channel = -1;
    // Values of the swept curve (a magnitude or a phase at one point) that
    // came out undefined, NaN or infinite, from a damaged frequency, Q or
    // gain, and were stored as 0.
    int16_t undefinedValues = 0;
};

// Stores a computed curve value; one that is not finite is stored as 0 and
// counted, so the channel sums stay defined.
inline void StoreCurveValue(double& cell, double value, CurveSweepResult& result)
{
    if (std::isfinite(value)) {
        cell = value;
    } else {
        cell = 0;
        ++result.undefinedValues;
    }
}
