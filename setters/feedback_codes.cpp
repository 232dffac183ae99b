/*
 * Converts feedback-eliminator values between unit bytes and list entries, and lists the notches
 * that a larger fixed-notch count adds.
 */
#include "setters/feedback_codes.h"

#include "app/numtext.h"
#include "setters/value_code.h"

#include <algorithm>
#include <cmath>

int32_t SensitivityListIndex(double level)
{
    if (std::isnan(level))
        return 0;
    // Example: 3.5 rounds to 4, 2.5 to 2, and 12 is held to 9.
    const double nearest = RoundHalfEven(std::clamp(level, 0.0, double(SensitivityMax)));
    return static_cast<int32_t>(nearest);
}

uint8_t SensitivityByte(int32_t listIndex)
{
    return static_cast<uint8_t>(HeldCode(listIndex, SensitivityMax));
}

std::vector<uint8_t> AddedNotches(uint8_t storedCount, int32_t newCount)
{
    std::vector<uint8_t> notches;
    for (int32_t notch = storedCount + 1; notch <= std::min(newCount, 255); ++notch)
        notches.push_back(static_cast<uint8_t>(notch));
    return notches;
}
