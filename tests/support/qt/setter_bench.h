// The control window of unit 0 loaded with the factory setting and connected to a simulated unit
// over a pty (the real serial component, time-outs scaled down), with the graph geometry of a
// 96-dpi screen: where the parameter setters are tested.
//
//   class LevelTest : public ::testing::Test {
//   protected:
//       void SetUp() override { ASSERT_TRUE(bench.Ready()); }
//       SetterBench bench;
//   };
//   bench.Window().Slider1[2].SetValue(60);
//   SendChannelLevel(2);
//   EXPECT_EQ(bench.TakeRequests(), std::vector<DeviceFrame>{RequestFrame(CmdSetGain, {2, 0, 0, 0, 0, 0, 0, 120})});
#pragma once

#include "app/image.h"
#include "app/state.h"
#include "link/frame.h"
#include "panel/qt/FrmCtrl.h"
#include "support/qt/linked_unit.h"
#include "support/qt/offline_panel.h"
#include "support/qt/scripted_services.h"
#include "support/temp_folder.h"

#include <memory>
#include <vector>

class SetterBench {
public:
    // Replies are awaited for the program's own time-outs (times `timeoutScale`): a silent unit
    // costs that long, an answering one never runs into them, however loaded the machine.
    static constexpr double AnsweringUnit = 1.0;
    static constexpr double SilentUnit = 0.05;
    explicit SetterBench(double timeoutScale = AnsweringUnit);
    ~SetterBench();
    SetterBench(const SetterBench&) = delete;
    SetterBench& operator=(const SetterBench&) = delete;

    // False when the window or the link could not be set up.
    bool Ready() const { return ready_; }

    FrmCtrl& Window() { return *panel_; }
    DeviceImage& Image() { return DeviceImages[0]; }
    DeviceRecord& Record() { return DeviceRecords[0]; }

    // The requests the unit has seen since the last call (or since the bench was ready).
    std::vector<DeviceFrame> TakeRequests();
    // The unit answers nothing from its next request on.
    void GoSilent() { linked.GoSilent(); }

    ScriptedServices services;
    LinkedUnit linked;

private:
    SharedStateReset reset_;
    TempFolder folder_{"setter-bench"};
    std::unique_ptr<FrmCtrl> panel_;
    bool ready_ = false;
};

// The message the link shows once when it loses the unit.
inline constexpr const char* LinkLostMessage = " El sistema terminara la comunicacion con el equipo";
