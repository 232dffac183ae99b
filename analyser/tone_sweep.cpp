#include "analyser/tone_sweep.h"

#include <cmath>

#include "app/numtext.h"

ToneTrimmed TrimToneLevel(double boxDbu, int toneLevel)
{
    double trim = toneLevel / 2.0 - 10;
    double level = boxDbu + trim;
    // Every value stays on the 0.5 dB grid, where the arithmetic is exact.
    while (level > ToneLevelMostDbu) {
        trim -= 0.5;
        level = trim + boxDbu;
    }
    return {trim, level};
}

float ToneRawLevel(uint16_t raw) { return raw == 0 ? 0.1f : float(raw); }

float ToneReadingDb(float rawLevel, double trimDb)
{
    return static_cast<float>(20 * std::log10(double(rawLevel) / 32767) - trimDb);
}

std::string ToneBandCaption(float levelDb, bool decimalComma)
{
    return DoubleText(StepsOf(Int(double(levelDb) * 10) + 160, 10), decimalComma);
}

namespace {

bool Agree(float a, float b) { return std::fabs(a - b) <= ToneAgreementDb; }

// `middle` agrees with both `first` and `second`, which do not agree with each other: its mean
// with the nearer one, with `second` on a tie.
float NearerMean(float middle, float first, float second)
{
    if (std::fabs(middle - first) >= std::fabs(middle - second)) return (middle + second) / 2;
    return (middle + first) / 2;
}

}  // namespace

float ValidateToneBand(float r0, float r1, float r2)
{
    const bool a01 = Agree(r0, r1);
    const bool a12 = Agree(r1, r2);
    const bool a02 = Agree(r0, r2);
    const int pairs = int(a01) + int(a12) + int(a02);
    if (pairs == 3) return (r1 + r0 + r2) / 3;
    if (pairs == 0) return ToneBandRejected;
    if (pairs == 1) {
        if (a01) return (r0 + r1) / 2;
        if (a12) return (r1 + r2) / 2;
        return (r0 + r2) / 2;
    }
    if (!a02) return NearerMean(r1, r0, r2);
    if (!a12) return NearerMean(r0, r1, r2);
    return NearerMean(r2, r0, r1);
}
