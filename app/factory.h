// The factory setting and the parameter offset tables.
//
// Each offset table gives, per channel, band, section or filter, the
// ParamBlock byte where that field begins; a field's byte j is
// ParamBlock[table[index] + j] (positions j in app/image.h). The GlobalBlock
// fields are reached through the index constants of app/image.h
// (GeneratorIdx 448, SystemModeIdx 455, MuteBitsIdx 456, PolarityBitsIdx 457,
// EqBypassBitsIdx 458, MeterModeBitsIdx 459, InputLinkIdx 460,
// MasterLevelIdx 461, OutputLinkBitsIdx 462, MemoryNumberIdx 463), which this
// header brings in.
//
// Everything here is constant data fixed when the program is compiled: there
// is no build step to run at start-up, and it may be read at any time, even
// from other static initialisers.
#pragma once

#include <array>
#include <cstdint>

#include "app/image.h"

// ParamBlock bytes 0..463 after a factory load (byte 464 is not part of it).
extern const std::array<uint8_t, WorkingBlockSize> DefaultParamBlock;

// Graphic-EQ band 0..55 (input = band / 28): 2..29, 94..121.
inline constexpr std::array<int16_t, 56> GeqIdx = [] {
    std::array<int16_t, 56> idx{};
    for (int band = 0; band < 56; ++band) {
        idx[band] = static_cast<int16_t>(92 * (band / 28) + 2 + band % 28);
    }
    return idx;
}();

// By channel 0..7.
inline constexpr std::array<int16_t, 8> RouteIdx = {0, 92, 184, 224, 264, 304, 344, 384};
inline constexpr std::array<int16_t, 8> GainIdx = {1, 93, 210, 250, 290, 330, 370, 410};
inline constexpr std::array<int16_t, 8> DelayIdx = {440, 443, 207, 247, 287, 327, 367, 407};
inline constexpr std::array<int16_t, 8> NameIdx = {86, 178, 218, 258, 298, 338, 378, 418};
// Inputs have no parametric EQ and no limiter: entries 0 and 1 only fill the
// channel index and are never read.
inline constexpr std::array<int16_t, 8> PeqBypIdx = {206, 206, 206, 246, 286, 326, 366, 406};
inline constexpr std::array<int16_t, 8> LimiterIdx = {0, 0, 211, 251, 291, 331, 371, 411};

// Crossover filter 0..11 (output channel = filter / 2 + 2; even high-pass).
inline constexpr std::array<int16_t, 12> XoverIdx = {185, 188, 225, 228, 265, 268,
                                                     305, 308, 345, 348, 385, 388};

// Parametric section 0..17 (output channel = section / 3 + 2).
inline constexpr std::array<int16_t, 18> PeqIdx = {191, 196, 201, 231, 236, 241,
                                                   271, 276, 281, 311, 316, 321,
                                                   351, 356, 361, 391, 396, 401};

// By input 0..1.
inline constexpr std::array<int16_t, 2> AfsIdx = {81, 173};
inline constexpr std::array<int16_t, 2> CompIdx = {75, 167};
inline constexpr std::array<int16_t, 2> GateIdx = {68, 160};
inline constexpr std::array<int16_t, 2> SubIdx = {72, 164};
inline constexpr std::array<int16_t, 2> CompGainIdx = {452, 453};
