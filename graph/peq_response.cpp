/*
 * Evaluates one parametric section at one frequency. PeqSectionResponse picks the formulas by the
 * held type: peaking magnitude with exact phase, shelf magnitudes of fixed-slope or Q form, and
 * counted shelf and all-pass phases. The counted phases advance PeqQuadrantCount, so within a
 * sweep they must be called in grid order.
 */
#include "graph/peq_response.h"

#include <cmath>

#include "app/tables.h"
#include "graph/phase.h"
#include "graph/response_grid.h"

namespace {

// A = 10^(G / 40): the square root of the gain as a ratio.
double ShelfA(double gainDb)
{
    // G 6 dB gives A = 10^0.15, about 1.41, the square root of the linear gain of about 2.
    return std::pow(10.0, gainDb / 40);
}

bool IsHighShelf(int16_t type) { return type >= 1 && type <= 3; }

// Fixed-slope shelf magnitude (types 1, 2, 4, 5): corner fs moved by the
// gain-dependent table factor, squared slope factor q2.
double FixedShelfRatio(const PeqSectionInputs& section, double f)
{
    // Slider codes 0..48 read table entries 12..60; the default code 24 reads entry 36.
    const int k = 12 + section.gainCode;
    const double fc = section.freqHz;
    double fs = fc;
    double q2 = 1;
    switch (section.type) {
    // High shelves divide the corner by the table factor and low shelves multiply it; the 12 dB
    // high shelf also scales its factor by 0.97.
    case 1: fs = fc / TableAt(ShelfFactor6, k); q2 = 0.3; break;
    case 2: fs = fc / (0.97 * TableAt(ShelfFactor12, k)); q2 = 1; break;
    case 4: fs = fc * TableAt(ShelfFactor6, k); q2 = 0.3; break;
    case 5: fs = fc * TableAt(ShelfFactor12, k); q2 = 1; break;
    default: break;
    }
    const double A = ShelfA(section.gainDb);
    const double r = f / fs;
    const double X = r * r;
    const double slope = (A / q2) * X;
    const double shelfSide = (1 - A * X) * (1 - A * X) + slope;
    const double flatSide = (A - X) * (A - X) + slope;
    // A high shelf gives ratio 1 (0 dB) as f falls to 0 and A squared (the full gain G) far above
    // fs. The low shelf swaps the two sides.
    if (IsHighShelf(section.type)) return A * std::sqrt(shelfSide) / std::sqrt(flatSide);
    return A * std::sqrt(flatSide) / std::sqrt(shelfSide);
}

// Shelf magnitude with corner fc and the section's own Q (types 3, 6).
double QShelfRatio(const PeqSectionInputs& section, double f)
{
    const double A = ShelfA(section.gainDb);
    const double Q = section.bandwidth;
    const double x = f / section.freqHz;
    const double X = x * x;
    const double rootA = std::sqrt(A);
    const double numSlope = A * rootA * x / Q;
    const double denSlope = rootA * x / Q;
    // Type 3 gives 1 at low f and A squared at high f; type 6 gives the reverse, at corner fc
    // itself.
    if (section.type == 3) {
        const double a = A * (1 - A * X);
        const double b = A - X;
        return std::sqrt(a * a + numSlope * numSlope) / std::sqrt(b * b + denSlope * denSlope);
    }
    const double a = A * (A - X);
    const double b = 1 - A * X;
    return std::sqrt(a * a + numSlope * numSlope) / std::sqrt(b * b + denSlope * denSlope);
}

}  // namespace

int16_t CheckedPeqType(int16_t type)
{
    return static_cast<int16_t>(TableIndex(type, PeqTypeCount));
}

double PeakingMagnitudeDb(double gainDb, double fc, double q, double f)
{
    const double t = fc / f - f / fc;
    return gainDb / (q * q * (t * t) + 1);
}

