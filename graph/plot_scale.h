// Where a point of a channel graph lies: the level a magnitude point shows, and the pixel rows of a
// level or a phase on the graph geometry of app/graph_geometry.h. The column of point k is k.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "app/graph_geometry.h"

// Pixels per degree of the phase graphs (+-180 degrees span +-95.5 pixels); not scaled.
constexpr double PhasePxPerDegree = 191.0 / 360.0;

// Rows (fractional) of a level in dB and of a phase in degrees; 0 dB and 0 degrees lie at
// PlotZeroDbY.
inline double MagnitudePlotY(double levelDb) { return PlotZeroDbY - PlotPxPerDb * levelDb; }
inline double PhasePlotY(double degrees) { return PlotZeroDbY - PhasePxPerDegree * degrees; }

// The level in dB that point k of channel ch's magnitude curve shows for a slot and unit: the
// channel's level plus its stored sum, and for an output whose OutputViewMode is 1 or 2 the
// level and sum of "In A" or "In B" as well (a view mode outside 0..2 counts as 0, "Out only").
double PlotLevelDb(int16_t slot, int16_t unit, int16_t ch, int16_t k);

// The terms of PlotLevelDb for one slot, unit and channel, looked up once for a run of points:
// Level(k) is PlotLevelDb(slot, unit, ch, k) as long as the levels and the view mode stay.
struct PlotLevels {
    double ownGainDb = 0;
    const double* ownSums = nullptr;
    double inputGainDb = 0;
    const double* inputSums = nullptr;  // none: the output is shown alone

    double Level(int16_t k) const
    {
        double level = ownGainDb + ownSums[k];
        if (inputSums) level += inputGainDb + inputSums[k];
        return level;
    }
};
PlotLevels PlotLevelsOf(int16_t slot, int16_t unit, int16_t ch);

// A plot coordinate as a whole pixel, rounded half to even and held to -32768..32767 so that a
// wild level still converts to a defined pixel; none when the coordinate is not finite.
inline std::optional<int> PlotPixel(double coordinate)
{
    if (!std::isfinite(coordinate)) return std::nullopt;
    // Both limits are finite, so min and max hold it as fmin and fmax would.
    const double held = std::min(std::max(coordinate, -32768.0), 32767.0);
    return static_cast<int>(std::nearbyint(held));
}
