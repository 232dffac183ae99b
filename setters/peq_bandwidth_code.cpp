/*
 * Writes a section's bandwidth in octaves and derives its Q.
 */
#include "setters/peq_bandwidth_code.h"

#include "app/numtext.h"

#include <cmath>

std::string PeqBandwidthText(int step, bool decimalComma)
{
    return DoubleText(PeqBandwidthOctaves(step), decimalComma);
}

double PeqQ(double octaves)
{
    const double ratio = std::pow(2.0, octaves);
    // Cut, not rounded, to four decimals: 1 octave gives 1.41421... and becomes 1.4142.
    return Int(std::sqrt(ratio) / (ratio - 1) * 10000) / 10000;
}

std::string PeqQText(double octaves, bool decimalComma) { return DoubleText(PeqQ(octaves), decimalComma); }
