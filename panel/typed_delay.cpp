#include "panel/typed_delay.h"

#include "app/numtext.h"
#include "setters/delay_display.h"

#include <algorithm>

namespace {

constexpr double CoarseMetres = 0.34;
// A coarse step's fraction as fine steps: 0.0208 of a coarse step each.
constexpr double FineOfCoarse = 0.0208;

constexpr int32_t PerCoarse = FineMax + 1;  // fine counts under one coarse count, 0 included

int32_t CoarseMax(bool input) { return input ? InputCoarseMax : OutputCoarseMax; }

int32_t Held(double count, int32_t max) { return static_cast<int32_t>(std::clamp(count, 0.0, double(max))); }

// The largest delay of the channel whose shown value (DelayShown) is not above `typed`, for a
// typed value of 0 or more. The shown value rises with the counts, coarse first and then fine (48
// fine steps stand just below one coarse step), so one search over the delays in that order finds
// it; a delay's own text reads back as that delay.
DelayCounts LargestShownNotAbove(double typed, bool input, double delayUnit, int32_t temperatureCode)
{
    const auto shownAt = [&](int32_t k) {
        return DelayShown(k / PerCoarse, k % PerCoarse, delayUnit, temperatureCode);
    };
    int32_t low = 1;  // delay 0 shows 0, never above `typed`
    int32_t high = (CoarseMax(input) + 1) * PerCoarse;
    while (low < high) {
        const int32_t middle = low + (high - low) / 2;
        if (shownAt(middle) <= typed)
            low = middle + 1;
        else
            high = middle;
    }
    return {(low - 1) / PerCoarse, (low - 1) % PerCoarse};
}

// A distance's own text is its delay (1.7 / 0.34 falls just short of 5 in binary); any other
// distance goes to the nearest fine step, 0.34 m a coarse step.
DelayCounts DistanceCounts(double metres, bool input)
{
    const DelayCounts shown = LargestShownNotAbove(metres, input, DelayUnitDistance, 0);  // at any temperature
    if (DelayDistance(shown.coarse, shown.fine) == metres)
        return shown;
    const double h = std::min(metres, LargestTypedDistance(input)) / CoarseMetres;
    const int32_t coarse = Held(Int(h), CoarseMax(input));
    return {coarse, Held(RoundHalfEven((h - Int(h)) / FineOfCoarse), FineMax)};
}

} // namespace

double LargestTypedDistance(bool input) { return input ? 187.336 : 153.336; }

DelayCounts TypedDelayCounts(double v, bool input, double delayUnit, int32_t temperatureCode)
{
    if (!(v > 0))  // below zero: only a paste brings a sign
        return {0, 0};
    if (delayUnit != 0)
        return DistanceCounts(v, input);
    return LargestShownNotAbove(v, input, DelayUnitTime, temperatureCode);
}

std::optional<double> TypedDelayNumber(const std::string& text, bool decimalComma)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    return NumberOfTextOrPoint(text.substr(first, text.find(' ', first) - first), decimalComma);
}

DelayKey FilterDelayKey(int16_t& key, bool decimalComma)
{
    if ((key >= '0' && key <= '9') || key == 8 || key == ' ')
        return DelayKey::Pass;
    if (key == ',' || key == '.') {
        key = decimalComma ? ',' : '.';
        return DelayKey::Pass;
    }
    if (key == 13)
        return DelayKey::Enter;
    key = ' ';
    return DelayKey::Pass;
}
