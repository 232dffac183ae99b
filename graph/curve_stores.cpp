/*
 * Defines the per-slot curve stores and the channel pens, all zero at start. The reset zeroes
 * every curve of every slot and lowers every pen.
 */
#include "graph/curve_stores.h"

SlotCurves<GeqBandCount> GeqBandDb{};
SlotCurves<PeqSectionCount> PeqSectionDb{};
SlotCurves<PeqSectionCount> PeqSectionPhase{};
SlotCurves<XoverFilterCount> XoverFilterDb{};
SlotCurves<XoverFilterCount> XoverFilterPhase{};
SlotCurves<ChannelCount> DelayPhase{};
SlotCurves<ChannelCount> ChannelSumDb{};
SlotCurves<ChannelCount> ChannelSumPhase{};
std::array<bool, ChannelCount> CurvePenLifted{};

namespace {

template <class Store>
void Clear(Store& store)
{
    // Walks the slots, then the curves within a slot, so one template clears a store of any curve
    // count.
    for (auto& slot : store) {
        for (auto& curve : slot) curve.fill(0.0);
    }
}

}  // namespace

void ResetCurveStores()
{
    Clear(GeqBandDb);
    Clear(PeqSectionDb);
    Clear(PeqSectionPhase);
    Clear(XoverFilterDb);
    Clear(XoverFilterPhase);
    Clear(DelayPhase);
    Clear(ChannelSumDb);
    Clear(ChannelSumPhase);
    CurvePenLifted.fill(false);
}
