/*
 * Sums one input's 28 graphic-EQ band curves into its channel sum at one grid point, or stores 0.
 */
#include "graph/channel_sums.h"

#include "graph/curve_stores.h"

void SumInputPoint(int16_t slot, int16_t input, int16_t point, int16_t eqBypassed)
{
    double sum = 0;
    if (eqBypassed == 0) {
        const auto& bands = GeqBandDb[slot];
        for (int b = 28 * input; b < 28 * input + 28; ++b) sum += bands[b][point];
    }
    ChannelSumDb[slot][input][point] = sum;
}

