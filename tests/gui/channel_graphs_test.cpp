// The channel graphs: background pictures, curves drawn from the stored sums at their rows, in
// their colours and widths, overlays under the graph's own curve, NoPlot, and damaged values.
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "app/state.h"
#include "graph/curve_stores.h"
#include "graph/qt/plotting.h"
#include "support/qt/graph_panel_fixture.h"
#include "ui/color.h"

namespace {

// The colours the assertions look for: the background field, the grid lines, Out1's curve, and
// Out2's curve when drawn as an overlay.
constexpr uint32_t Field = RGB(63, 72, 77);
constexpr uint32_t GridLine = RGB(172, 177, 181);
constexpr uint32_t Out1Magnitude = RGB(255, 0, 255);
constexpr uint32_t Out2Overlay = RGB(192, 0, 0);
// Channels 0 and 1 are the inputs and 2 to 4 are outputs; OutputViewMode is indexed by channel
// minus 2.
constexpr int Out1 = 2, Out2 = 3, Out3 = 4;
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Packs the pixel's colour so it can be compared with the RGB constants above.
uint32_t ImagePixel(const QImage& image, int x, int y) { return FromQColor(image.pixelColor(x, y)); }

// Rows of column x of graph ch's canvas that hold colour c.
std::vector<int> RowsOf(const PictureBox& box, int x, uint32_t c)
{
    // Scans the whole column from the top, so the rows come out in ascending order; the vector is
    // empty when the colour is absent.
    std::vector<int> rows;
    for (int y = 0; y < box.Canvas().height(); ++y)
        if (box.PixelColor(x, y) == c) rows.push_back(y);
    return rows;
}

// The x positions of the 28 vertical grid lines of a 576-pixel-wide background, the first and last
// on its edges.
const std::vector<int> FrequencyColumns = {0,   34,  58,  76,  91,  104, 115, 125, 134, 192,
                                           225, 249, 268, 283, 296, 307, 317, 326, 383, 417,
                                           441, 460, 475, 488, 499, 509, 517, 575};

// Row 10 and column 5 cross no grid line, so along each of them a pixel must be grid colour
// exactly where a line crosses it and field colour everywhere else.
void ExpectGrid(const QImage& image, const std::vector<int>& gridRows)
{
    ASSERT_EQ(image.size(), QSize(576, 192));
    const std::set<int> columns(FrequencyColumns.begin(), FrequencyColumns.end());
    const std::set<int> rows(gridRows.begin(), gridRows.end());
    for (int x = 0; x < 576; ++x) {
        const int y = 10;  // no grid row
        EXPECT_EQ(ImagePixel(image, x, y), columns.count(x) ? GridLine : Field) << "column " << x;
    }
    for (int y = 0; y < 192; ++y) {
        const int x = 5;  // no grid column
        EXPECT_EQ(ImagePixel(image, x, y), rows.count(y) ? GridLine : Field) << "row " << y;
    }
}

// 8640 by 2880 twips on 576 by 192 pixels gives 15 twips per pixel both ways; the magnitude grid
// has 7 rows and the phase grid 9.
TEST(GraphBackgrounds, MagnitudeAndPhaseGridsAndThePaintSize)
{
    const FrmImageWindow& images = FrmImage();
    EXPECT_EQ(BackgroundWidthTwips, 8640);
    EXPECT_EQ(BackgroundHeightTwips, 2880);
    ExpectGrid(images.MagnitudeBackground, {0, 32, 64, 95, 127, 159, 191});
    ExpectGrid(images.PhaseBackground, {0, 24, 48, 72, 95, 119, 143, 167, 191});
}

// ------------------------------------------------------------------ curves of the stored sums

TEST_F(GraphPanelTest, AFlatOutputAtZeroDbIsDrawnAtRow95InItsColourTwoPixelsWide)
{
    // The fixture's default state is flat at 0 dB, which maps to row 95; a width of 2 puts two
    // rows of curve colour in each column, one of them 95.
    DrawChannelResponse(Out1);
    const PictureBox& box = panel->Picture1[Out1];
    for (int x : {0, 1, 100, 326, 574}) {
        const std::vector<int> rows = RowsOf(box, x, Out1Magnitude);
        ASSERT_EQ(rows.size(), 2u) << "column " << x;
        EXPECT_TRUE(rows[0] == 95 || rows[1] == 95) << "column " << x;
    }
    EXPECT_EQ(box.DrawWidth(), 2);
    EXPECT_EQ(box.ForeColor(), Out1Magnitude);
    // At row 64 the curve is elsewhere, so the background grid still shows through.
    EXPECT_EQ(Pixel(Out1, 300, 64), GridLine);  // the +10 dB line of the background
    // The last column lies outside the painted background and shows the box's back colour.
    EXPECT_EQ(Pixel(Out1, 576, 10), FromQColor(ToQColor(box.BackColor())));
}

TEST_F(GraphPanelTest, ALevelAndTheStoredSumMoveTheCurve)
{
    // Rows follow 95.4 - 3.1833 x dB. A gain of -12 gives 95.4 + 38.2 = 133.6, drawn at 134;
    // adding the sum of 5 at point 400 gives -7 dB.
    DeviceRecords[0].ChannelGainDb[Out1] = -12;
    ChannelSumDb[0][Out1][400] = 5;  // one point at -7 dB
    DrawChannelResponse(Out1);
    EXPECT_EQ(Pixel(Out1, 200, 134), Out1Magnitude);  // -12 dB
    EXPECT_NE(Pixel(Out1, 200, 95), Out1Magnitude);
    EXPECT_EQ(Pixel(Out1, 400, 118), Out1Magnitude);  // -7 dB: 95.4 + 22.28
}

TEST_F(GraphPanelTest, OutPlusInputAShowsTheOutputInSeriesWithTheInput)
{
    // With input A at +3 dB and Out1's sum of 12 at point 326, view mode 1 gives 15 dB there: 95.4
    // - 47.75 = 47.65, row 48. Elsewhere 3 dB gives 85.85, row 86.
    DeviceRecords[0].ChannelGainDb[0] = 3;
    ChannelSumDb[0][0][326] = 12;
    OutputViewMode[Out1 - 2] = 1;
    DrawChannelResponse(Out1);
    EXPECT_EQ(Pixel(Out1, 326, 48), Out1Magnitude);  // +15 dB
    EXPECT_EQ(Pixel(Out1, 100, 86), Out1Magnitude);  // +3 dB elsewhere
}

TEST_F(GraphPanelTest, AViewModeOutsideItsRangeDrawsTheOutputAlone)
{
    DeviceRecords[0].ChannelGainDb[0] = 10;
    // Mode 9 is out of range, so input A's +10 dB (row 64) is not added and the curve stays at row
    // 95.
    OutputViewMode[Out1 - 2] = 9;
    DrawChannelResponse(Out1);
    EXPECT_EQ(Pixel(Out1, 100, 95), Out1Magnitude);
    EXPECT_NE(Pixel(Out1, 100, 64), Out1Magnitude);
}

TEST_F(GraphPanelTest, PhaseViewShowsTheStoredPhaseOnThePhaseGridOnePixelWide)
{
    // Phase rows follow 95.4 + 0.5306 x degrees: -90 degrees gives 143.15, so the curve lands on
    // row 143, one pixel wide.
    ShowPhase(Out1);
    ChannelSumPhase[0][Out1].fill(-90);
    // In magnitude view Out2's +10 dB overlay would appear at row 64; the phase view draws no
    // overlays at all.
    OverlayMatrix[Out2 * 8 + Out1] = 1;  // no overlays in phase view
    DeviceRecords[0].ChannelGainDb[Out2] = 10;
    DrawChannelResponse(Out1);
    const PictureBox& box = panel->Picture1[Out1];
    EXPECT_EQ(RowsOf(box, 200, Out1Magnitude), std::vector<int>{143});
    EXPECT_EQ(Pixel(Out1, 5, 24), GridLine);  // a 45-degree line
    EXPECT_TRUE(RowsOf(box, 200, Out2Overlay).empty());
    EXPECT_EQ(box.DrawWidth(), 1);  // the phase plotter sets no width
}

TEST_F(GraphPanelTest, InputPhaseViewIsFlatAtZeroDegreesInTheInputsPhaseColour)
{
    ShowPhase(1);
    DrawChannelResponse(1);
    // Input 1's phase is flat at 0 degrees, so the curve sits on row 95 in blue.
    EXPECT_EQ(RowsOf(panel->Picture1[1], 300, RGB(0, 0, 255)), std::vector<int>{95});
}

TEST_F(GraphPanelTest, OverlaysAreDrawnBeforeTheGraphsOwnCurveInTheirOwnViewMode)
{
    // The diagonal entry, Out1 on itself, is skipped. Out3 at -10 dB gives 95.4 + 31.8 = 127.2, so
    // its cyan overlay lands on row 127.
    OverlayMatrix[Out2 * 8 + Out1] = 1;
    OverlayMatrix[Out3 * 8 + Out1] = 1;
    OverlayMatrix[Out1 * 8 + Out1] = 1;  // never drawn
    DeviceRecords[0].ChannelGainDb[Out3] = -10;
    // Out2 shows "Out + InputB": its overlay on Out1 includes In B's +10 dB.
    DeviceRecords[0].ChannelGainDb[1] = 10;
    // Mode 2 adds input B, so Out2's flat 0 dB becomes +10 dB: 95.4 - 31.8 = 63.6, row 64.
    OutputViewMode[Out2 - 2] = 2;
    DrawChannelResponse(Out1);

    EXPECT_EQ(Pixel(Out1, 200, 95), Out1Magnitude);  // own curve on top
    EXPECT_EQ(Pixel(Out1, 200, 64), Out2Overlay);
    EXPECT_EQ(Pixel(Out1, 200, 127), RGB(0, 192, 192));
}

TEST_F(GraphPanelTest, OverlaysUnderTheOwnCurveWhereTheyMeet)
{
    OverlayMatrix[Out2 * 8 + Out1] = 1;
    // Both curves sit at 0 dB, and the own curve, drawn last, covers every overlay pixel in column
    // 200.
    DrawChannelResponse(Out1);  // both flat at 0 dB
    EXPECT_TRUE(RowsOf(panel->Picture1[Out1], 200, Out2Overlay).empty());
    EXPECT_FALSE(RowsOf(panel->Picture1[Out1], 200, Out1Magnitude).empty());
}

TEST_F(GraphPanelTest, OverlaysAreOnePixelWideUntilTheGraphsFirstMagnitudePoint)
{
    // On the first draw the overlay is drawn before the own curve sets a width of 2, so it is one
    // row. On the second draw the box still holds width 2 from the first, so the overlay is two
    // rows.
    OverlayMatrix[Out2 * 8 + Out1] = 1;
    DeviceRecords[0].ChannelGainDb[Out2] = 10;
    DrawChannelResponse(Out1);
    EXPECT_EQ(RowsOf(panel->Picture1[Out1], 200, Out2Overlay), std::vector<int>{64});
    DrawChannelResponse(Out1);
    EXPECT_EQ(RowsOf(panel->Picture1[Out1], 200, Out2Overlay).size(), 2u);
}

TEST_F(GraphPanelTest, InputGraphsNeverShowOverlays)
{
    // The matrix asks for overlays on both inputs, but input graphs draw none.
    OverlayMatrix[Out2 * 8 + 0] = 1;
    OverlayMatrix[Out2 * 8 + 1] = 1;
    DeviceRecords[0].ChannelGainDb[Out2] = 10;
    for (int ch : {0, 1}) {
        DrawChannelResponse(ch);
        EXPECT_TRUE(RowsOf(panel->Picture1[ch], 200, Out2Overlay).empty()) << ch;
    }
}

TEST_F(GraphPanelTest, WhileNoPlotIsOneOnlyTheBackgroundIsLeft)
{
    // A first draw leaves a curve on the canvas and a black pen; with NoPlot set, both the redraw
    // and the PEQ draw must leave exactly the background and keep the pen unchanged.
    DeviceRecords[0].ChannelGainDb[Out1] = 5;
    OverlayMatrix[Out2 * 8 + Out1] = 1;
    DrawChannelResponse(Out1);  // a curve to be erased
    panel->Picture1[Out1].SetForeColor(vbBlack);

    NoPlot = 1;
    DrawChannelResponse(Out1);
    DeviceRecords[0].PeqBypass[0] = 0;
    DeviceRecords[0].PeqGainDb[0] = 12;
    DeviceRecords[0].PeqFreqHz[0] = 1000;
    DeviceRecords[0].PeqBandwidth[0] = 1;
    DrawPeqCurve(0);

    const QImage& background = FrmImage().MagnitudeBackground;
    const PictureBox& box = panel->Picture1[Out1];
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 576; ++x)
            ASSERT_EQ(box.PixelColor(x, y), ImagePixel(background, x, y)) << x << ", " << y;
    EXPECT_EQ(box.ForeColor(), vbBlack);  // no pen change either
    EXPECT_GT(ChannelSumDb[0][Out1][326], 11.9);  // the sweep still computed
}

