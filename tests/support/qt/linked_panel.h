// A loaded control window (slot 0, unit 0, the factory setting) talking to a simulated unit over a
// pseudo-terminal whose working block is the window's image: the program online and reporting
// link errors. Answered requests are given ten times their time-out, so a busy machine cannot turn
// them into failures; only a unit told to go silent is waited for briefly.
//
//   ScriptedServices services;      // before the panel: the window's load may show boxes
//   LinkedPanel linked;
//   ASSERT_TRUE(linked.Start());
//   FrmCtrl& w = linked.Window();
//   ... a setter ...
//   EXPECT_EQ(linked.Sent(), (std::vector<DeviceFrame>{RequestFrame(0x0D, {...})}));
//   EXPECT_TRUE(linked.UnitAgreesWithImage());
#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "app/graph_geometry.h"
#include "app/image.h"
#include "app/state.h"
#include "link/frame.h"
#include "panel/qt/FrmCtrl.h"
#include "support/qt/linked_unit.h"
#include "support/qt/offline_panel.h"
#include "support/qt/scripted_services.h"

class LinkedPanel {
public:
    LinkedPanel();
    ~LinkedPanel();
    LinkedPanel(const LinkedPanel&) = delete;
    LinkedPanel& operator=(const LinkedPanel&) = delete;

    // False when the unit, its port or the window could not be set up. The unit's log starts
    // empty.
    ::testing::AssertionResult Start();

    FrmCtrl& Window() { return *window_; }
    ParamBlock& Block();
    SimUnit& Unit() { return linked_.unit; }

    // The requests the unit has seen since the last ClearLog, in order.
    std::vector<DeviceFrame> Sent();
    void ClearLog();

    // The unit stops answering; a request then fails after a twentieth of its time-out. A request
    // the program has given up on may still be on the line: Sent, ClearLog and AnswerAgain first
    // wait for it (and so end the silence).
    void GoSilent();
    // The unit answers again and the program is back online.
    void AnswerAgain();

    // The unit's working block byte for byte as the image's ParamBlock holds it.
    ::testing::AssertionResult UnitAgreesWithImage() const;

private:
    void Settle();

    SharedStateReset reset_;
    bool silent_ = false;
    LinkedUnit linked_;
    std::unique_ptr<FrmCtrl> window_;
};

// LinkedPanel as a test fixture, on the graph geometry of a 96-dpi screen.
//
//   class LevelTest : public LinkedPanelTest {};
//   TEST_F(LevelTest, ...) { panel->Slider1[2].SetValue(60); SendChannelLevel(2); ... TakeRequests() ... }
class LinkedPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ComputeGraphGeometry(1.0);
        ASSERT_TRUE(linked.Start());
        panel = &linked.Window();
    }

    DeviceImage& Image() { return DeviceImages[0]; }
    DeviceRecord& Record() { return DeviceRecords[0]; }
    // The requests the unit has seen since the last call (or since the set-up).
    std::vector<DeviceFrame> TakeRequests()
    {
        std::vector<DeviceFrame> sent = linked.Sent();
        linked.ClearLog();
        return sent;
    }

    ScriptedServices services;  // before the panel: the window's load may show boxes
    LinkedPanel linked;
    FrmCtrl* panel = nullptr;
};
