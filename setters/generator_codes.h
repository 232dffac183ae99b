// The unit's signal generator (value_code.h): its type byte (0 tone, any other value pink noise)
// and its level knob, code 0..52 with the slider upside down. The code means dBu = code - 46 for
// the noise level and code - 40 for the tone level, shown as a whole number ("-46" .. "6" and
// "-40" .. "12"). The tone frequency is a band of GeqFreq, 0..27.
#pragma once

#include <cstdint>
#include <string>

#include "app/image.h"
#include "setters/value_code.h"

constexpr uint8_t GeneratorTone = 0;
constexpr uint8_t GeneratorPinkNoise = 1;
constexpr bool IsPinkNoise(uint8_t type) { return type != GeneratorTone; }

constexpr int GeneratorLevelMax = 52;
constexpr int GeneratorLevelCode(int slider) { return InvertedCode(slider, GeneratorLevelMax); }
constexpr int GeneratorLevelSlider(int code) { return InvertedSlider(code, GeneratorLevelMax); }
constexpr int GeneratorLevelDbu(int code, uint8_t type) { return code - (IsPinkNoise(type) ? 46 : 40); }
std::string GeneratorLevelText(int code, uint8_t type);

// Where the level of a generator of this type lies in the generator's image bytes.
constexpr int GeneratorLevelPos(uint8_t type)
{
    return IsPinkNoise(type) ? GeneratorNoiseLevelPos : GeneratorToneLevelPos;
}

constexpr int ToneBandMax = 27;
