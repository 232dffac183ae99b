// The logarithmic frequency grid every response curve is computed on, and
// the constants the response model uses as they stand.
//
// Point i lies at 20 x 10^(i / PlotPxPerDecade) Hz. At ScreenScale 1 the 576
// points run from 20 Hz to 20 kHz; at other scales the first point is still
// 20 Hz and the spacing follows PlotPxPerDecade, so the last point moves.
// The point index is also the horizontal pixel of a channel graph.
#pragma once

#include <array>
#include <cstdint>

constexpr int16_t ResponseGridPoints = 576;
constexpr double ResponseGridStartHz = 20.0;

// pi and degrees per radian exactly as the response model has them (their
// product is 180.000026, not 180).
constexpr double CurvePi = 3.1415926535;
constexpr double DegPerRad = 57.2957877855694;

// An arctangent ratio whose denominator comes out exactly 0 takes this one.
constexpr double ZeroDenominator = 1e-17;

// Frequency in Hz of grid point i for a given number of points per decade.
double ResponseGridFrequency(int16_t point, double pxPerDecade);

// Frequency in Hz of grid point i on the current graph geometry
// (PlotPxPerDecade).
double ResponseGridFrequency(int16_t point);

// All grid frequencies on the current graph geometry, entry i being
// ResponseGridFrequency(i) bit for bit, for the sweeps; worked out again
// whenever PlotPxPerDecade has changed since the last call.
using GridFrequencies = std::array<double, ResponseGridPoints>;
const GridFrequencies& ResponseGridFrequencies();

// A magnitude ratio in dB, 20 x Log10(ratio) (a ratio of 0 gives -100 dB as
// Log10 has it). A ratio that is negative, NaN or infinite has no level and
// gives NaN, which the sweeps store as 0 and count as undefined.
double RatioToDb(double ratio);

// The denominator of an arctangent ratio, 0 replaced by ZeroDenominator.
constexpr double NonZeroDenominator(double d) { return d == 0 ? ZeroDenominator : d; }
