/*
 * Writes the held frequency as a whole number: 5 Hz gives "20".
 */
#include "setters/frequency_code.h"

#include "app/numtext.h"

std::string FrequencyText(int hz) { return WholeText(ShownFrequency(hz)); }
