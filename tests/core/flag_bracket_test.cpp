// A guard flag is True inside its bracket and False after it, however the bracket is left.
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/flag_bracket.h"
#include "app/state.h"

namespace {

struct FlagBracketTest : ::testing::Test {
    void TearDown() override { ResetSharedState(); }
};

int16_t SeenInside(int16_t& flag, bool leaveEarly)
{
    FlagBracket bracket(flag);
    if (leaveEarly)
        return flag;
    return flag;
}

TEST_F(FlagBracketTest, TrueInsideFalseAfterEveryExit)
{
    for (int16_t* flag : {&UpdatingControls, &ScrollSync, &SuspendSend, &PollPaused}) {
        for (bool leaveEarly : {false, true}) {
            EXPECT_EQ(SeenInside(*flag, leaveEarly), True);
            EXPECT_EQ(*flag, False);
        }
        EXPECT_THROW(WithFlag(*flag, [&] {
                         EXPECT_EQ(*flag, True);
                         throw std::runtime_error("thrown inside");
                     }),
                     std::runtime_error);
        EXPECT_EQ(*flag, False);
    }
}

// The flag ends False, not at what it held before: an inner bracket clears it for the outer one.
TEST_F(FlagBracketTest, EndsFalseEvenWhenItWasTrueBefore)
{
    UpdatingControls = True;
    WithFlag(UpdatingControls, [] { EXPECT_EQ(UpdatingControls, True); });
    EXPECT_EQ(UpdatingControls, False);

    {
        FlagBracket outer(ScrollSync);
        { FlagBracket inner(ScrollSync); }
        EXPECT_EQ(ScrollSync, False);
    }
    EXPECT_EQ(ScrollSync, False);
}

}  // namespace
