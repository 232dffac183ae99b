// A test fixture: the program online on a simulated unit over a pseudo-terminal (LinkedUnit),
// unit 0 on the factory setting, window slot 0 taken with a control window built but not loaded,
// and the unit's log empty. (LinkedPanel in linked_panel.h gives a loaded window instead.)
//
//   class LimiterLinkTest : public LinkedSlotTest {};
//   TEST_F(LimiterLinkTest, ...) { panel->Slider4[2].SetValue(10); SendLimiterThreshold(ch); ... }
//
// A fixture with more to prepare overrides SetUp, calls LinkedSlotTest::SetUp() first and
// clears the log again at its end.
#pragma once

#include "app/state.h"
#include "link/unit_state.h"
#include "panel/qt/FrmCtrl.h"
#include "support/qt/linked_unit.h"
#include "support/qt/panel_slot.h"
#include "support/qt/scripted_services.h"

#include <gtest/gtest.h>

#include <memory>

class LinkedSlotTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        ASSERT_TRUE(linked.Start());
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

    ScriptedServices services;
    LinkedUnit linked;
    std::unique_ptr<PanelSlot> slot;
    FrmCtrl* panel = nullptr;
};
