// A parametric section's cursor dragged on its graph: the bounds, the gain and the frequency its
// place stands for.
#include <gtest/gtest.h>

#include "app/graph_geometry.h"
#include "panel/peq_cursor.h"

namespace {

class PeqCursorTest : public ::testing::Test {
protected:
    void SetUp() override { ComputeGraphGeometry(1.0); }
};

TEST_F(PeqCursorTest, DraggedCursorFollowsThePointerWithinTheGraph)
{
    struct Case {
        CursorPlace at;
        float x, y;
        float left, top;
    };
    const Case cases[] = {
        {{1000, 1000}, 160, 40, 1100, 980},     // the point (60, 60) follows the pointer
        {{100, 100}, -500, -500, -60, -60},     // past the top left corner
        {{8000, 2500}, 2000, 2000, 8595, 2835}, // past the bottom right corner
    };
    for (const Case& c : cases) {
        const CursorPlace moved = DraggedCursor(c.at, c.x, c.y);
        EXPECT_FLOAT_EQ(moved.left, c.left) << c.x;
        EXPECT_FLOAT_EQ(moved.top, c.top) << c.y;
    }
}

TEST_F(PeqCursorTest, PlaceGivesGainAndFrequency)
{
    EXPECT_NEAR(CursorGainDb(1341.9F), 3.35, 1e-4);
    EXPECT_DOUBLE_EQ(CursorGainDb(-60), 12);
    EXPECT_DOUBLE_EQ(CursorGainDb(2835), -12);
    EXPECT_DOUBLE_EQ(ShownCursorGain(3.37), 3.3);
    EXPECT_DOUBLE_EQ(ShownCursorGain(3.0), 3.0);
    EXPECT_DOUBLE_EQ(ShownCursorGain(-3.37), -3.4);
    EXPECT_EQ(CursorFrequency(-60), 20);
    EXPECT_EQ(CursorFrequency(8595), 20000);
    EXPECT_EQ(CursorFrequency(2828.13F), 200);
}

} // namespace
