// The notch view against notch bytes preloaded in the simulated unit: the alternation of the
// inputs, the two tick intervals, the texts of the boxes, the image bytes, the opening offline,
// a failed read and the tick that finds the program offline afterwards.
#include <gtest/gtest.h>

#include <QDialog>

#include "app/image.h"
#include "app/state.h"
#include "link/commands.h"
#include "panel/qt/FrmCtrl.h"
#include "setters/notch_view.h"
#include "setters/qt/FrmFbkView.h"
#include "sim/sim_unit.h"
#include "support/qt/link_frames.h"
#include "link/qt/SerialLib.h"
#include "support/qt/linked_panel.h"

#include <array>
#include <functional>

namespace {

using Table = std::array<uint8_t, 36>;

// Notch i of In A at 100 (i + 1) Hz, of In B at 1000 + i Hz; the third bytes carry i.
Table NotchTable(int input)
{
    Table table{};
    for (int i = 0; i < 12; ++i) {
        const int hz = input == 0 ? 100 * (i + 1) : 1000 + i;
        table[3 * i] = static_cast<uint8_t>(hz >> 8);
        table[3 * i + 1] = static_cast<uint8_t>(hz & 0xFF);
        table[3 * i + 2] = static_cast<uint8_t>(i);
    }
    return table;
}

// The eleven reads of one input's notch bytes, as the unit sees them.
std::vector<DeviceFrame> NotchReads(int input)
{
    const int base = input == 0 ? 94 : 186;
    std::vector<DeviceFrame> frames;
    for (int k = 0; k < 9; ++k)
        frames.push_back(RequestFrame(CmdReadBytes4, {High(base + 4 * k), Low(base + 4 * k)}));
    frames.push_back(ReadByteFrame(base + 36));
    frames.push_back(ReadByteFrame(base + 37));
    return frames;
}

class NotchViewTest : public LinkedPanelTest {
protected:
    void SetUp() override
    {
        LinkedPanelTest::SetUp();
        linked.Unit().SetNotchTable(0, NotchTable(0), 0x0005);
        Table b = NotchTable(1);
        b[0] = 0xFF;  // notch 1 of In B: 65535 Hz
        b[1] = 0xFF;
        b[3] = 0x03;  // notch 2 of In B: 1000 Hz
        b[4] = 0xE8;
        linked.Unit().SetNotchTable(1, b, 0x0A00);
    }

    // Opens the view with `script` as its modal loop.
    void Open(const std::function<void(FrmFbkView&)>& script)
    {
        services.modalScripts.push_back([script](QDialog& dialog) {
            script(static_cast<FrmFbkView&>(dialog));
            return 0;
        });
        FrmFbkView view(panel);
        ShowModal(view);
    }

