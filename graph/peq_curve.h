// The parametric-section curve: the computing half of DrawPeqCurve.
#pragma once

#include <cstdint>

#include "graph/channel_sums.h"
#include "graph/curve_sweep.h"
#include "graph/peq_response.h"

// Recomputes section s (0..17) for the slot: its PeqSectionDb and
// PeqSectionPhase (0 dB and 0 degrees while bypassed), its output's
// DelayPhase and both sums, and completes each point in the given view
// (polarity and wrap of the phase sum in phase view), calling sink for each
// point 0..575 in order. PeqQuadrantCount starts the sweep at 0.
CurveSweepResult ComputePeqCurve(int16_t slot, int16_t section, const PeqSectionInputs& inputs,
                                 const OutputChannelState& output, CurveView view,
                                 const CurvePointSink& sink = {});