// ------------------------------------------------------------------ curve procedures

TEST_F(GraphPanelTest, APeakingSectionIsComputedAndDrawnOverTheOverlays)
{
    // The PEQ peak of +12 dB at 1000 Hz reaches 12 at point 326: 95.4 - 3.1833 x 12 = 57.2, row
    // 57. Out2's overlay at -20 dB gives 159.07, row 159.
    DeviceRecords[0].PeqGainDb[0] = 12;
    DeviceRecords[0].PeqFreqHz[0] = 1000;
    DeviceRecords[0].PeqBandwidth[0] = 1;
    panel->Slider2[0].SetValue(0);  // +12 dB
    OverlayMatrix[Out2 * 8 + Out1] = 1;
    DeviceRecords[0].ChannelGainDb[Out2] = -20;
    DrawPeqCurve(0);

    EXPECT_NEAR(ChannelSumDb[0][Out1][326], 12, 0.01);
    EXPECT_EQ(Pixel(Out1, 326, 57), Out1Magnitude);  // 95.4 - 3.1833 x 12.0
    EXPECT_EQ(Pixel(Out1, 20, 95), Out1Magnitude);
    EXPECT_EQ(Pixel(Out1, 200, 159), Out2Overlay);   // -20 dB
}

TEST_F(GraphPanelTest, ACrossoverFilterInPhaseViewDrawsTheWrappedPhaseWithoutOverlays)
{
    // Traced: -43.353 degrees gives 95.4 + 0.5306 x 43.353 = 118.4, row 118; -136.491 degrees
    // gives 167.8, row 168. Row 24 of column 5 is a phase-grid line.
    DeviceRecords[0].XoverFreqHz[1] = 1000;  // Out1 low-pass
    DeviceRecords[0].XoverSlope[1] = 2;      // "Buttw -12dB"
    OverlayMatrix[Out2 * 8 + Out1] = 1;
    ShowPhase(Out1);
    DrawCrossoverCurve(1);

    EXPECT_NEAR(ChannelSumPhase[0][Out1][268], -43.353, 0.001);
    EXPECT_EQ(Pixel(Out1, 268, 118), Out1Magnitude);  // 95.4 + 0.5306 x 43.353 = 118.4
    EXPECT_EQ(Pixel(Out1, 383, 168), Out1Magnitude);  // -136.491: 167.8
    EXPECT_EQ(Pixel(Out1, 5, 24), GridLine);
}

