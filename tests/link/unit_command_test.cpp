// The road of every setter to the unit: the current slot's unit with the device byte its command
// carries, and the hook that lets the control window show a lost link before the box does.
#include "link/qt/transaction.h"

#include "app/state.h"
#include "link/commands.h"
#include "support/qt/linked_unit.h"
#include "support/qt/watched_services.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Each test starts from reset shared state and a simulated unit started with 1.0. Its log is
// emptied, so `Requests()` counts only the frames the test itself sends.
class UnitCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        ASSERT_TRUE(linked.Start(1.0));
        // Cleared after `Start`, so whatever the start-up sent is not counted as the test's first
        // request.
        linked.unit.ClearLog();
    }
    void TearDown() override
    {
        // The hook is cleared before the reset because a test's hook captures that test's locals
        // by reference; left set, a later send would call into variables that no longer exist.
        LinkLostHook = nullptr;
        ResetSharedState();
    }

    WatchedServices services;
    LinkedUnit linked;
};

TEST_F(UnitCommandTest, TheDeviceByteFollowsTheCommandAndTheCurrentSlot)
{
    // Slot 4 holds 9 and 4 as its numbers. The cases below show where each device byte comes from:
    // 9 for setters and reads, 4 for the DSP writes, and 0 for `CmdEndSession` whatever the slot
    // holds.
    SlotTable[4] = SlotEntry{True, 9, 4};
    CurrentSlot = 4;
    struct Case {
        uint8_t command;
        uint8_t device;
    };
    const Case cases[] = {{CmdSetGain, 9}, {CmdSetGeqBand, 9}, {CmdReadByte, 9},
                          {CmdEndSession, 0}, {CmdWriteDspCoefficient, 4}, {CmdWriteDspSetting, 4}};
    for (const Case& c : cases) {
        linked.unit.ClearLog();
        // Reset for every case so that one failed send, which would leave the program offline,
        // cannot keep the later cases from sending.
        Offline = False;
        EXPECT_EQ(SendCurrentUnitCommand(c.command, CommandParams{1, 2, 3, 4, 5, 6, 7, 8}), 0);
        const auto requests = linked.Requests();
        ASSERT_EQ(requests.size(), 1u) << int(c.command);
        EXPECT_EQ(requests[0], BuildFrame(c.device, c.command, {1, 2, 3, 4, 5, 6, 7, 8})) << int(c.command);
    }
    linked.unit.ClearLog();
    // An explicit device 0 is used as given: the frame carries 0 although the current slot would
    // give 9.
    EXPECT_EQ(SendUnitCommand(0, CmdReadBytes8, ReadBytes8Params(64)), 0);
    ASSERT_EQ(linked.Requests().size(), 1u);
    EXPECT_EQ(linked.Requests()[0][FrameDevice], 0);
    const auto block = linked.unit.WorkingBlock();
    // Address 64 is byte 0 of the working block, so the reply's eight data bytes must equal the
    // block's first eight.
    const auto data = ReadBytes8Reply(ReplyBuffer);
    EXPECT_TRUE(std::equal(data.begin(), data.end(), block.begin())) << "the reply's data bytes";
}

TEST_F(UnitCommandTest, ALostLinkRunsTheHookOnceOfflineAndBeforeTheBox)
{
    int hookRuns = 0;
    bool offlineInHook = false;
    // The hook records how often it ran and whether the program was already offline and
    // disconnected when it did.
    LinkLostHook = [&] {
        ++hookRuns;
        offlineInHook = Offline == True && Connected == 0;
    };
    int hookRunsAtBox = -1;
    // The box samples the run count while it shows. A value of 1 there proves the hook ran before
    // the message, not after it.
    services.whileMessageShows = [&](const std::string&) { hookRunsAtBox = hookRuns; };
    // From here the unit answers nothing, so the first send fails, returns -1 and is reported.
    linked.GoSilent();

    EXPECT_EQ(SendCurrentUnitCommand(CmdSetGain, GainParams(2, 120)), -1);
    EXPECT_EQ(SendCurrentUnitCommand(CmdSetGain, GainParams(2, 100)), 0) << "offline: nothing sent";

    EXPECT_EQ(hookRuns, 1);
    EXPECT_TRUE(offlineInHook);
    EXPECT_EQ(hookRunsAtBox, 1);
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(linked.Requests().size(), 1u) << "the second request never left";
}

}  // namespace
