// The parametric-section cursors of an output graph.
#pragma once

#include <cstdint>

// Output channel 2..7 (any other does nothing): the three cursors Label5 of the output are shown
// while its "Show cursor" box (Check3) is ticked, else hidden; the box's value goes into the
// image's CursorFlags byte. Nothing is sent.
void ShowEqCursors(int16_t ch);
