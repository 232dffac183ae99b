/*
 * Models a crossover filter's magnitude and phase at one frequency. The slope code picks the
 * shape: codes 1, 2, 5 and 6 are ButterworthDb of order 1 to 4, codes 3 and 7 add two equal
 * Butterworth stages, and codes 4 and 8 use BesselDb; any other code is flat at 0 dB and 0
 * degrees. Phases are built from first-order terms and second-order sections, and the sections
 * shift their arctangent by the count UpdateXoverQuadrant returns.
 */
#include "graph/xover_response.h"

#include <cmath>

#include "app/table_at.h"
#include "graph/phase.h"
#include "graph/response_grid.h"

namespace {

double SectionPhase(bool lowPass, double q, double f, double fs)
{
    return lowPass ? XoverLowPassPhase(q, f, fs) : XoverHighPassPhase(q, f, fs);
}

double XoverMagnitudeDb(int16_t code, bool lowPass, double fc, double f)
{
    switch (code) {
    case 1: return ButterworthDb(1, lowPass, fc, f);
    case 2: return ButterworthDb(2, lowPass, fc, f);
    // At f = fc each first-order term is -3.01 dB, so code 3 gives -6.02 dB.
    case 3: return ButterworthDb(1, lowPass, fc, f) + ButterworthDb(1, lowPass, fc, f);
    case 4: return BesselDb(0.52, lowPass, fc, f);
    case 5: return ButterworthDb(3, lowPass, fc, f);
    case 6: return ButterworthDb(4, lowPass, fc, f);
    case 7: return ButterworthDb(2, lowPass, fc, f) + ButterworthDb(2, lowPass, fc, f);
    case 8: return BesselDb(0.649, lowPass, fc, f) + BesselDb(0.649, lowPass, fc, f);
    default: return 0;
    }
}

// Two-part phases add the second part to the first, in this order.
double XoverPhase(int16_t code, bool lowPass, double fc, double f)
{
    switch (code) {
    case 1: return FirstOrderPhase(lowPass, fc, f);
    case 2: return SectionPhase(lowPass, 0.707, f, fc);
    case 3: {
        const double first = FirstOrderPhase(lowPass, fc, f);
        return first + FirstOrderPhase(lowPass, fc, f);
    }
    case 4: return SectionPhase(lowPass, 0.577, f, lowPass ? fc / 0.52 : 0.52 * fc);
    case 5: {
        const double first = FirstOrderPhase(lowPass, fc, f);
        return first + SectionPhase(lowPass, 1.0, f, fc);
    }
    case 6: {
        // The first part is held in a local so that its quadrant update runs before the second's,
        // because the operands of + have no fixed order of evaluation.
        const double first = SectionPhase(lowPass, 1.307, f, fc);
        return first + SectionPhase(lowPass, 0.541, f, fc);
    }
    case 7: {
        const double first = SectionPhase(lowPass, 0.707, f, fc);
        return first + SectionPhase(lowPass, 0.707, f, fc);
    }
    case 8: {
        const double fs = lowPass ? fc : 0.649 * fc;
        const double first = SectionPhase(lowPass, 0.522, f, fs);
        return first + SectionPhase(lowPass, 0.806, f, fs);
    }
    default: return 0;
    }
}

}  // namespace

int16_t XoverSlopeCode(double slope)
{
    return static_cast<int16_t>(TableIndex(slope, XoverSlopeCount));
}

double ButterworthDb(int n, bool lowPass, double fc, double f)
{
    // Example, n = 2, low-pass at f = 2 fc: fc^2 / sqrt(16 fc^4 + fc^4) = 1/sqrt(17), about -12.3
    // dB. At f = fc any order gives 1/sqrt(2), which is -3.01 dB.
    const double fn = std::pow(f, n);
    const double fcn = std::pow(fc, n);
    const double den = std::sqrt(std::pow(f, 2 * n) + std::pow(fc, 2 * n));
    return RatioToDb((lowPass ? fcn : fn) / den);
}

double BesselDb(double c, bool lowPass, double fc, double f)
{
    // Low-pass ratio 3 / sqrt((3r)^2 + (3 - r^2)^2) with r = f / (c x fc). It is 1 (0 dB) at f =
    // 0; with c = 0.52 at f = fc, r = 1.923 and the level is about -5.7 dB.
    if (lowPass) {
        const double fb = c * fc;
        const double r = f / fb;
        const double a = 3 * r;
        const double b = 3 - r * r;
        return RatioToDb(3 / std::sqrt(a * a + b * b));
    }
    const double fb = fc / c;
    const double a = 3 * f * fb;
    const double b = fb * fb - 3 * (f * f);
    return RatioToDb(3 * (f * f) / std::sqrt(a * a + b * b));
}

double FirstOrderPhase(bool lowPass, double fc, double f)
{
    // At f = fc the low-pass gives atan(-1), -45 degrees, and the high-pass gives 90 - 45 = +45.
    if (lowPass) return std::atan(-f / fc) * DegPerRad;
    return (CurvePi / 2 + std::atan(-f / fc)) * DegPerRad;
}

double XoverLowPassPhase(double q, double f, double fs)
{
    const double x = f / fs;
    const double n = -x / q;
    // At f = fs, 1 - x^2 is exactly 0 and takes ZeroDenominator, so n / d is about -1e17 and the
    // arctangent gives about -90 degrees instead of a division by zero.
    const double d = NonZeroDenominator(1 - x * x);
    const int16_t count = UpdateXoverQuadrant(f, n, d);
    // The count returned lowers the result by that many multiples of CurvePi.
    return (std::atan(n / d) - count * CurvePi) * DegPerRad;
}

double XoverHighPassPhase(double q, double f, double fs)
{
    const double x = f / fs;
    const double n = -x / q;
    const double d = NonZeroDenominator(1 - x * x);
    const int16_t count = UpdateXoverQuadrant(f, n, d);
    return (CurvePi - count * CurvePi + std::atan(n / d)) * DegPerRad;
}

CurvePoint XoverFilterResponse(int16_t code, bool lowPass, double fc, double f)
{
    const auto checked = static_cast<int16_t>(TableIndex(code, XoverSlopeCount));
    const double db = XoverMagnitudeDb(checked, lowPass, fc, f);
    return {db, XoverPhase(checked, lowPass, fc, f)};
}
