/*
 * Checks an All Pass II section, places a section's cursor on the output graph, packs an output's
 * section bypasses, and tells which controls each section type allows.
 */
#include "setters/peq_section.h"

#include <cmath>

#include "app/graph_geometry.h"
#include "link/convert.h"

bool AllPassIIAccepted(double f, double bw)
{
    const double r = f / bw;
    const double w = f * 3.1415926535 / bw / 48000;
    // tan(w) < 1 holds only while f / bw stays under about 12000, so that bound binds before the
    // 24000 one.
    return r < 24000 && std::tan(w) - 1 < 0 && std::tan(w) + 1 > 0;
}

double PeqCursorTop(double gainDb) { return GraphZeroDbTwips - (gainDb + 0.1) * 48 + GraphMarginTwips; }

double PeqCursorLeft(double f) { return Log10(f / 20) * GraphTwipsPerDecade - GraphMarginTwips; }

uint8_t PeqBypassBitsOf(const DeviceRecord& record, int channel)
{
    const int first = PeqFirstSection(channel);
    // Example: sections 0 and 2 bypassed give 1 + 4 = 5.
    const double bits = record.PeqBypass[first] * 1 + record.PeqBypass[first + 1] * 2 + record.PeqBypass[first + 2] * 4;
    return static_cast<uint8_t>(bits);
}

std::optional<PeqTypeControls> PeqControlsOfType(int type)
{
    constexpr PeqTypeControls table[] = {
        {true, true},   // Peaking EQ
        {true, false},  // 6 HiSHF
        {true, false},  // 12 HiSHF
        {true, true},   // q HiSHF
        {true, false},  // 6 LoSHF
        {true, false},  // 12 LoSHF
        {true, true},   // q LoSHF
        {false, false}, // All Pass I
        {false, true},  // All Pass II
    };
    // A negative code is rejected too.
    if (type < 0 || type >= static_cast<int>(std::size(table)))
        return std::nullopt;
    return table[type];
}
