#include "panel/typed_delay.h"

#include "app/numtext.h"
#include "setters/delay_display.h"

#include <algorithm>

namespace {

constexpr double CoarseMetres = 0.34;
constexpr double FineMetres = 0.007;
// A coarse step's fraction as fine steps: 0.0208 of a coarse step each.
constexpr double FineOfCoarse = 0.0208;

int32_t CoarseMax(bool input) { return input ? InputCoarseMax : OutputCoarseMax; }

double CutTo4Decimals(double x) { return Int(x * 10000) / 10000; }

int32_t Held(double count, int32_t max) { return static_cast<int32_t>(std::clamp(count, 0.0, double(max))); }

DelayCounts DistanceCounts(double metres, bool input)
{
    const double h = std::min(metres, LargestTypedDistance(input)) / CoarseMetres;
    const int32_t coarse = Held(Int(h), CoarseMax(input));
    return {coarse, Held(RoundHalfEven((h - Int(h)) / FineOfCoarse), FineMax)};
}

DelayCounts TimeCounts(double ms, bool input, int32_t temperatureCode)
{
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
