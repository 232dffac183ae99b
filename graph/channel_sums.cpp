#include "graph/channel_sums.h"

#include "graph/curve_stores.h"
#include "graph/phase.h"

double DelayPhaseTerm(double f, int32_t delaySamples)
{
    return -(f * CurvePi * delaySamples / 24000) * DegPerRad;
}

void SumInputPoint(int16_t slot, int16_t input, int16_t point, int16_t eqBypassed)
{
    double sum = 0;
    if (eqBypassed == 0) {
        const auto& bands = GeqBandDb[slot];
        for (int b = 28 * input; b < 28 * input + 28; ++b) sum += bands[b][point];
    }
    ChannelSumDb[slot][input][point] = sum;
}

void SumOutputPoint(int16_t slot, int16_t ch, int16_t point, int16_t eqBypassed)
{
    const int s0 = 3 * (ch - 2);
    const int hp = 2 * (ch - 2);
    const int lp = hp + 1;
    const auto& secDb = PeqSectionDb[slot];
    const auto& secPhase = PeqSectionPhase[slot];
    const auto& xDb = XoverFilterDb[slot];
    const auto& xPhase = XoverFilterPhase[slot];
    const int i = point;

    double db;
    double phase;
    if (eqBypassed == 0) {
        db = secDb[s0][i] + secDb[s0 + 1][i] + secDb[s0 + 2][i] + xDb[hp][i] + xDb[lp][i];
        phase = secPhase[s0][i] + secPhase[s0 + 1][i] + secPhase[s0 + 2][i] + xPhase[hp][i] +
                xPhase[lp][i] + DelayPhase[slot][ch][i];
    } else {
        db = xDb[hp][i] + xDb[lp][i];
        phase = xPhase[hp][i] + xPhase[lp][i] + DelayPhase[slot][ch][i];
    }
    ChannelSumDb[slot][ch][i] = db;
    ChannelSumPhase[slot][ch][i] = phase;
}

void CompleteOutputPoint(int16_t slot, int16_t ch, int16_t point, CurveView view, double polarityFlag)
{
    if (view == CurveView::Magnitude) return;
    double& phase = ChannelSumPhase[slot][ch][point];
    if (ch > 1 && polarityFlag == 1.0) phase -= 180;
    WrapPhase(phase);
}
