/*
 * Sweeps one parametric section over the response grid. At each point it refreshes the output's
 * delay phase and stores the section's magnitude and phase (zero while bypassed). It then rebuilds
 * both channel sums and completes the point for the view before calling the sink.
 */
#include "graph/peq_curve.h"

#include "app/state.h"
#include "graph/curve_stores.h"
#include "graph/phase.h"
#include "graph/response_grid.h"

CurveSweepResult ComputePeqCurve(int16_t slot, int16_t section, const PeqSectionInputs& inputs,
                                 const OutputChannelState& output, CurveView view,
                                 const CurvePointSink& sink)
{
    CurveSweepResult result;
    if (slot < 0 || slot >= SlotCount || section < 0 || section >= PeqSectionCount) return result;
    const int16_t ch = PeqSectionChannel(section);
    result.channel = ch;

    const GridFrequencies& grid = ResponseGridFrequencies();
    auto& db = PeqSectionDb[slot][section];
    auto& phase = PeqSectionPhase[slot][section];
    auto& delay = DelayPhase[slot][ch];
    // Shelf and all-pass phases are unwrapped by counting half-turns point by point, so the count
    // must restart here and the points must run in grid order.
    PeqQuadrantCount = 0;
    for (int16_t i = 0; i < ResponseGridPoints; ++i) {
        const double f = grid[i];
        // The delay term is rewritten on every sweep of any section, so a delay change reaches the
        // phase sum through whichever section of the channel is swept.
        delay[i] = DelayPhaseTerm(f, output.delaySamples);
        if (inputs.bypass != 0) {
            db[i] = 0;
            phase[i] = 0;
        } else {
            const CurvePoint p = PeqSectionResponse(inputs, f);
            StoreCurveValue(db[i], p.db, result);
            StoreCurveValue(phase[i], p.phase, result);
        }
        // The sums take the channel's other two sections and both crossover filters as they were
        // last stored.
        SumOutputPoint(slot, ch, i, output.eqBypassed);
        CompleteOutputPoint(slot, ch, i, view, output.polarityFlag);
        if (sink) sink(i);
    }
    return result;
}
