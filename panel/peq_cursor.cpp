/*
 * Converts between a parametric cursor's place on its graph and the gain and frequency it stands
 * for, and defines the per-section press flags. Gain is linear in Top and frequency is logarithmic
 * in Left, on the shared graph geometry constants.
 */
#include "panel/peq_cursor.h"

#include "app/graph_geometry.h"
#include "app/numtext.h"

#include <cmath>

std::array<int16_t, 18> CursorArmed{};
std::array<int16_t, 18> CursorMoved{};

namespace {

constexpr double TwipsPerDb = 48;
constexpr double GainOffsetDb = 0.1;
constexpr double LowestHz = 20;
constexpr double HighestHz = 20000;
constexpr double GainLimitDb = 12;
constexpr double WholeHertzTolerance = 1e-12;

} // namespace

CursorPlace DraggedCursor(CursorPlace at, float x, float y)
{
    const auto margin = static_cast<float>(GraphMarginTwips);
    // Adding the pointer offset and taking off the margin puts the marking point, not the corner,
    // under the pointer: the new left plus margin equals the old left plus x.
    float left = at.left + x - margin;
    float top = at.top + y - margin;
    if (left < -margin)
        left = -margin;
    if (top < -margin)
        top = -margin;
    if (left > GraphWidthTwips - margin)
        left = static_cast<float>(GraphWidthTwips - margin);
    if (top > GraphHeightTwips - margin)
        top = static_cast<float>(GraphHeightTwips - margin);
    return {left, top};
}

double CursorGainDb(float top)
{
    double gain = (GraphZeroDbTwips - (top - GraphMarginTwips)) / TwipsPerDb - GainOffsetDb;
    if (gain < -GainLimitDb)
        gain = -GainLimitDb;
    if (gain > GainLimitDb)
        gain = GainLimitDb;
    return gain;
}

// Gain is cut to tenths downward: -3.47 gives -3.5 and 3.47 gives 3.4.
double ShownCursorGain(double gainDb) { return Int(gainDb * 10) / 10; }

int CursorFrequency(float left)
{
    // At Left = -margin the exponent is 0, giving 20 Hz; each GraphTwipsPerDecade further right
    // multiplies the frequency by ten.
    double hz = LowestHz * std::pow(10.0, (left + GraphMarginTwips) / GraphTwipsPerDecade);
    if (hz > HighestHz)
        hz = HighestHz;
    // The twips per decade are computed from the grid's logarithms, so a cursor on a whole
    // frequency (the right edge: 20000 Hz) may come out a hair below it.
    return static_cast<int>(Int(hz * (1 + WholeHertzTolerance)));
}
