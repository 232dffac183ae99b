// How a channel's delay and the ambient temperature are shown.
//
// A delay is a coarse count (1 ms = 48 samples at 48 kHz) and a fine count (samples, 0..48).
// The unit works in samples whatever the display; the window shows the delay either as a
// distance at a fixed 340 m/s or as a time, which goes through the speed of sound at the
// ambient temperature (temperature code = degrees Celsius + 20, 0..70).
//
//   DelayText(1, 0, DelayUnitTime, 40, false)      -> "0.9903"  (ms at 20 degrees C)
//   DelayText(1, 0, DelayUnitDistance, 40, false)  -> "0.34"    (m)
#pragma once

#include <cstdint>
#include <string>

constexpr int DelayUnitTime = 0;
constexpr int DelayUnitDistance = 1;
constexpr int TempUnitCelsius = 0;
constexpr int TempUnitFahrenheit = 1;

// Samples at 48 kHz: coarse x 48 + fine.
int32_t DelayInSamples(int32_t coarse, int32_t fine);

// Metres, truncated to 5 decimals: 0.34 m per coarse step, 0.007 m per fine step, counted in whole
// millimetres so that the value is the double nearest its decimal (1.027, never 1.02699).
double DelayDistance(int32_t coarse, int32_t fine);

// Metres per millisecond at a temperature code: ((code - 20) x 0.6 + 331.3) / 1000.
double SpeedOfSound(int32_t temperatureCode);

// The value the delay box shows: the distance when delayUnit is not 0, else the time in ms,
// truncated to 4 decimals from its exact quotient (an exact 10 ms is 10, never 9.9999).
double DelayShown(int32_t coarse, int32_t fine, double delayUnit, int32_t temperatureCode);

// DelayShown as the box writes it (shortest form, the user's decimal separator).
std::string DelayText(int32_t coarse, int32_t fine, double delayUnit, int32_t temperatureCode,
                      bool decimalComma);

// "Delay [m]" when delayUnit is not 0, else "Delay [ms]".
std::string DelayFrameCaption(double delayUnit);

// The temperature caption: the Fahrenheit text of the code when tempUnit is not 0, else the
// whole degrees Celsius (code - 20), no unit sign. A code outside 0..70 shows as the nearest
// end of the Fahrenheit table.
std::string TemperatureText(int32_t temperatureCode, int32_t tempUnit);
