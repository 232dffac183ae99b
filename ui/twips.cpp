#include "ui/twips.h"

#include <cmath>

namespace {
double twipsPerPixel = 15.0;
}

double TwipsPerPixel() { return twipsPerPixel; }

void SetTwipsPerPixel(double value)
{
    if (value > 0)
        twipsPerPixel = value;
}

int TwipsToPixels(double twips) { return static_cast<int>(std::nearbyint(twips / twipsPerPixel)); }

double PixelsToTwips(double pixels) { return pixels * twipsPerPixel; }
