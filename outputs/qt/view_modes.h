// The view state of the output graphs: which input an output's graph adds (view mode) and which
// other outputs it draws over its own curve (overlays). Window-only: nothing is sent.
#pragma once

#include <cstdint>

// option 0..17 = 3 x output panel + mode (0 "Out only", 1 "Out + InputA", 2 "Out + InputB"):
// OutputViewMode(panel) := mode, the overlay boxes that name this output in the other panels are
// re-captioned with its name and SourceSuffix(mode), and the mode goes into the image's
// ViewModes byte. The caller redraws the graph. An option outside 0..17 does nothing.
void SetGraphViewMode(int16_t option);

// Overlay box k (0..4: Check4..Check8) of output panel 0..5: its value goes into OverlayMatrix
// and the image's OverlayFlags, then the panel's graph is redrawn. k outside 0..4 does nothing.
void SetGraphOverlay(int16_t panel, int16_t k);
