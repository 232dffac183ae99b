// What opens the preset windows from the control window, and what the status poll does meanwhile:
// the capture windows open with the poll running, the list windows with it stopped, restarting
// it at 200 ms.
#include "panel/qt/preset_openers.h"

#include "app/state.h"
#include "panel/qt/FrmCtrl.h"
#include "presets/qt/FrmPowerAmpPreset.h"
#include "presets/qt/FrmSpeakerPreset.h"
#include "support/qt/offline_panel.h"
#include "support/qt/scripted_services.h"
#include "support/qt/sim_ports.h"

#include <gtest/gtest.h>

#include <QDialog>

#include <string>

namespace {

// Members are built in declaration order, so the panel opens last, after the scripted services,
// the state reset and the simulated ports exist, and it is destroyed first.
class PresetOpenersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The poll as its own ticks leave it while "Global" is shown.
        panel->Timer1.SetInterval(100);
        panel->Timer1.SetEnabled(true);
    }

    ScriptedServices services;
    SharedStateReset reset;
    SimPorts ports;
    // The panel opens on the simulated ports' folder before SetUp runs, so SetUp sets the poll on
    // a panel that is already open.
    std::unique_ptr<FrmCtrl> panel = OpenOfflinePanel(ports.Folder());
};

TEST_F(PresetOpenersTest, PresetLabelsOpenTheCaptureWindowOfTheirOutputWithThePollRunning)
{
    struct Case {
        bool speaker;
        int panel;
    };
    std::vector<Case> cases;
    // Each of the six panel indices gets one speaker case and one power-amp case, 12 in all, so
    // the final count expects 12 recorded windows.
    for (int i = 0; i < 6; ++i) cases.insert(cases.end(), {{true, i}, {false, i}});
    for (const Case& c : cases) {
        SCOPED_TRACE((c.speaker ? "Label24(" : "Label23(") + std::to_string(c.panel) + ")");
        // Cleared before each click so that channelSeen shows what this click set and not what the
        // case before it left.
        PresetChannel = 0;
        bool pollRan = false;
        int32_t pollInterval = 0;
        int16_t channelSeen = 0;
        // The script runs while the window is shown, so it captures the poll and the channel
        // during the modal, not after it closes.
        ScriptNextWindow<QDialog>(services, [&](QDialog&) {
            pollRan = panel->Timer1.Enabled();
            pollInterval = panel->Timer1.Interval();
            channelSeen = PresetChannel;
        });

        Label& label = c.speaker ? panel->Label24[c.panel] : panel->Label23[c.panel];
        ASSERT_TRUE(label.UserClick());

        EXPECT_EQ(services.modalWindows.back(), c.speaker ? "FrmSpeakerPreset" : "FrmPowerAmpPreset");
        // The channel is the panel index plus 2: Label23[2] gives 4, as the next test also checks.
        EXPECT_EQ(channelSeen, c.panel + 2);
        EXPECT_TRUE(pollRan);
        EXPECT_EQ(pollInterval, 100);
        // Closing a capture window leaves the poll as it was, enabled at 100 ms.
        EXPECT_TRUE(panel->Timer1.Enabled());
        EXPECT_EQ(panel->Timer1.Interval(), 100);
    }
    EXPECT_EQ(services.modalWindows.size(), cases.size());
}

// The third output panel's label captures "Out3": what the window shows is that output's.
TEST_F(PresetOpenersTest, TheCaptureWindowReadsTheOutputOfItsLabel)
{
    // The index works out to 184 + 80 + 26 = 290 in the first device image, and the value 150
    // there must show as the caption "3".
    DeviceImages[0].ParamBlock[184 + 40 * 2 + 26] = 150;  // Out3 at +3 dB
    std::string level;
    ScriptNextWindow<FrmPowerAmpPreset>(services, [&](FrmPowerAmpPreset& w) { level = w.Level.Caption(); });
    ASSERT_TRUE(panel->Label23[2].UserClick());
    EXPECT_EQ(PresetChannel, 4);
    EXPECT_EQ(level, "3");
}

TEST_F(PresetOpenersTest, ListWindowsRunWithThePollStoppedAndRestartItAt200Ms)
{
    // Without this, the Label22 clicks report false and open nothing, as the last test shows.
    panel->Frame29.SetVisible(true);  // service mode
    struct Case {
        Label& label;
        const char* window;
    };
    const Case cases[] = {{panel->Label22[0], "FrmCreaList"},
                          {panel->Label22[1], "FrmCreaListPA"},
                          {panel->Label20[14], "FrmCreaListUser"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        // Each case ends with the interval at 200, so it is put back to 100 to prove that every
        // window does the restart itself.
        panel->Timer1.SetInterval(100);
        // Starts true so that a window whose script never ran fails the check below.
        bool pollRanMeanwhile = true;
        ScriptNextWindow<QDialog>(services, [&](QDialog&) { pollRanMeanwhile = panel->Timer1.Enabled(); });

        ASSERT_TRUE(c.label.UserClick());

        EXPECT_EQ(services.modalWindows.back(), c.window);
        EXPECT_FALSE(pollRanMeanwhile);
        EXPECT_TRUE(panel->Timer1.Enabled());
        EXPECT_EQ(panel->Timer1.Interval(), 200);
    }
    EXPECT_EQ(services.modalWindows.size(), std::size(cases));
}

TEST_F(PresetOpenersTest, WithTheServicePanelHiddenTheFactoryListsCannotBeReached)
{
    // The fixture leaves Frame29 hidden.
    ASSERT_FALSE(panel->Frame29.Visible());
    // The clicks report false, no window is recorded, and the poll keeps SetUp's 100 ms, enabled.
    EXPECT_FALSE(panel->Label22[0].UserClick());
    EXPECT_FALSE(panel->Label22[1].UserClick());
    EXPECT_TRUE(services.modalWindows.empty());
    EXPECT_EQ(panel->Timer1.Interval(), 100);
    EXPECT_TRUE(panel->Timer1.Enabled());
}

}  // namespace
