#include "setters/delay_display.h"

#include "app/numtext.h"
#include "app/table_at.h"
#include "app/text_lists.h"

int32_t DelayInSamples(int32_t coarse, int32_t fine) { return coarse * 48 + fine; }

namespace {

// The distance in whole millimetres: 340 a coarse step, 7 a fine one. Counting in whole numbers
// keeps the cuts exact: coarse 3 and fine 1 make 1.027 m, where 3 x 0.34 + 0.007 in binary falls
// just short of it and is cut to 1.02699.
int64_t DelayMillimetres(int32_t coarse, int32_t fine) { return int64_t{coarse} * 340 + int64_t{fine} * 7; }

// The speed of sound in ten-thousandths of a metre per millisecond: 3313 + 6 per degree Celsius.
int64_t SpeedTenThousandths(int32_t temperatureCode) { return 3313 + 6 * (int64_t{temperatureCode} - 20); }

// The time the delay box shows, in whole ten-thousandths of a millisecond: the exact quotient of
// the distance by the speed of sound, cut.
double DelayTimeTenThousandths(int32_t coarse, int32_t fine, int32_t temperatureCode)
{
    // One quotient of whole numbers (both well inside a double's exact range), cut: a time of
    // exactly 10 ms shows "10", not "9.9999".
    return Int(static_cast<double>(DelayMillimetres(coarse, fine) * 100000)
               / static_cast<double>(SpeedTenThousandths(temperatureCode)));
}

}  // namespace

double DelayDistance(int32_t coarse, int32_t fine)
{
    // Whole millimetres have three decimals: cutting to five changes nothing.
    return StepsOf(static_cast<double>(DelayMillimetres(coarse, fine)), 1000);
}

double SpeedOfSound(int32_t temperatureCode)
{
    const int32_t celsius = temperatureCode - 20;
    return (celsius * 0.6 + 331.3) / 1000;
}

double DelayShown(int32_t coarse, int32_t fine, double delayUnit, int32_t temperatureCode)
{
    if (delayUnit != 0)
        return DelayDistance(coarse, fine);
    return StepsOf(DelayTimeTenThousandths(coarse, fine, temperatureCode), 10000);
}

std::string DelayText(int32_t coarse, int32_t fine, double delayUnit, int32_t temperatureCode,
                      bool decimalComma)
{
    return DoubleText(DelayShown(coarse, fine, delayUnit, temperatureCode), decimalComma);
}

std::string DelayFrameCaption(double delayUnit)
{
    return delayUnit != 0 ? "Delay [m]" : "Delay [ms]";
}

std::string TemperatureText(int32_t temperatureCode, int32_t tempUnit)
{
    if (tempUnit != 0)
        return TableAt(TempFahrenheitText, temperatureCode);
    return WholeText(temperatureCode - 20);
}
