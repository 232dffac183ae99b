// Where the channel graphs put a level or a phase, the level a magnitude point shows, and the
// pixel conversion of wild coordinates.
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "app/graph_geometry.h"
#include "app/state.h"
#include "graph/curve_stores.h"
#include "graph/plot_scale.h"
#include "support/curve_model.h"

namespace {

int MagnitudeRow(double db) { return *PlotPixel(MagnitudePlotY(db)); }
int PhaseRow(double degrees) { return *PlotPixel(PhasePlotY(degrees)); }

struct RowCase {
    double value;
    int row;
};

TEST_F(CurveModelTest, MagnitudeRowsAtScaleOne)
{
    for (RowCase c :
         {RowCase{0, 95}, {10, 64}, {-10, 127}, {30, 0}, {-30, 191}, {6, 76}, {-12, 134}, {-40, 223}})
        EXPECT_EQ(MagnitudeRow(c.value), c.row) << c.value << " dB";
    EXPECT_NEAR(MagnitudePlotY(30), -0.1, 1e-9);  // +30 dB lies a tenth above the top row
}

TEST_F(CurveModelTest, PhaseRowsAtScaleOne)
{
    for (RowCase c : {RowCase{0, 95}, {90, 48}, {-90, 143}, {180, 0}, {-180, 191}})
        EXPECT_EQ(PhaseRow(c.value), c.row) << c.value << " degrees";
}

TEST_F(CurveModelTest, AtScalePointEightTheDbScaleStretchesButThePhaseScaleDoesNot)
{
    ComputeGraphGeometry(0.8);
    EXPECT_EQ(MagnitudeRow(0), 119);
    EXPECT_EQ(MagnitudeRow(30), 0);
    EXPECT_EQ(MagnitudeRow(-30), 239);
    EXPECT_EQ(PhaseRow(180), 24);
    EXPECT_EQ(PhaseRow(-180), 215);
}

TEST_F(CurveModelTest, ALevelIsTheChannelGainPlusItsSumAndTheViewModesAddAnInput)
{
    const int16_t slot = 2, unit = 5, k = 100;
    DeviceRecords[unit].ChannelGainDb = {3, -6, 0, -2, 0, 0, 0, 0};
    ChannelSumDb[slot][0][k] = 12;  // In A: +3 dB level and a +12 dB band
    ChannelSumDb[slot][1][k] = 1;
    ChannelSumDb[slot][2][k] = 0;   // Out1 flat at level 0
    ChannelSumDb[slot][3][k] = 4;

    EXPECT_DOUBLE_EQ(PlotLevelDb(slot, unit, 0, k), 15.0);
    EXPECT_DOUBLE_EQ(PlotLevelDb(slot, unit, 2, k), 0.0);
    OutputViewMode[0] = 1;  // "Out + InputA"
    EXPECT_DOUBLE_EQ(PlotLevelDb(slot, unit, 2, k), 15.0);
    EXPECT_EQ(MagnitudeRow(PlotLevelDb(slot, unit, 2, k)), 48);
    OutputViewMode[1] = 2;  // "Out2 + InputB"
    EXPECT_DOUBLE_EQ(PlotLevelDb(slot, unit, 3, k), -2 + 4 - 6 + 1);
    // The inputs ignore the view modes; they are read for outputs only.
    EXPECT_DOUBLE_EQ(PlotLevelDb(slot, unit, 1, k), -5.0);
}

TEST_F(CurveModelTest, AViewModeOutsideItsThreeValuesShowsTheOutputAlone)
{
    const int16_t slot = 0, unit = 0, k = 0;
    DeviceRecords[unit].ChannelGainDb[0] = 3;
    DeviceRecords[unit].ChannelGainDb[4] = -1;
    for (int16_t mode : {int16_t{3}, int16_t{-1}, int16_t{255}, int16_t{-32768}}) {
        OutputViewMode[2] = mode;
        EXPECT_DOUBLE_EQ(PlotLevelDb(slot, unit, 4, k), -1.0) << mode;
    }
}

TEST(PlotPixel, RoundsHalfToEvenHoldsWildCoordinatesAndRefusesUndefinedOnes)
{
    EXPECT_EQ(*PlotPixel(95.4), 95);
    EXPECT_EQ(*PlotPixel(94.5), 94);
    EXPECT_EQ(*PlotPixel(95.5), 96);
    EXPECT_EQ(*PlotPixel(-0.1), 0);
    EXPECT_EQ(*PlotPixel(1e300), 32767);
    EXPECT_EQ(*PlotPixel(-1e300), -32768);
    EXPECT_EQ(*PlotPixel(32767.4), 32767);
    EXPECT_FALSE(PlotPixel(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(PlotPixel(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(PlotPixel(-std::numeric_limits<double>::infinity()));
}

}  // namespace
