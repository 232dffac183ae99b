#include "setters/delay_display.h"

#include "app/numtext.h"
#include "app/table_at.h"
#include "app/text_lists.h"

int32_t DelayInSamples(int32_t coarse, int32_t fine) { return coarse * 48 + fine; }

double DelayDistance(int32_t coarse, int32_t fine)
{
    return Int((coarse * 0.34 + fine * 0.007) * 100000) / 100000;
}

double SpeedOfSound(int32_t temperatureCode)
{
    const int32_t celsius = temperatureCode - 20;
    return (celsius * 0.6 + 331.3) / 1000;
}

double DelayShown(int32_t coarse, int32_t fine, double delayUnit, int32_t temperatureCode)
{
    const double metres = DelayDistance(coarse, fine);
    if (delayUnit != 0)
        return metres;
    return Int(metres / SpeedOfSound(temperatureCode) * 10000) / 10000;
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
