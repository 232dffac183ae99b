/*
 * Sweeps one crossover filter over the grid. At each point it stores the filter's dB and phase for
 * the slot, re-sums its output channel there and completes the point in the chosen view. Only then
 * does it call the sink, so a drawing sink finds that point's sums ready. A slot or filter out of
 * range returns the default result and touches no store.
 */
#include "graph/xover_curve.h"

#include "app/state.h"
#include "graph/curve_stores.h"
#include "graph/phase.h"
#include "graph/response_grid.h"

CurveSweepResult ComputeCrossoverCurve(int16_t slot, int16_t filter, const XoverFilterInputs& inputs,
                                       const OutputChannelState& output, CurveView view,
                                       const CurvePointSink& sink)
{
    CurveSweepResult result;
    if (slot < 0 || slot >= SlotCount || filter < 0 || filter >= XoverFilterCount) return result;
    const int16_t ch = XoverFilterChannel(filter);
    result.channel = ch;

    const double fc = inputs.freqHz;
    const int16_t code = XoverSlopeCode(inputs.slope);
    const bool lowPass = XoverIsLowPass(filter);
    const GridFrequencies& grid = ResponseGridFrequencies();
    auto& db = XoverFilterDb[slot][filter];
    auto& phase = XoverFilterPhase[slot][filter];
    XoverQuadrantCount = 0;
    for (int16_t i = 0; i < ResponseGridPoints; ++i) {
        const double f = grid[i];
        // Code 0 stores a flat 0 dB, 0 degree point but still re-sums and completes the output
        // point.
        if (code == 0) {
            db[i] = 0;
            phase[i] = 0;
        } else {
            const CurvePoint p = XoverFilterResponse(code, lowPass, fc, f);
            StoreCurveValue(db[i], p.db, result);
            StoreCurveValue(phase[i], p.phase, result);
        }
        SumOutputPoint(slot, ch, i, output.eqBypassed);
        CompleteOutputPoint(slot, ch, i, view, output.polarityFlag);
        if (sink) sink(i);
    }
    return result;
}