TEST_F(GraphPanelTest, AGraphicEqBandRedrawAlwaysDrawsAMagnitudeGraph)
{
    // Channel 0 is switched to phase view first, yet the graphic-EQ redraw uses the magnitude
    // grid: row 32 is the +20 dB line (95.4 - 63.67 = 31.7). The 12 dB peak lands on row 57 and
    // column 50 stays at 0 dB.
    ShowPhase(0);
    DeviceRecords[0].GeqGainDb[17] = 12;  // 1 kHz band of In A
    DeviceRecords[0].GeqFreqHz[17] = 1000;
    DeviceRecords[0].GeqQ[17] = 2.2;
    DrawGraphicEqCurve(17);

    EXPECT_EQ(Pixel(0, 5, 32), GridLine);  // magnitude grid: +20 dB line
    EXPECT_EQ(Pixel(0, 326, 57), RGB(255, 0, 0));
    EXPECT_EQ(Pixel(0, 50, 95), RGB(255, 0, 0));
}

TEST_F(GraphPanelTest, ANumberOutsideItsRangeDrawsNothing)
{
    // The canvas after a normal draw is the reference; every call below uses a number outside its
    // range and must leave the canvas identical pixel for pixel.
    DrawChannelResponse(Out1);
    const QImage before = panel->Picture1[Out1].Canvas();
    for (int16_t n : {int16_t{-1}, int16_t{18}, int16_t{32767}}) {
        DrawPeqCurve(n);
        DrawCrossoverCurve(n < 18 ? int16_t(12) : n);
        DrawGraphicEqCurve(n < 18 ? int16_t(56) : n);
        DrawChannelResponse(n < 18 ? int16_t(8) : n);
        PlotMagnitudePoint(0, n);
        PlotOverlayPoint(0, n, Out1);
        PlotMagnitudePoint(n < 18 ? int16_t(576) : n, Out1);
    }
    EXPECT_EQ(panel->Picture1[Out1].Canvas(), before);
}

