// The program online on a simulated unit over a pseudo-terminal (LinkedUnit), unit 0 on the
// factory setting, window slot 0 taken with a control window built (not loaded) and the unit's
// log empty: the ground of the setter tests.
//
//   class LimiterLinkTest : public LinkedPanelTest {};
//   TEST_F(LimiterLinkTest, ...) { panel->Slider4[2].SetValue(10); SendLimiterThreshold(ch); ... }
//
// A fixture with more to prepare overrides SetUp, calls LinkedPanelTest::SetUp() first and
// clears the log again at its end. Replies are awaited for the program's time-outs times
// timeoutScale: a silent unit costs that long; a fixture whose unit must answer in time however
// loaded the machine is, sets it to AnsweringUnit in its constructor.
//
// LoadedPanelTest goes on to load the window (every control shows the unit's image, as after the
// program's start) on a 96-dpi graph geometry, with the program shown connected.
#pragma once

#include "app/graph_geometry.h"
#include "app/image.h"
#include "app/state.h"
#include "link/frame.h"
#include "link/unit_state.h"
#include "panel/qt/FrmCtrl.h"
#include "panel/qt/indicators.h"
#include "support/qt/linked_unit.h"
#include "support/qt/panel_slot.h"
#include "support/qt/scripted_services.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class LinkedPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        ASSERT_TRUE(linked.Start(timeoutScale));
        ASSERT_TRUE(LoadFactoryImage(0));
        slot = std::make_unique<PanelSlot>();
        panel = &slot->Window();
        linked.unit.ClearLog();
    }
    void TearDown() override
    {
        slot.reset();
        ResetSharedState();
    }

    static constexpr double AnsweringUnit = 1.0;
    static constexpr double SilentUnit = LinkedUnit::TimeoutScale;

    ScriptedServices services;
    double timeoutScale = SilentUnit;
    LinkedUnit linked;
    std::unique_ptr<PanelSlot> slot;
    FrmCtrl* panel = nullptr;
};

class LoadedPanelTest : public LinkedPanelTest {
protected:
    LoadedPanelTest() { timeoutScale = AnsweringUnit; }
    void SetUp() override
    {
        LinkedPanelTest::SetUp();
        ComputeGraphGeometry(1.0);
        OpeningSlot = 0;
        panel->Load();
        Connected = 1;  // the load shows the program disconnected; the link is up
        ShowConnectionState();
        linked.unit.ClearLog();
    }

    DeviceImage& Image() { return DeviceImages[0]; }
    DeviceRecord& Record() { return DeviceRecords[0]; }

    // The requests the unit has seen since the last call (or since the set-up).
    std::vector<DeviceFrame> TakeRequests()
    {
        std::vector<DeviceFrame> requests = linked.Requests();
        linked.unit.ClearLog();
        return requests;
    }
};
