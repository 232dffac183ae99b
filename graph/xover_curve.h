// The crossover-filter curve: the computing half of DrawCrossoverCurve.
#pragma once

#include <cstdint>

#include "graph/channel_sums.h"
#include "graph/curve_sweep.h"
#include "graph/xover_response.h"

// An odd filter is its output's low-pass, an even one its high-pass.
constexpr bool XoverIsLowPass(int16_t filter) { return filter % 2 == 1; }

// Recomputes filter k (0..11) for the slot: its XoverFilterDb and
// XoverFilterPhase (0 dB and 0 degrees for "Bypass"), its output's two sums
// (reading the stored sections, other filter and DelayPhase), and completes
// each point in the given view, calling sink for each point 0..575 in order.
// XoverQuadrantCount starts the sweep at 0.
CurveSweepResult ComputeCrossoverCurve(int16_t slot, int16_t filter, const XoverFilterInputs& inputs,
                                       const OutputChannelState& output, CurveView view,
                                       const CurvePointSink& sink = {});