// ------------------------------------------------------------------ damaged values

TEST_F(GraphPanelTest, UndefinedPointsBreakTheCurveAndTheNextPointStartsANewSegment)
{
    // Points 200 to 209 are undefined, and only columns 202 to 207 are checked, because the
    // columns at the break's edges may still be touched by the neighbouring segments. The infinite
    // points 0 to 3 mean the curve first starts at point 4.
    for (int k = 200; k < 210; ++k) ChannelSumDb[0][Out1][k] = NaN;
    for (int k = 0; k < 4; ++k) ChannelSumDb[0][Out1][k] = std::numeric_limits<double>::infinity();
    DrawChannelResponse(Out1);
    const PictureBox& box = panel->Picture1[Out1];
    for (int x = 202; x <= 207; ++x) EXPECT_TRUE(RowsOf(box, x, Out1Magnitude).empty()) << x;
    for (int x : {5, 190, 220, 500}) EXPECT_FALSE(RowsOf(box, x, Out1Magnitude).empty()) << x;
    // No segment from the start position at -10 into the box: the curve begins at point 4.
    for (int x = 0; x <= 2; ++x) EXPECT_TRUE(RowsOf(box, x, Out1Magnitude).empty()) << x;
}

TEST_F(GraphPanelTest, WildLevelsAreHeldToADrawablePixel)
{
    // Gains of ±1e300 must not fail to draw: each point is held to a pixel far outside the box, so
    // column 100 shows no curve.
    DeviceRecords[0].ChannelGainDb[Out1] = 1e300;
    DrawChannelResponse(Out1);
    DeviceRecords[0].ChannelGainDb[Out1] = -1e300;
    DrawChannelResponse(Out1);
    // Everything lies far outside the box: only the segments in from (-10, 95) show, at x = 0.
    EXPECT_TRUE(RowsOf(panel->Picture1[Out1], 100, Out1Magnitude).empty());
}

