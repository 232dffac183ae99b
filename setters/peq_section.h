// The arithmetic of a parametric section beyond its value codes: the check of an "All Pass II"
// section, the place of its cursor on the output graph, the output's section-bypass byte and
// which controls a section's type leaves usable.
#pragma once

#include <cstdint>
#include <optional>

#include "app/state.h"

constexpr int PeqAllPassIIType = 8;
constexpr int PeqSectionsPerOutput = 3;

// Output channel 2..7 of section 0..17, the section within it 0..2, and the output's first section.
constexpr int PeqOutputOf(int section) { return section / PeqSectionsPerOutput + 2; }
constexpr int PeqSectionInOutput(int section) { return section % PeqSectionsPerOutput; }
constexpr int PeqFirstSection(int channel) { return PeqSectionsPerOutput * (channel - 2); }

// Whether an "All Pass II" section of f Hz and bw octaves can be built: f / bw below 24000 and
// the tangent of its frequency term within -1..1. Within the controls' ranges, f / bw up to
// 12000: 12000 Hz at 1 octave passes, 12001 Hz fails, 20000 Hz needs 1.7 octaves.
bool AllPassIIAccepted(double f, double bw);

// The cursor of a section at gainDb and f Hz on its output graph, in twips (graph geometry of
// app/graph_geometry.h): the inverse of the cursor drag.
double PeqCursorTop(double gainDb);
double PeqCursorLeft(double f);

// The output's PeqBypassBits from the record: bit k = its section k bypassed.
uint8_t PeqBypassBitsOf(const DeviceRecord& record, int channel);

// What an active section of this type may be edited by: its gain (slider and knob) and its
// bandwidth (bandwidth and Q boxes and bars). Shelves of fixed slope have no bandwidth, the
// all-pass types no gain. nullopt for a code past the nine types.
struct PeqTypeControls {
    bool gain;
    bool bandwidth;
};
std::optional<PeqTypeControls> PeqControlsOfType(int type);
