/*
 * Computes grid-point frequencies, a cached table of them, and the dB level of a ratio. For
 * example, point 192 at 192 pixels per decade is 20 x 10^1 = 200 Hz.
 */
#include "graph/response_grid.h"

#include <bit>
#include <cmath>

#include "app/graph_geometry.h"
#include "link/convert.h"

double ResponseGridFrequency(int16_t point, double pxPerDecade)
{
    return ResponseGridStartHz * std::pow(10.0, point / pxPerDecade);
}

double ResponseGridFrequency(int16_t point)
{
    return ResponseGridFrequency(point, PlotPxPerDecade);
}

const GridFrequencies& ResponseGridFrequencies()
{
    static GridFrequencies table{};
    static bool built = false;
    static uint64_t builtFor = 0;  // the bits of the PlotPxPerDecade the table holds
    const double pxPerDecade = PlotPxPerDecade;
    const auto bits = std::bit_cast<uint64_t>(pxPerDecade);
    // Compares bit patterns rather than values, so a NaN setting matches itself instead of forcing
    // a rebuild at every call.
    if (!built || bits != builtFor) {
        for (int16_t i = 0; i < ResponseGridPoints; ++i) table[i] = ResponseGridFrequency(i, pxPerDecade);
        built = true;
        builtFor = bits;
    }
    return table;
}

double RatioToDb(double ratio)
{
    if (!(ratio >= 0) || std::isinf(ratio)) return std::nan("");
    return 20 * Log10(ratio);
}
