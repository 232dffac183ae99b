/*
 * Looks up a channel's gain and stored magnitude sum, plus those of input A or B when an output's
 * view mode is 1 or 2.
 */
#include "graph/plot_scale.h"

#include "app/state.h"
#include "graph/curve_stores.h"

PlotLevels PlotLevelsOf(int16_t slot, int16_t unit, int16_t ch)
{
    // The slot, unit and ch index the arrays unchecked, so the caller keeps them in range.
    const auto& gains = DeviceRecords[unit].ChannelGainDb;
    PlotLevels levels;
    levels.ownGainDb = gains[ch];
    // A pointer into the live store, so Level shows whatever the sweeps store afterwards.
    levels.ownSums = ChannelSumDb[slot][ch].data();
    if (ch >= 2) {
        const int16_t mode = OutputViewMode[ch - 2];
        if (mode == 1 || mode == 2) {
            // Mode 1 selects input 0 and mode 2 selects input 1.
            const int16_t input = static_cast<int16_t>(mode - 1);
            levels.inputGainDb = gains[input];
            levels.inputSums = ChannelSumDb[slot][input].data();
        }
    }
    return levels;
}

double PlotLevelDb(int16_t slot, int16_t unit, int16_t ch, int16_t k)
{
    return PlotLevelsOf(slot, unit, ch).Level(k);
}
