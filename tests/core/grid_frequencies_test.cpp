// The table of grid frequencies the sweeps read: the same numbers as the per-point formula, on
// whatever geometry is current when a sweep starts.
#include <cstdint>

#include <gtest/gtest.h>

#include "app/graph_geometry.h"
#include "graph/channel_sums.h"
#include "graph/curve_stores.h"
#include "graph/geq_curve.h"
#include "graph/peq_curve.h"
#include "graph/response_grid.h"
#include "graph/xover_curve.h"
#include "support/curve_model.h"

namespace {

// Every entry equals ResponseGridFrequency(i) exactly (all are positive and finite, so == is a
// comparison of the bits).
void ExpectTableMatchesFormula()
{
    const GridFrequencies& grid = ResponseGridFrequencies();
    for (int16_t i = 0; i < ResponseGridPoints; ++i)
        ASSERT_EQ(grid[i], ResponseGridFrequency(i)) << "point " << i << " at " << PlotPxPerDecade;
}

TEST_F(CurveModelTest, GridTableIsTheFormulaOnEveryGeometry)
{
    for (double scale : {1.0, 0.8, 1.25, 96.0 / 144.0, 96.0 / 72.0, 1.0}) {
        ComputeGraphGeometry(scale);
        ExpectTableMatchesFormula();
    }
    // A points-per-decade set without the geometry routine is followed too.
    PlotPxPerDecade = 100;
    ExpectTableMatchesFormula();
    EXPECT_EQ(ResponseGridFrequencies()[100], 200.0);
}

// The delay term holds f exactly as the sweep used it, so it shows which frequencies it read.
TEST_F(CurveModelTest, SweepsReadTheGridOfTheGeometryCurrentWhenTheyStart)
{
    OutputChannelState out;
    out.delaySamples = 48;
    PeqSectionInputs section;
    section.freqHz = 1000;
    section.bandwidth = 1;
    ComputePeqCurve(0, 3, section, out, CurveView::Magnitude);  // table made at scale 1
    ComputeGraphGeometry(0.8);
    ComputePeqCurve(0, 3, section, out, CurveView::Magnitude);
    for (int16_t i = 0; i < ResponseGridPoints; ++i)
        ASSERT_EQ(DelayPhase[0][3][i], DelayPhaseTerm(ResponseGridFrequency(i), 48)) << i;
    // Filter 1 is a low-pass; code 2 "Buttw -12dB".
    ComputeCrossoverCurve(0, 1, {1000, 2}, out, CurveView::Magnitude);
    for (int16_t i = 0; i < ResponseGridPoints; i += 25)
        ASSERT_EQ(XoverFilterDb[0][1][i], ButterworthDb(2, true, 1000, ResponseGridFrequency(i))) << i;
    ComputeGraphicEqCurve(0, 0, {12, 1000, 2.2, 0});
    for (int16_t i = 0; i < ResponseGridPoints; i += 25)
        ASSERT_EQ(GeqBandDb[0][0][i], GraphicEqBandDb(12, 1000, 2.2, ResponseGridFrequency(i))) << i;
}

}  // namespace
