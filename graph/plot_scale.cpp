#include "graph/plot_scale.h"

#include <cmath>

#include "app/graph_geometry.h"
#include "app/state.h"
#include "graph/curve_stores.h"

double MagnitudePlotY(double levelDb) { return PlotZeroDbY - PlotPxPerDb * levelDb; }

double PhasePlotY(double degrees) { return PlotZeroDbY - PhasePxPerDegree * degrees; }

namespace {

double OwnLevelDb(int16_t slot, int16_t unit, int16_t ch, int16_t k)
{
    return DeviceRecords[unit].ChannelGainDb[ch] + ChannelSumDb[slot][ch][k];
}

}  // namespace

double PlotLevelDb(int16_t slot, int16_t unit, int16_t ch, int16_t k)
{
    double level = OwnLevelDb(slot, unit, ch, k);
    if (ch >= 2) {
        const int16_t mode = OutputViewMode[ch - 2];
        if (mode == 1) level += OwnLevelDb(slot, unit, 0, k);
        if (mode == 2) level += OwnLevelDb(slot, unit, 1, k);
    }
    return level;
}

std::optional<int> PlotPixel(double coordinate)
{
    if (!std::isfinite(coordinate)) return std::nullopt;
    const double held = std::fmin(std::fmax(coordinate, -32768.0), 32767.0);
    return static_cast<int>(std::nearbyint(held));
}
