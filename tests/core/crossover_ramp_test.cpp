// The 10 Hz steps a crossover filter takes towards a low typed frequency.
#include <gtest/gtest.h>

#include <vector>

#include "panel/crossover_ramp.h"

namespace {

struct RampCase {
    int oldHz;
    int newHz;
    int slope;
    std::vector<int> steps;
};

TEST(CrossoverRamp, LowFrequenciesAreApproachedInTenHertzSteps)
{
    const RampCase cases[] = {
        {1000, 80, 6, {150, 140, 130, 120, 110, 100, 90, 80}},
        {1000, 145, 8, {150}},
        {151, 150, 2, {150}},
        {100, 45, 4, {100, 90, 80, 70, 60, 50}},
        {40, 95, 5, {40, 50, 60, 70, 80, 90}},
        {20, 150, 7, {20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150}},
        {150, 20, 6, {150, 140, 130, 120, 110, 100, 90, 80, 70, 60, 50, 40, 30, 20}},
        {60, 60, 2, {60}},
        {65, 60, 2, {65}},
        {60, 65, 2, {60}},
    };
    for (const RampCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.oldHz << " -> " << c.newHz << " slope " << c.slope);
        EXPECT_EQ(CrossoverRamp(c.oldHz, c.newHz, c.slope), c.steps);
    }
}

TEST(CrossoverRamp, SomeSlopesAndHigherFrequenciesJumpAtOnce)
{
    const RampCase cases[] = {
        {1000, 80, 0, {}}, {1000, 80, 1, {}}, {1000, 80, 3, {}},
        {100, 45, 0, {}},  {40, 95, 1, {}},   {40, 95, 3, {}},
        {1000, 151, 6, {}}, {100, 151, 2, {}}, {20, 20000, 8, {}},
    };
    for (const RampCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.oldHz << " -> " << c.newHz << " slope " << c.slope);
        EXPECT_EQ(CrossoverRamp(c.oldHz, c.newHz, c.slope), c.steps);
    }
    for (int slope = 0; slope <= 8; ++slope)
        EXPECT_EQ(CrossoverSlopeRamps(slope), slope != 0 && slope != 1 && slope != 3) << slope;
}

} // namespace
