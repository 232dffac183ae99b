/*
 * Computes one graphic-EQ band's magnitude over the response grid and stores it for the slot. At
 * each point it re-sums the band's input, then hands the point to the sink.
 */
#include "graph/geq_curve.h"

#include "app/state.h"
#include "graph/channel_sums.h"
#include "graph/curve_stores.h"
#include "graph/response_grid.h"

double GraphicEqBandDb(double gainDb, double fc, double q, double f)
{
    // At f = fc, t is 0 and the full gain results. With q 2.2 and f = 2fc, t = -1.5 and the band
    // gives gainDb / 11.89.
    const double t = fc / f - f / fc;
    return gainDb / (1 + q * q * (t * t));
}

CurveSweepResult ComputeGraphicEqCurve(int16_t slot, int16_t band, const GeqBandInputs& inputs,
                                       const CurvePointSink& sink)
{
    CurveSweepResult result;
    if (slot < 0 || slot >= SlotCount || band < 0 || band >= GeqBandCount) return result;
    const int16_t input = GeqBandInput(band);
    result.channel = input;

    const GridFrequencies& grid = ResponseGridFrequencies();
    auto& curve = GeqBandDb[slot][band];
    for (int16_t i = 0; i < ResponseGridPoints; ++i) {
        const double f = grid[i];
        if (inputs.eqBypassed == 1) {
            curve[i] = 0;
        } else {
            StoreCurveValue(curve[i], GraphicEqBandDb(inputs.gainDb, inputs.freqHz, inputs.q, f), result);
        }
        // The input sum reads all 28 bands of the slot, so the other bands' curves as last stored
        // count as well.
        SumInputPoint(slot, input, i, inputs.eqBypassed);
        if (sink) sink(i);
    }
    return result;
}
