// The limiter and compressor displays: their texts, the limiter's two line controls and the
// compressor curve drawn into its box.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "app/state.h"
#include "graph/qt/dynamics.h"
#include "support/qt/graph_panel_fixture.h"
#include "ui/color.h"

namespace {

// Channel indices; outputs are 2 to 7, and -1, 0, 1 and 8 have no limiter.
constexpr int Out1 = 2, Out6 = 7;

// code is the threshold 0..200 in steps of 0.2 dB, 120 being 0 dBu; the texts are what each unit
// shows.
struct LimiterCase {
    int code;
    const char* dbuText;
    const char* voltText;
    float x, y;  // threshold point, twips
};

class LimiterDisplay : public GraphPanelTest {
protected:
    // The slider holds 200 minus the code, so code 200 (+16 dBu) is slider 0; Check9 is the
    // bypass.
    void Show(int ch, int code, int16_t bypass = 0)
    {
        panel->Check9[ch].SetValue(bypass);
        panel->Slider4[ch].SetValue(200 - code);
        ShowLimiterThreshold(static_cast<int16_t>(ch));
    }
    // Line3 runs from below up to the threshold point and Line4 from there to the right edge.
    void ExpectLines(int ch, float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4)
    {
        const Line& below = panel->Line3[ch];
        const Line& above = panel->Line4[ch];
        EXPECT_EQ(below.X1(), x1);
        EXPECT_EQ(below.Y1(), y1);
        EXPECT_EQ(below.X2(), x2);
        EXPECT_EQ(below.Y2(), y2);
        EXPECT_EQ(above.X1(), x3);
        EXPECT_EQ(above.Y1(), y3);
        EXPECT_EQ(above.X2(), x4);
        EXPECT_EQ(above.Y2(), y4);
    }
};

TEST_F(LimiterDisplay, ThresholdTextsCaptionAndCurveInBothUnits)
{
    // The box spans -24 to +24 dBu over 3375 twips, 70.3125 twips a dB: +16 dBu gives x = 1687.5 +
    // 1125 = 2812.5 and y = 3375 - x = 562.5.
    for (LimiterCase c : {LimiterCase{200, "16", "4.887", 2812.5f, 562.5f}, {0, "-24", "0.048", 0, 3375},
                          {120, "0", "0.774", 1687.5f, 1687.5f}}) {
        for (int16_t unit : {int16_t{0}, int16_t{1}}) {
            DeviceRecords[0].LimiterUnit = unit;
            Show(Out6, c.code);
            // The box follows LimiterUnit; the caption always shows both units.
            EXPECT_EQ(panel->Text9[Out6].Text(), unit ? c.voltText : c.dbuText) << c.code;
            EXPECT_EQ(panel->LabelStrLim[Out6].Caption(),
                      std::string("Thr = ") + c.dbuText + " dBu  = " + c.voltText + " V");
            ExpectLines(Out6, 0, 3375, c.x, c.y, c.x, c.y, 3375, c.y);
        }
    }
}

TEST_F(LimiterDisplay, AFractionalThresholdUsesTheLocalesSeparatorAndSinglePrecision)
{
    // Selects the comma as decimal separator for shown and parsed texts.
    DecimalComma = 1;
    Show(Out1, 199);  // 15.8 dBu
    EXPECT_EQ(panel->Text9[Out1].Text(), "15,8");
    EXPECT_EQ(panel->LabelStrLim[Out1].Caption().substr(0, 16), "Thr = 15,8 dBu  ");
    // The expected value is computed in float, so any double step in the display would break
    // equality.
    EXPECT_EQ(panel->Line3[Out1].X2(), 1687.5f + 70.3125f * 15.8f);
}

TEST_F(LimiterDisplay, BypassedClearsTheCaptionKeepsTheBoxAndShowsTheDiagonal)
{
    Show(Out1, 150);
    const std::string text = panel->Text9[Out1].Text();
    // Bypassed, the lower line runs the whole diagonal and the upper one collapses onto its
    // top-right corner.
    Show(Out1, 10, 1);
    EXPECT_EQ(panel->LabelStrLim[Out1].Caption(), "");
    EXPECT_EQ(panel->Text9[Out1].Text(), text);
    ExpectLines(Out1, 0, 3375, 3375, 0, 3375, 0, 3375, 0);
}

TEST_F(LimiterDisplay, OnlyOutputsHaveALimiter)
{
    Show(Out1, 120);
    for (int16_t ch : {int16_t{-1}, int16_t{0}, int16_t{1}, int16_t{8}})
        EXPECT_NO_THROW(ShowLimiterThreshold(ch)) << ch;
    // Channel 2 is Out1: drawing its compressor must leave the limiter lines as code 120 set them.
    EXPECT_NO_THROW(DrawCompressorCurve(2));
    ExpectLines(Out1, 0, 3375, 1687.5f, 1687.5f, 1687.5f, 1687.5f, 3375, 1687.5f);
}

// ------------------------------------------------------------------ compressor

class CompressorDisplay : public GraphPanelTest {
protected:
    // Threshold code 0..200, ratio index 0..13, knee percent 0..100.
    void Draw(int ch, int thresholdCode, int ratioIndex, int knee, int16_t bypass = 0)
    {
        panel->Check9[ch].SetValue(bypass);
        // Each slider holds its maximum minus the value, as the limiter's does.
        panel->Slider400[ch].SetValue(200 - thresholdCode);
        panel->Slider401[ch].SetValue(13 - ratioIndex);
        panel->Slider402[ch].SetValue(100 - knee);
        DrawCompressorCurve(static_cast<int16_t>(ch));
    }

