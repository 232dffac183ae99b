// Constant tables looked up by index: value lists, scale factors, masks and
// default presets. The text lists are in app/text_lists.h and the graph
// geometry in app/graph_geometry.h; both come with this header.
//
// All tables are constant-initialised (readable from anywhere, at any time) and
// never change. Index them with a code from the unit, a file or a control
// through TableAt (app/table_at.h), which never reads past a table.
#pragma once

#include <array>
#include <cstdint>

#include "app/graph_geometry.h"
#include "app/table_at.h"
#include "app/text_lists.h"

// Centre frequencies in Hz of the 28 third-octave bands, 31.5 Hz .. 16 kHz.
extern const std::array<double, 28> GeqFreq;

// 24-bit tone-oscillator coefficient of each band of GeqFreq.
extern const std::array<int32_t, 28> ToneCoef;

// Quality factor of bandwidth step k (0.3 + 0.1 k octaves):
// sqrt(2^N) / (2^N - 1), cut to four decimals.
extern const std::array<double, 198> QTable;

// Compressor ratio of each ratio code, as RatioText shows it.
extern const std::array<double, 14> RatioValue;

// Corner-frequency factors of the 12 dB and 6 dB shelving types, used at
// entry 60 - v (v = gain slider position). Symmetric; 1 at entries 18..42.
extern const std::array<double, 61> ShelfFactor12;
extern const std::array<double, 61> ShelfFactor6;

// Meter bit patterns: level mode compares with (status & 0x7C), gain-reduction
// mode with (status & 0x7E).
extern const std::array<int32_t, 8> MeterLevelMask;
extern const std::array<int32_t, 6> MeterReductionMask;

// Entry k = 2^k; BitClearMask clears bit k of a byte (k 0..7) or of a
// twelve-bit value (k 8..11).
extern const std::array<int32_t, 12> BitSetMask;
extern const std::array<int32_t, 12> BitClearMask;

// Flat presets in the unit's bank layouts (one byte value per entry).
extern const std::array<int16_t, 48> DefaultSpeakerPreset;
extern const std::array<int16_t, 24> DefaultAmpPreset;

// Compressor attack (ms) and release (s) of each code.
extern const std::array<double, 40> CompAttackList;
extern const std::array<double, 75> CompReleaseList;
