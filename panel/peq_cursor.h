// A parametric section's cursor on its output graph: where a drag puts it and the gain and
// frequency its place means, on the graph geometry of app/graph_geometry.h (twips inside the
// graph; the cursor's point (margin, margin) is the one that marks the section).
#pragma once

#include <array>
#include <cstdint>

// Per section 0..17, for every control window: a press on the cursor was accepted / the cursor
// moved since that press (True = -1). Both are cleared by the release.
extern std::array<int16_t, 18> CursorArmed;
extern std::array<int16_t, 18> CursorMoved;

struct CursorPlace {
    float left;
    float top;
};

// The cursor moved so that its marking point follows the pointer at (x, y) (twips from the
// cursor's corner), then held to the graph: Left in -margin .. width - margin, Top likewise.
CursorPlace DraggedCursor(CursorPlace at, float x, float y);

// The gain a cursor's Top stands for, held to -12..+12 dB (48 twips a dB, 0 dB at the graph's
// zero line less 0.1 dB); PeqCursorTop (setters/peq_section.h) is its inverse.
double CursorGainDb(float top);
// The gain as the box shows it during a drag: one decimal, never above the gain.
double ShownCursorGain(double gainDb);
// The frequency of a cursor's Left in whole hertz as its box shows it, 20 Hz at the left edge,
// at most 20000 Hz.
int CursorFrequency(float left);
