/*
 * Keeps one ratio for the whole process, 15 until it is set. Conversions divide by it or multiply
 * by it.
 */
#include "ui/twips.h"

#include <algorithm>
#include <cmath>

namespace {
double twipsPerPixel = 15.0;
}

double TwipsPerPixel() { return twipsPerPixel; }

void SetTwipsPerPixel(double value)
{
    // Zero, negative and NaN values fail this test and are ignored, so TwipsToPixels never divides
    // by them.
    if (value > 0)
        twipsPerPixel = value;
}

int TwipsToPixels(double twips)
{
    // For example, 100 twips at 15 is 6.67, which rounds to 7.
    const double pixels = std::nearbyint(twips / twipsPerPixel);
    if (std::isnan(pixels)) return 0;
    return static_cast<int>(std::clamp(pixels, -double(MaxPixels), double(MaxPixels)));
}

double PixelsToTwips(double pixels) { return pixels * twipsPerPixel; }
