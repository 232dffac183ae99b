#include "panel/typed_delay.h"

#include "app/numtext.h"
#include "setters/delay_display.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double CoarseMetres = 0.34;
constexpr double FineMetres = 0.007;
// A coarse step's fraction as fine steps: 0.0208 of a coarse step each.
constexpr double FineOfCoarse = 0.0208;

int32_t CoarseMax(bool input) { return input ? InputCoarseMax : OutputCoarseMax; }

double CutTo4Decimals(double x) { return Int(x * 10000) / 10000; }

int32_t Held(double count, int32_t max) { return static_cast<int32_t>(std::clamp(count, 0.0, double(max))); }

constexpr int32_t PerCoarse = FineMax + 1;  // fine counts under one coarse count, 0 included

// The box shows every delay's own text, and Enter on that text must send that delay again. The
// typed rules below cannot promise it: 1.7 / 0.34 falls just short of 5 in binary, and the time
// steps, cut to 4 decimals, drift a count away after a hundred or so. So a number that is some
// delay's text is read as that delay, and only other numbers go by the rules.

// The delay whose shown value is `typed`, when one is: `shown` gives a delay's value in whole
// units of 1/perUnit, and rises with the counts (coarse first, then fine) without two delays
// sharing one (a fine count is 7 mm, or some 200 ten-thousandths of a millisecond), so the first
// delay not shown below `typed` is the only one that may show it.
template <class Shown>
std::optional<DelayCounts> DelayShowing(double typed, double perUnit, bool input, Shown shown)
{
    const double units = std::nearbyint(typed * perUnit);
    if (!(typed >= 0) || StepsOf(units, perUnit) != typed)
        return std::nullopt;
    const auto shownAt = [&](int32_t k) { return static_cast<double>(shown(k / PerCoarse, k % PerCoarse)); };
    const int32_t end = (CoarseMax(input) + 1) * PerCoarse;
    int32_t low = 0;
    int32_t high = end;
    while (low < high) {
        const int32_t middle = low + (high - low) / 2;
        if (shownAt(middle) < units)
            low = middle + 1;
        else
            high = middle;
    }
    if (low == end || shownAt(low) != units)
        return std::nullopt;
    return DelayCounts{low / PerCoarse, low % PerCoarse};
}

std::optional<DelayCounts> DelayShowingDistance(double metres, bool input)
{
    return DelayShowing(metres, 1000, input, DelayMillimetres);
}

std::optional<DelayCounts> DelayShowingTime(double ms, bool input, int32_t temperatureCode)
{
    if (SpeedOfSound(temperatureCode) <= 0)
        return std::nullopt;
    return DelayShowing(ms, 10000, input, [temperatureCode](int32_t coarse, int32_t fine) {
        return DelayTimeTenThousandths(coarse, fine, temperatureCode);
    });
}

DelayCounts DistanceCounts(double metres, bool input)
{
    if (const std::optional<DelayCounts> shown = DelayShowingDistance(metres, input))
        return *shown;
    const double h = std::min(metres, LargestTypedDistance(input)) / CoarseMetres;
    const int32_t coarse = Held(Int(h), CoarseMax(input));
    return {coarse, Held(RoundHalfEven((h - Int(h)) / FineOfCoarse), FineMax)};
}

DelayCounts TimeCounts(double ms, bool input, int32_t temperatureCode)
{
    if (const std::optional<DelayCounts> shown = DelayShowingTime(ms, input, temperatureCode))
        return *shown;
    const double c = SpeedOfSound(temperatureCode);
    const double v = std::min(ms, LargestTypedTime(input, temperatureCode));
    const double coarseStep = CutTo4Decimals(CoarseMetres / c);
    const double fineStep = CutTo4Decimals(FineMetres / c);
    const int32_t coarse = Held(Int(v / coarseStep), CoarseMax(input));
    return {coarse, Held(Int((v - coarse * coarseStep) / fineStep), FineMax)};
}

} // namespace

double LargestTypedDistance(bool input) { return input ? 187.336 : 153.336; }

double LargestTypedTime(bool input, int32_t temperatureCode)
{
    const double metres = input ? 187.33938 : 153.33938;
    return CutTo4Decimals(metres / SpeedOfSound(temperatureCode));
}

DelayCounts TypedDelayCounts(double v, bool input, double delayUnit, int32_t temperatureCode)
{
    if (delayUnit != 0)
        return DistanceCounts(v, input);
    return TimeCounts(v, input, temperatureCode);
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