TEST_F(GraphPanelTest, DamagedFrequencyQAndCodesFromTheUnitDrawADefinedCurve)
{
    // Zero frequencies, Q and bandwidth, slope code 77 and PEQ type -5 are fed in; after the
    // draws, every one of the 576 points of the four sums checked below must still be finite.
    DeviceRecords[0].XoverFreqHz[0] = 0;
    DeviceRecords[0].XoverSlope[0] = 77;
    DeviceRecords[0].PeqFreqHz[3] = 0;
    DeviceRecords[0].PeqBandwidth[3] = 0;
    DeviceRecords[0].PeqGainDb[3] = 6;
    PeqTypes[ChannelUnitIndex(3, 0)] = -5;
    DeviceRecords[0].GeqFreqHz[30] = 0;
    DeviceRecords[0].GeqQ[30] = 0;
    DeviceRecords[0].GeqGainDb[30] = 6;

    DrawCrossoverCurve(0);
    DrawPeqCurve(3);
    ShowPhase(Out2);
    DrawPeqCurve(3);
    DrawGraphicEqCurve(30);
    for (int k = 0; k < 576; ++k) {
        ASSERT_TRUE(std::isfinite(ChannelSumDb[0][Out1][k])) << k;
        ASSERT_TRUE(std::isfinite(ChannelSumDb[0][Out2][k])) << k;
        ASSERT_TRUE(std::isfinite(ChannelSumPhase[0][Out2][k])) << k;
        ASSERT_TRUE(std::isfinite(ChannelSumDb[0][1][k])) << k;
    }
}

}  // namespace
