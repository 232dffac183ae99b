/*
 * Holds a file-read double to a range, and NaN to a fallback.
 */
#include "app/held_double.h"

#include <algorithm>
#include <cmath>

double HeldDouble(double value, double low, double high, double fallback)
{
    if (std::isnan(value)) return fallback;
    return std::clamp(value, low, high);
}