    // Distance in pixels from row y to the nearest white pixel of column x (999: none).
    int WhiteDistance(int ch, int x, int y) const
    {
        int best = 999;
        const PictureBox& box = panel->Picture2[ch];
        for (int row = 0; row < box.Canvas().height(); ++row)
            if (box.PixelColor(x, row) == vbWhite) best = std::min(best, std::abs(row - y));
        return best;
    }
};

// Column and row of a point in plot percent: 15 twips a pixel, 3375 twips across.
int Column(double percent) { return static_cast<int>(std::nearbyint(percent * 33.75 / 15)); }
// Percent runs up from the bottom; Row(50) = (3375 - 1687.5) / 15 = 112.5, which rounds to even,
// 112.
int Row(double percent) { return static_cast<int>(std::nearbyint((3375 - percent * 33.75) / 15)); }

TEST_F(CompressorDisplay, SoftKneeAtZeroDbuRatioFourKneeFifty)
{
    // Code 120 puts the threshold at 50 percent; above the knee the curve is 50 + (x - 50) / 4,
    // e.g. x = 90 gives 60, and at the threshold the knee sits 3.75 below the diagonal.
    Draw(0, 120, 6, 50);  // ratio 4
    EXPECT_EQ(panel->Text400[0].Text(), "0");
    EXPECT_EQ(panel->Text402[0].Text(), "50");
    const PictureBox& box = panel->Picture2[0];
    EXPECT_EQ(box.ForeColor(), vbWhite);
    EXPECT_EQ(box.DrawWidth(), 2);
    struct Point {
        double x, y;
    };
    for (Point p : {Point{20, 20}, {50, 46.25}, {70, 55}, {90, 60}, {99, 62.25}})
        EXPECT_LE(WhiteDistance(0, Column(p.x), Row(p.y)), 1) << p.x;
    EXPECT_GT(WhiteDistance(0, Column(90), Row(90)), 10);  // not on the unity line
}

TEST_F(CompressorDisplay, TheThresholdTextIsReadBackInTheLocale)
{
    DecimalComma = 1;
    // 0.2 dB above -24 is 0.2 / 48 of the width, 0.41667 percent; at x = 40 the curve is 0.41667 +
    // 39.583 / 4, about 10.31.
    Draw(1, 1, 6, 100);  // -23.8 dBu: xT = 0.4167, a straight line of slope 1 / 4
    EXPECT_EQ(panel->Text400[1].Text(), "-23,8");
    EXPECT_EQ(panel->Text402[1].Text(), "100");
    EXPECT_LE(WhiteDistance(1, Column(40), Row(40 - 0.75 * (40 - 0.41667))), 1);
}

TEST_F(CompressorDisplay, HighThresholdUnityRatioOrBypassGiveTheDiagonal)
{
    const std::string before = panel->Text400[0].Text();
    Draw(0, 50, 6, 30, 1);  // bypassed
    // The threshold text is left as it was, but the knee text still updates.
    EXPECT_EQ(panel->Text400[0].Text(), before);
    EXPECT_EQ(panel->Text402[0].Text(), "30");
    for (double x : {10.0, 50.0, 90.0}) EXPECT_LE(WhiteDistance(0, Column(x), Row(x)), 1) << "bypassed " << x;
    // +16 dBu whatever the ratio, or a ratio of 1:1 whatever the threshold.
    for (auto [code, ratio] : {std::pair{200, 6}, {200, 13}, {60, 0}}) {
        Draw(0, code, ratio, 100);
        for (double x : {10.0, 50.0, 90.0})
            EXPECT_LE(WhiteDistance(0, Column(x), Row(x)), 1) << code << " " << x;
    }
}

TEST_F(CompressorDisplay, KneeZeroAndBottomThresholdGiveStraightPieces)
{
    Draw(0, 120, 9, 0);  // ratio 8, no knee
    EXPECT_EQ(panel->Text402[0].Text(), "0");
    EXPECT_LE(WhiteDistance(0, Column(49), Row(49)), 1);
    // Ratio 8 with a hard corner at 50: at 90 the output is 50 + 40 / 8 = 55.
    EXPECT_LE(WhiteDistance(0, Column(90), Row(50 + 40 / 8.0)), 1);
    Draw(0, 0, 6, 100);  // -24 dBu
    // A -24 dBu threshold is the left edge, so ratio 4 gives x / 4: 80 maps to 20.
    EXPECT_LE(WhiteDistance(0, Column(80), Row(20)), 1);
}

TEST_F(CompressorDisplay, EachDrawStartsFromTheGridAndNoPlotDoesNotStopIt)
{
    // Ratio 20: at x = 90 the old curve sits near 52.
    Draw(0, 120, 13, 0);  // ratio 20: nearly flat above 0 dBu
    NoPlot = 1;
    // NoPlot does not hold the compressor back, and the box is cleared to the grid before the
    // unity line is drawn.
    Draw(0, 200, 0, 0);   // unity
    EXPECT_GT(WhiteDistance(0, Column(90), Row(50 + 40 / 20.0)), 5);  // the old curve is gone
    EXPECT_LE(WhiteDistance(0, Column(90), Row(90)), 1);
}

}  // namespace
