#include "graph/phase.h"

#include <cmath>

#include "graph/response_grid.h"

int16_t PeqQuadrantCount = 0;
int16_t XoverQuadrantCount = 0;
int16_t QuadrantSign = 0;
int16_t QuadrantPrevSign = 0;

namespace {

// Beyond this many degrees the turn-by-turn loop would run for long, so the
// whole turns are taken off in one step first (a damaged delay can make the
// delay term run to hundreds of millions of degrees).
constexpr double LongWrapLimit = 360.0 * 4096.0;

int16_t SignOf(double r)
{
    if (r > 0) return 1;
    if (r < 0) return -1;
    return 0;  // zero, and NaN from a damaged parameter
}

int16_t UpdateQuadrant(int16_t& count, double f, double n, double d)
{
    const double r = n / d;
    const int16_t s = SignOf(r);
    QuadrantSign = s;
    if (f == ResponseGridStartHz) QuadrantPrevSign = s;
    const double turn = std::sin(std::atan(r));
    if (turn > 0.6 && QuadrantPrevSign < 0 && s > 0) {
        count = static_cast<int16_t>(count + 1);
    } else if (turn < -0.6 && QuadrantPrevSign > 0 && s < 0) {
        count = static_cast<int16_t>(count - 1);
    }
    QuadrantPrevSign = s;
    return count;
}

}  // namespace

double WrapPhase(double& phase)
{
    if (!std::isfinite(phase)) return phase;
    if (std::fabs(phase) > LongWrapLimit) phase = std::fmod(phase, 360.0);
    while (phase < -180 || phase > 180) {
        if (phase < -180) {
            phase += 360;
        } else {
            phase -= 360;
        }
    }
    return phase;
}

int16_t UpdatePeqQuadrant(double f, double n, double d)
{
    return UpdateQuadrant(PeqQuadrantCount, f, n, d);
}

int16_t UpdateXoverQuadrant(double f, double n, double d)
{
    return UpdateQuadrant(XoverQuadrantCount, f, n, d);
}

double CountedPhase(double n, double d, int16_t count)
{
    return (std::atan(n / d) - count * CurvePi) * DegPerRad;
}

void ResetQuadrantState()
{
    PeqQuadrantCount = 0;
    XoverQuadrantCount = 0;
    QuadrantSign = 0;
    QuadrantPrevSign = 0;
}
