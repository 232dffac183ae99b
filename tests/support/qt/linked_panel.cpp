#include "support/qt/linked_panel.h"

#include <algorithm>
#include <span>

#include "app/state.h"
#include "link/commands.h"
#include "link/qt/SerialLib.h"
#include "support/qt/link_frames.h"

namespace {

// A request no setter sends: it follows the others down the line to make sure they have arrived.
const DeviceFrame Follower = BuildFrame(0, CmdReadByte, ReadByteParams(0xFFFF));
// Answered requests wait ten times their time-out: a busy machine cannot turn them into
// failures, and the test waits that long only if the unit is gone.
constexpr double AnsweredScale = 10.0;
constexpr int32_t FollowerTimeoutMs = 1000;

}  // namespace

LinkedPanel::LinkedPanel() = default;

LinkedPanel::~LinkedPanel() { window_.reset(); }

::testing::AssertionResult LinkedPanel::Start()
{
    if (!linked_.Start())
        return ::testing::AssertionFailure() << "no simulated unit";
    window_ = OpenOfflinePanel(linked_.Folder());
    if (CurrentPanel() != window_.get())
        return ::testing::AssertionFailure() << "the window is not the current slot's";
    linked_.unit.WriteBytes(64, std::span<const uint8_t>(Block().data(), WorkingBlockSize));
    Offline = False;
    AnswerAgain();
    linked_.unit.ClearLog();
    return ::testing::AssertionSuccess();
}

ParamBlock& LinkedPanel::Block() { return DeviceImages[0].ParamBlock; }

std::vector<DeviceFrame> LinkedPanel::Sent()
{
    Settle();
    std::vector<DeviceFrame> sent = LoggedRequests(linked_.unit);
    std::erase(sent, Follower);
    return sent;
}

void LinkedPanel::ClearLog()
{
    Settle();
    linked_.unit.ClearLog();
}

void LinkedPanel::GoSilent()
{
    SerialComponent->SetTimeoutScale(LinkedUnit::TimeoutScale);
    linked_.GoSilent();
    silent_ = true;
}

void LinkedPanel::AnswerAgain()
{
    Settle();
    SerialComponent->SetTimeoutScale(AnsweredScale);
    Offline = False;
    Connected = 1;
}

// One more request goes through the serial component behind those the program gave up on, and
// only it is answered: the unit reads the line in order and logs each request as it reads it, so
// once that reply is back every earlier request is in the log and no other reply is on its way.
// Then the unit answers everything again.
void LinkedPanel::Settle()
{
    if (!silent_)
        return;
    silent_ = false;
    SimFaults faults;
    for (const uint8_t command : CommandCodes)
        if (command != Follower[FrameCommand])
            faults.Rules.push_back(SilentFor(command));
    linked_.unit.SetFaults(faults);
    SerialComponent->SetTimeoutScale(AnsweredScale);
    DeviceFrame frame = Follower;
    SerialComponent->SerialTransact(frame, FollowerTimeoutMs, True, False, 0);
    linked_.unit.ClearFaults();
}

::testing::AssertionResult LinkedPanel::UnitAgreesWithImage() const
{
    const std::span<const uint8_t> image(DeviceImages[0].ParamBlock.data(), WorkingBlockSize);
    const auto working = linked_.unit.WorkingBlock();
    return SameBytes(image, working);
}
