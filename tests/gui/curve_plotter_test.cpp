// The curve plotter that the sweeps and repaints draw through: made once before the run, it still
// draws each point from the value stored for it when the point is plotted.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "app/state.h"
#include "graph/curve_stores.h"
#include "graph/qt/curve_plotter.h"
#include "graph/qt/graph_boxes.h"
#include "graph/qt/plotting.h"
#include "graph/response_grid.h"
#include "support/qt/graph_panel_fixture.h"
#include "ui/color.h"

namespace {

constexpr int16_t Out1 = 2, Out2 = 3;
constexpr uint32_t Out1Magnitude = RGB(255, 0, 255);

std::vector<int> RowsOf(const PictureBox& box, int x, uint32_t c)
{
    std::vector<int> rows;
    for (int y = 0; y < box.Canvas().height(); ++y)
        if (box.PixelColor(x, y) == c) rows.push_back(y);
    return rows;
}

// Whether column x of the box shows colour c at row y and nowhere farther than a pixel from it.
bool DrawnAt(const PictureBox& box, int x, uint32_t c, int y)
{
    const std::vector<int> rows = RowsOf(box, x, c);
    if (rows.empty()) return false;
    return rows.front() >= y - 1 && rows.back() <= y + 1 && (rows.front() == y || rows.back() == y);
}

TEST_F(GraphPanelTest, APlotterDrawsEachPointFromTheSumsStoredWhenItIsPlotted)
{
    PrepareGraph(Out1, CurveView::Magnitude);
    OutputViewMode[Out1 - 2] = 1;  // "Out + InputA"
    const CurvePlotter curve = CurvePlotter::Magnitude(Out1);
    // As a sweep does: point k is stored, then drawn. The level and In A's sum are read live too.
    DeviceRecords[0].ChannelGainDb[0] = 0;
    for (int16_t k = 0; k < ResponseGridPoints; ++k) {
        ChannelSumDb[0][Out1][k] = k >= 300 ? 10 : 0;
        ChannelSumDb[0][0][k] = k >= 450 ? -20 : 0;
        curve.Plot(k);
    }
    const PictureBox& box = panel->Picture1[Out1];
    EXPECT_TRUE(DrawnAt(box, 100, Out1Magnitude, 95));   // 0 dB
    EXPECT_TRUE(DrawnAt(box, 400, Out1Magnitude, 64));   // +10 dB
    EXPECT_TRUE(DrawnAt(box, 500, Out1Magnitude, 127));  // +10 - 20 dB
}

TEST_F(GraphPanelTest, PhaseAndOverlayPlottersReadTheirOwnStoresAndColours)
{
    ShowPhase(Out2);
    PrepareGraph(Out2, CurveView::Phase);
    const CurvePlotter phase = CurvePlotter::Phase(Out2);
    const CurvePlotter overlay = CurvePlotter::Overlay(Out1, Out2);
    ChannelSumPhase[0][Out2].fill(90);
    ChannelSumDb[0][Out1].fill(-10);
    for (int16_t k = 0; k < ResponseGridPoints; ++k) overlay.Plot(k);
    for (int16_t k = 0; k < ResponseGridPoints; ++k) phase.Plot(k);
    const PictureBox& box = panel->Picture1[Out2];
    EXPECT_EQ(RowsOf(box, 300, RGB(192, 0, 0)), std::vector<int>{48});    // Out2's phase colour
    EXPECT_EQ(RowsOf(box, 300, RGB(255, 0, 255)), std::vector<int>{127});  // Out1's overlay colour
    EXPECT_EQ(box.DrawWidth(), 1);  // neither sets a width
}

TEST_F(GraphPanelTest, APlotterWithoutAGraphOrWhileNoPlotIsOneDrawsNothing)
{
    const QImage before = panel->Picture1[Out1].Canvas();
    CurrentSlot = 4;  // no window in that slot
    const CurvePlotter elsewhere = CurvePlotter::Magnitude(Out1);
    CurrentSlot = 0;
    const CurvePlotter outOfRange = CurvePlotter::Overlay(Out1, 1);  // an input graph
    const CurvePlotter held = CurvePlotter::Magnitude(Out1);
    NoPlot = 1;
    for (int16_t k = 0; k < ResponseGridPoints; ++k) {
        elsewhere.Plot(k);
        outOfRange.Plot(k);
        held.Plot(k);
    }
    held.Plot(-1);
    held.Plot(ResponseGridPoints);
    EXPECT_EQ(panel->Picture1[Out1].Canvas(), before);
    EXPECT_EQ(panel->Picture1[1].Canvas(), before);
}

}  // namespace
