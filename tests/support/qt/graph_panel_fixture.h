// A control window in slot 0 showing unit 0, for the tests that draw into its graphs and dynamics
// displays: shared state, graph geometry at scale 1, curve stores and quadrant counters reset,
// every graph in "Mag" view, NoPlot 0.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/graph_geometry.h"
#include "app/state.h"
#include "graph/curve_stores.h"
#include "graph/phase.h"
#include "panel/qt/FrmCtrl.h"
#include "ui/color.h"

class GraphPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        ComputeGraphGeometry(1.0);
        panel = std::make_unique<FrmCtrl>();
        ControlWindows[0] = panel.get();
        SlotWindowHandles[0] = panel.get();
        SlotTable[0] = {True, 0, 0};
        CurrentSlot = 0;
        UpdatingControls = True;  // selecting the views below runs no handler
        for (int ch = 0; ch < ChannelCount; ++ch) panel->Option3[ch].SetValue(true);
        UpdatingControls = False;
        NoPlot = 0;
    }
    void TearDown() override
    {
        ControlWindows[0] = nullptr;
        SlotWindowHandles[0] = nullptr;
        panel.reset();
        ResetSharedState();
    }

    // Shows graph ch in phase view ("Phase", Option4).
    void ShowPhase(int ch)
    {
        UpdatingControls = True;
        panel->Option4[ch].SetValue(true);
        UpdatingControls = False;
    }

    uint32_t Pixel(int ch, int x, int y) const { return panel->Picture1[ch].PixelColor(x, y); }

    std::unique_ptr<FrmCtrl> panel;
};
