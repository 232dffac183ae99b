// A filter frequency (parametric sections, crossover filters; value_code.h): whole Hz, held in
// the image as a 16-bit unsigned value, high byte first. Its boxes and scroll bars show
// 20..20000 Hz; a value outside is held to that range before a control shows it (the image keeps
// its bytes until a setter writes them).
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

constexpr int FrequencyMin = 20;
constexpr int FrequencyMax = 20000;

constexpr int FrequencyOfBytes(uint8_t high, uint8_t low) { return high * 256 + low; }
constexpr uint8_t FrequencyHighByte(int hz) { return static_cast<uint8_t>((hz >> 8) & 0xFF); }
constexpr uint8_t FrequencyLowByte(int hz) { return static_cast<uint8_t>(hz & 0xFF); }
constexpr int ShownFrequency(int hz) { return std::clamp(hz, FrequencyMin, FrequencyMax); }
// The box's text: the frequency held to 20..20000, as a whole number.
std::string FrequencyText(int hz);
