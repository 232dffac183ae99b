#include "support/qt/linked_panel.h"

#include <span>

#include "app/state.h"
#include "link/qt/SerialLib.h"
#include "support/qt/link_frames.h"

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

std::vector<DeviceFrame> LinkedPanel::Sent() const { return LoggedRequests(linked_.unit); }

void LinkedPanel::GoSilent()
{
    SerialComponent->SetTimeoutScale(LinkedUnit::TimeoutScale);
    linked_.GoSilent();
}

void LinkedPanel::AnswerAgain()
{
    linked_.unit.ClearFaults();
    SerialComponent->SetTimeoutScale(1.0);
    Offline = False;
    Connected = 1;
}

::testing::AssertionResult LinkedPanel::UnitAgreesWithImage() const
{
    const std::span<const uint8_t> image(DeviceImages[0].ParamBlock.data(), WorkingBlockSize);
    const auto working = linked_.unit.WorkingBlock();
    return SameBytes(image, working);
}
