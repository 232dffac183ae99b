// The analyser window in analyser mode over a simulated unit and its room, for the tests of the two
// auto-EQ runs: every pump of the window's events ticks both run timers and then calls onPump with
// its count; the generator starts at -20 dBu pink noise and a -10 dBu tone; a measurement stays
// busy for two polls.
#pragma once

#include "analyser/auto_eq_state.h"
#include "analyser/qt/FrmRTAWizard.h"
#include "analyser/rta_state.h"
#include "app/factory.h"
#include "app/image.h"
#include "app/state.h"
#include "link/commands.h"
#include "link/qt/SerialLib.h"
#include "sim/sim_faults.h"
#include "support/qt/link_frames.h"
#include "support/qt/linked_panel.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

using Room = std::array<double, 28>;

inline constexpr uint8_t NoiseCode = 26;  // -20 dBu
inline constexpr uint8_t ToneCode = 30;   // -10 dBu
inline constexpr int MeasurePolls = 2;

inline DeviceFrame Request(uint8_t command, const CommandParams& p)
{
    return RequestFrame(command, {p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]});
}

inline Room RoomWith(std::initializer_list<std::pair<int, double>> bands)
{
    Room room{};
    for (auto [band, db] : bands) room[band] = db;
    return room;
}

class AutoEqRunTest : public LinkedPanelTest {
protected:
    void SetUp() override
    {
        LinkedPanelTest::SetUp();
        Image().ParamBlock[GeneratorIdx + GeneratorNoiseLevelPos] = NoiseCode;
        Image().ParamBlock[GeneratorIdx + GeneratorToneLevelPos] = ToneCode;
        linked.Unit().SetMeasurementBusyPolls(MeasurePolls);
        wizard = std::make_unique<FrmRTAWizard>(panel);
        ASSERT_TRUE(wizard->Label5[0].UserClick());  // into analyser mode
        services.onDoEvents = [this] {
            ++pumps;
            wizard->Timer1.Tick();
            wizard->Timer2.Tick();
            if (onPump) onPump(pumps);
        };
    }
    void TearDown() override
    {
        services.onDoEvents = nullptr;
        wizard.reset();
        LinkedPanelTest::TearDown();
    }

    // The unit answers again and a fresh wizard is back in analyser mode, as after a lost link.
    void ReopenAfterLostLink()
    {
        onPump = nullptr;
        linked.Unit().ClearFaults();
        linked.AnswerAgain();
        services.messages.clear();
        wizard = std::make_unique<FrmRTAWizard>(panel);
        ASSERT_TRUE(wizard->Label5[0].UserClick());
    }

    // The pink-noise page with the whole band range, a precision and a number of cycles.
    FrmRTAWizard& OpenPinkPage(int precision, int cyclesItem)
    {
        FrmRTAWizard& w = *wizard;
        EXPECT_TRUE(w.Label5[2].UserClick());
        w.Combo5[1].SetListIndex(27);
        w.Combo5[0].SetListIndex(0);
        w.Combo5[2].SetListIndex(precision);
        w.Combo4.SetListIndex(cyclesItem);
        linked.ClearLog();
        return w;
    }
    std::vector<DeviceFrame> SentOf(uint8_t command)
    {
        std::vector<DeviceFrame> frames;
        for (const DeviceFrame& f : linked.Sent())
            if (f[3] == command) frames.push_back(f);
        return frames;
    }
    int CountOf(uint8_t command) { return static_cast<int>(SentOf(command).size()); }
    // The end of a run: the inputs muted, the live preset's setup from each of the six hidden
    // selectors' handlers and once more from the preset itself, then the two end settings.
    static std::vector<DeviceFrame> EndRequests(const CommandParams& preset)
    {
        std::vector<DeviceFrame> end = {Request(CmdSetMute, {0, 0, 0, 0, 0, 0, 0, 1}),
                                        Request(CmdSetMute, {1, 0, 0, 0, 0, 0, 0, 1})};
        end.insert(end.end(), 7, Request(CmdSetAnalyserSetup, preset));
        end.push_back(Request(CmdWriteDspSetting, {14, 0, 0x01, 0xFC, 0x00, 0x02, 0x00, 0}));
        end.push_back(Request(CmdWriteDspSetting, {14, 0, 0x01, 0xFA, 0x00, 0x01, 0x00, 0}));
        return end;
    }
    uint8_t UnitBand(int input, int band) { return linked.Unit().WorkingBlock()[GeqIdx[28 * input + band]]; }
    // The run has ended and left the page and the flags at rest.
    void ExpectRunEnded(FrmRTAWizard& w)
    {
        EXPECT_EQ(AutoEqRunActive, False);
        EXPECT_EQ(AnalyserPollPaused, False);
        EXPECT_EQ(PinkPageOpen, False);
        EXPECT_FALSE(w.Label5[6].Visible());
        EXPECT_TRUE(w.Label5[4].Visible());
        EXPECT_TRUE(w.Label6[4].Visible());
        EXPECT_FALSE(w.Frame3[4].Visible());
        EXPECT_FALSE(w.Label20.Visible());
        EXPECT_TRUE(w.Combo4.Enabled());
        EXPECT_TRUE(w.Combo5[0].Enabled());
        EXPECT_EQ(services.PointerOf(&w), vbDefault);
    }
    // The tone run has ended and left its page and the flags at rest.
    void ExpectToneRunEnded()
    {
        FrmRTAWizard& w = *wizard;
        EXPECT_EQ(AutoEqRunActive, False);
        EXPECT_EQ(AnalyserPollPaused, False);
        EXPECT_TRUE(w.Label5[3].Visible());
        EXPECT_FALSE(w.Label5[5].Visible());
        EXPECT_TRUE(w.Check2[0].Enabled());
        EXPECT_EQ(services.PointerOf(&w), vbDefault);
    }
    // The unit stops answering one command from its next request on; every request is given the
    // program's own time-out, which the answered ones meet on a loaded machine too.
    void SilenceFromNow(uint8_t command)
    {
        SimFaultRule rule = SilentFor(command);
        rule.FromRequest = linked.Unit().RequestCount() + 1;
        linked.Unit().AddFault(rule);
        SerialComponent->SetTimeoutScale(1.0);
    }

    std::unique_ptr<FrmRTAWizard> wizard;
    int pumps = 0;
    std::function<void(int)> onPump;
};
