// Target levels from damaged or foreign files ("Target.ini" and *.trg): every value read is held to
// the target's -4..+4 dB (NaN reads 0 dB) before the slider position or a marker height is taken
// from it, so the knob and the markers stay on the graph.
#include "analyser/analyser_levels.h"
#include "analyser/target_curve.h"
#include "analyser/target_file.h"
#include "app/datafiles.h"
#include "app/state.h"
#include "support/target_bytes.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

struct HeldCase {
    const char* name;
    Bytes8 stored;
    double held;
};

const double Inf = std::numeric_limits<double>::infinity();

const HeldCase HeldCases[] = {
    {"all bytes 0xFF (NaN)", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 0},
    {"quiet NaN", BytesOf(std::numeric_limits<double>::quiet_NaN()), 0},
    {"negative NaN", BytesOf(-std::numeric_limits<double>::quiet_NaN()), 0},
    {"+infinity", BytesOf(Inf), 4},
    {"-infinity", BytesOf(-Inf), -4},
    {"1e300", BytesOf(1e300), 4},
    {"-1e300", BytesOf(-1e300), -4},
    {"largest double", BytesOf(std::numeric_limits<double>::max()), 4},
    {"just above the top", BytesOf(4.5), 4},
    {"just below the bottom", BytesOf(-4.25), -4},
    {"the top", BytesOf(4), 4},
    {"the bottom", BytesOf(-4), -4},
    {"in range", BytesOf(-2.5), -2.5},
    {"in range, off the half-dB grid", BytesOf(1.3), 1.3},
    {"smallest subnormal", BytesOf(std::numeric_limits<double>::denorm_min()), std::numeric_limits<double>::denorm_min()},
};

// Where the level's knob and markers land: a slider position on the target strip, and marker tops
// within the bar graph on both scales, the target page's and the live page's.
void ExpectOnScreen(double level)
{
    const int position = TargetPosition(level);
    EXPECT_GE(position, 0);
    EXPECT_LE(position, TargetBandPositions);
    for (const bool x1 : {true, false}) {
        for (const double top : {TargetBarTop(level, BarScale(x1)), BarTop(level, x1)}) {
            EXPECT_GE(top, 0) << "x1 " << x1;
            EXPECT_LE(top, BarGraphHeight - MarkerHeight) << "x1 " << x1;
        }
    }
}

class TargetFileValues : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        AppFolder = folder.Path();
    }
    void TearDown() override { ResetSharedState(); }

    TempFolder folder;
};

TEST_F(TargetFileValues, TargetIniValuesAreHeldToTheTargetRange)
{
    for (const HeldCase& c : HeldCases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> bytes = TargetIniOf(c.stored);
        WriteBytes(folder.File("Target.ini"), bytes);
        TargetCurve.fill(99);

        ReadTargetFile();

        for (int k = 0; k < TargetBandCount; ++k) ASSERT_EQ(TargetCurve[k], c.held) << k;
        ExpectOnScreen(TargetCurve[0]);
        EXPECT_EQ(FileBytes(folder.File("Target.ini")), bytes) << "reading leaves the file alone";
    }
}

TEST_F(TargetFileValues, TargetCurveFileValuesAreHeldToTheTargetRange)
{
    const std::string path = folder.File("damaged.trg");
    for (const HeldCase& c : HeldCases) {
        SCOPED_TRACE(c.name);
        WriteBytes(path, TargetCurveFileOf(c.stored));
        TargetLevels curve;
        curve.fill(99);

        ASSERT_TRUE(ReadTargetCurveFile(path, curve));

        for (int k = 0; k < TargetBandCount; ++k) ASSERT_EQ(curve[k], c.held) << k;
        ExpectOnScreen(curve[0]);
    }
}

TEST(TargetPosition, ALevelBeyondAnyRangeGivesAPositionOnTheStrip)
{
    const struct {
        double level;
        int position;
    } cases[] = {
        {std::numeric_limits<double>::quiet_NaN(), 8}, {Inf, 0}, {-Inf, 16}, {1e300, 0}, {-1e300, 16},
    };
    for (const auto& c : cases) EXPECT_EQ(TargetPosition(c.level), c.position) << c.level;
}

}  // namespace
