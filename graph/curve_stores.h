// The stored curves of the response model: one set per window slot, so that
// every control window keeps its own. Each curve holds one value per grid
// point; magnitudes in dB, phases in degrees. Indexing is
// [slot][curve][point]. All start at 0 and none is ever cleared as a whole:
// each sweep overwrites only its own curve and its channel's sums.
#pragma once

#include <array>

#include "app/state.h"
#include "graph/response_grid.h"

using CurvePoints = std::array<double, ResponseGridPoints>;

template <int Curves>
using SlotCurves = std::array<std::array<CurvePoints, Curves>, SlotCount>;

extern SlotCurves<GeqBandCount> GeqBandDb;             // by graphic-EQ band 0..55
extern SlotCurves<PeqSectionCount> PeqSectionDb;       // by parametric section 0..17
extern SlotCurves<PeqSectionCount> PeqSectionPhase;
extern SlotCurves<XoverFilterCount> XoverFilterDb;     // by crossover filter 0..11
extern SlotCurves<XoverFilterCount> XoverFilterPhase;
extern SlotCurves<ChannelCount> DelayPhase;            // by channel; outputs only
extern SlotCurves<ChannelCount> ChannelSumDb;          // by channel 0..7
extern SlotCurves<ChannelCount> ChannelSumPhase;       // outputs only; inputs stay 0

// The pen of each channel graph, lifted where its curve met an undefined value: the plotters start
// a new segment at the next defined point. Start: all down.
extern std::array<bool, ChannelCount> CurvePenLifted;

// Puts every store back to 0 and every pen down (tests).
void ResetCurveStores();