double PeakingPhase(double gainDb, double fc, double q, double f)
{
    const double A = ShelfA(gainDb);
    const double x = f / fc;
    // n vanishes at x = 1 and whenever A = 1 (0 dB), so the phase is 0 at the centre and flat for
    // zero gain.
    const double n = ((A * A - 1) / A) * (1 - x * x) * x / q;
    const double xq = x / q;
    const double d = NonZeroDenominator(xq * xq + (1 - x * x) * (1 - x * x));
    // A plain arctangent: the result stays within +-90 degrees and the half-turn count is not
    // touched.
    return std::atan(n / d) * DegPerRad;
}

double ShelfMagnitudeDb(const PeqSectionInputs& section, double f)
{
    switch (section.type) {
    case 1: case 2: case 4: case 5: return RatioToDb(FixedShelfRatio(section, f));
    case 3: case 6: return RatioToDb(QShelfRatio(section, f));
    default: return 0;
    }
}

double ShelfPhase(const PeqSectionInputs& section, double f)
{
    const double fc = section.freqHz;
    double v;
    double Qp;
    switch (section.type) {
    // The phase corners differ from the magnitude's table-based ones. The 6 dB shelves use 0.6 fc
    // (low: fc / 0.6) with Qp 0.45, the 12 dB shelves 0.75 fc with 0.707, and the Q shelves fc
    // with the bandwidth.
    case 1: v = f / (0.6 * fc); Qp = 0.45; break;
    case 2: v = f / (0.75 * fc); Qp = 0.707; break;
    case 3: v = f / fc; Qp = section.bandwidth; break;
    case 4: v = f / (fc / 0.6); Qp = 0.45; break;
    case 5: v = f / (fc / 0.75); Qp = 0.707; break;
    case 6: v = f / fc; Qp = section.bandwidth; break;
    // Returning here skips UpdatePeqQuadrant, so any other type leaves the count unchanged.
    default: return 0;
    }
    const double A = ShelfA(section.gainDb);
    const double V = v * v;
    const double scale = std::sqrt(A) * v / Qp;
    const double n = IsHighShelf(section.type) ? scale * (A - V - 1 + V * A)
                                               : scale * (1 - V * A - A + V);
    const double vq = v / Qp;
    const double d = NonZeroDenominator(A * (vq * vq) + (1 - V * A) * (A - V));
    // The count is updated before CountedPhase reads it, so a half-turn counted at this point
    // already applies to this point's phase.
    return CountedPhase(n, d, UpdatePeqQuadrant(f, n, d));
}

double AllPassIPhase(double fc, double f)
{
    const double x = f / fc;
    // Just below fc the ratio is large and negative, just above it large and positive, so the
    // count rises by one. The phase then runs on from -90 towards -180 instead of jumping.
    const double n = -x;
    const double d = NonZeroDenominator(1 - x * x);
    return CountedPhase(n, d, UpdatePeqQuadrant(f, n, d));
}

double AllPassIIPhase(double fc, double q, double f)
{
    const double x = f / fc;
    const double n = (1 - x * x) * (-2 * x) / q;
    const double xq = x / q;
    const double d = NonZeroDenominator((1 - x * x) * (1 - x * x) - xq * xq);
    return CountedPhase(n, d, UpdatePeqQuadrant(f, n, d));
}

CurvePoint PeqSectionResponse(const PeqSectionInputs& section, double f)
{
    // A copy, so the held type is used without altering the caller's inputs.
    PeqSectionInputs s = section;
    s.type = CheckedPeqType(section.type);
    const double G = s.gainDb;
    const double fc = s.freqHz;
    const double Q = s.bandwidth;
    switch (s.type) {
    // After the type is held to 0..8, only types 1..6 reach the default branch.
    case 0: return {PeakingMagnitudeDb(G, fc, Q, f), PeakingPhase(G, fc, Q, f)};
    case 7: return {0, AllPassIPhase(fc, f)};
    case 8: return {0, AllPassIIPhase(fc, Q, f)};
    default: {
        const double db = ShelfMagnitudeDb(s, f);
        return {db, ShelfPhase(s, f)};
    }
    }
}