    static bool AllEmpty(FrmFbkView& view, int input)
    {
        for (int i = 12 * input; i < 12 * input + 12; ++i)
            if (!view.Label1[i].Caption().empty() || !view.Label3[i].Caption().empty())
                return false;
        return true;
    }
};

TEST_F(NotchViewTest, TicksReadInBFirstThenAlternateAndFillTheBoxes)
{
    Open([&](FrmFbkView& view) {
        EXPECT_TRUE(view.Timer1.Enabled());
        EXPECT_EQ(view.Timer1.Interval(), 200);
        EXPECT_FALSE(view.Label4[0].Visible());
        EXPECT_FALSE(view.Label4[1].Visible());
        EXPECT_TRUE(AllEmpty(view, 0));

        view.Timer1.Tick();
        EXPECT_EQ(TakeRequests(), NotchReads(1));
        EXPECT_EQ(view.Timer1.Interval(), 2000);
        EXPECT_TRUE(AllEmpty(view, 0));
        EXPECT_EQ(view.Label1[12].Caption(), "65535 Hz");
        EXPECT_EQ(view.Label1[13].Caption(), "1000 Hz");
        EXPECT_EQ(view.Label1[23].Caption(), "1011 Hz");
        for (int i = 0; i < 12; ++i)  // mask 0x0A00: notches 10 and 12
            EXPECT_EQ(view.Label3[12 + i].Caption(), i == 9 || i == 11 ? "ON" : "OFF") << i;
        EXPECT_FALSE(view.Label4[1].Visible());
        EXPECT_EQ(services.PointerOf(&view), vbDefault);

        TakeRequests();
        view.Timer1.Tick();
        EXPECT_EQ(TakeRequests(), NotchReads(0));
        EXPECT_EQ(view.Label1[0].Caption(), "100 Hz");
        EXPECT_EQ(view.Label1[11].Caption(), "1200 Hz");
        for (int i = 0; i < 12; ++i)  // mask 0x0005: notches 1 and 3
            EXPECT_EQ(view.Label3[i].Caption(), i == 0 || i == 2 ? "ON" : "OFF") << i;
        EXPECT_EQ(view.Label1[12].Caption(), "65535 Hz");
        view.Command1.UserClick();
        EXPECT_FALSE(view.Timer1.Enabled());
    });
    // The bytes stay in the image, third bytes and masks included.
    const ParamBlock& block = DeviceImages[0].ParamBlock;
    EXPECT_EQ(block[30 + 3 * 4 + 2], 4);
    EXPECT_EQ(block[66], 0x00);
    EXPECT_EQ(block[67], 0x05);
    EXPECT_EQ(block[122], 0xFF);
    EXPECT_EQ(block[158], 0x0A);
    EXPECT_EQ(block[159], 0x00);
}

TEST_F(NotchViewTest, NextOpeningGoesOnWithTheOtherInputAndStartsEmpty)
{
    Open([](FrmFbkView& view) { view.Timer1.Tick(); });  // In B read
    EXPECT_EQ(NotchViewNextInputA, True);
    TakeRequests();
    Open([&](FrmFbkView& view) {
        EXPECT_TRUE(AllEmpty(view, 1));
        view.Timer1.Tick();
        EXPECT_EQ(TakeRequests(), NotchReads(0));
        EXPECT_TRUE(AllEmpty(view, 1));
    });
}

TEST_F(NotchViewTest, OpenedOfflineShowsEmptyBoxesAndSendsNothing)
{
    Offline = True;
    Open([&](FrmFbkView& view) {
        EXPECT_FALSE(view.Timer1.Enabled());
        EXPECT_TRUE(AllEmpty(view, 0));
        EXPECT_TRUE(AllEmpty(view, 1));
        EXPECT_EQ(view.Label2[0].Caption(), "Notch Filter 1");
        EXPECT_EQ(view.Label2[23].Caption(), "Notch Filter 12");
    });
    EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(NotchViewTest, FailedReadKeepsReadingShownAndTheNextTickFindingTheLinkGoneStops)
{
    Open([&](FrmFbkView& view) {
        view.Timer1.Tick();  // In B read
        const ParamBlock before = DeviceImages[0].ParamBlock;
        // The unit goes silent at the third read; a silent unit is waited for briefly.
        SerialComponent->SetTimeoutScale(LinkedUnit::TimeoutScale);
        linked.Unit().AddFault(SilentFrom(linked.Unit().RequestCount() + 3));

        view.Timer1.Tick();  // In A: the third read fails
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(Offline, True);
        EXPECT_TRUE(view.Label4[0].Visible());
        EXPECT_EQ(services.PointerOf(&view), vbArrowHourglass);
        EXPECT_EQ(services.PointerOf(panel), vbArrowHourglass);
        EXPECT_TRUE(view.Timer1.Enabled());
        EXPECT_EQ(view.Timer1.Interval(), 2000);
        EXPECT_EQ(NotchViewNextInputA, True);
        const ParamBlock afterFailure = DeviceImages[0].ParamBlock;
        // The two reads before the failure were copied.
        EXPECT_NE(afterFailure[30 + 1], before[30 + 1]);
        EXPECT_EQ(afterFailure[30 + 8], before[30 + 8]);

        const auto sent = linked.Unit().RequestCount();
        view.Timer1.Tick();  // offline now: nothing read, nothing copied, the timer stops
        EXPECT_EQ(linked.Unit().RequestCount(), sent);
        EXPECT_TRUE(DeviceImages[0].ParamBlock == afterFailure);
        EXPECT_FALSE(view.Timer1.Enabled());
        EXPECT_FALSE(view.Label4[0].Visible());
        EXPECT_FALSE(view.Label4[1].Visible());
        EXPECT_EQ(services.PointerOf(&view), vbDefault);
        EXPECT_EQ(services.PointerOf(panel), vbDefault);
        EXPECT_EQ(view.Label1[12].Caption(), "65535 Hz");
        EXPECT_TRUE(AllEmpty(view, 0));
        EXPECT_EQ(NotchViewNextInputA, True);
    });
}

TEST_F(NotchViewTest, ClosingWithTheCloseBoxStopsTheTimer)
{
    Open([](FrmFbkView& view) {
        view.close();
        EXPECT_FALSE(view.Timer1.Enabled());
    });
}

} // namespace
