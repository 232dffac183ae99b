// The dynamics transfer displays of the control window: each output's limiter (two line controls
// and a caption inside Picture2(ch)) and each input's soft-knee compressor curve (drawn into
// Picture2(ch)), with the threshold and knee entry boxes they write. Both work on the control
// window of CurrentSlot, send nothing and change no stored parameter; neither looks at NoPlot.
#pragma once

#include <cstdint>

#include "graph/dynamics_curve.h"

// Output ch (2..7): threshold box, caption "Thr = <dBu> dBu  = <volts> V" and the limiter curve.
void ShowLimiterThreshold(int16_t ch);

// Input ch (0..1): threshold and knee boxes, and the curve as 1000 segments in white, 2 pixels.
void DrawCompressorCurve(int16_t ch);

// DbuToPlotPercent and the curve shapes come with graph/dynamics_curve.h.
