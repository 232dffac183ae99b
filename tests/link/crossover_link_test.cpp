// The crossover filter setter against the simulated unit over a pseudo-terminal: the frequency
// box, its scroll bar, the record, the image bytes and the request of each filter.
#include <gtest/gtest.h>

#include "app/flag_bracket.h"
#include "app/factory.h"
#include "app/image.h"
#include "app/state.h"
#include "link/commands.h"
#include "link/unit_state.h"
#include "outputs/qt/crossover.h"
#include "panel/qt/FrmCtrl.h"
#include "support/qt/link_frames.h"
#include "support/qt/linked_slot.h"
#include "support/qt/linked_unit.h"
#include "support/qt/panel_slot.h"
#include "support/qt/scripted_services.h"

#include <memory>
#include <vector>

namespace {

// A fixture that also logs each crossover bar's change handler, together with the ScrollSync value
// at that moment.
class CrossoverLinkTest : public LinkedSlotTest {
protected:
    void SetUp() override
    {
        LinkedSlotTest::SetUp();
        // Each of the twelve bars gets a handler that records the filter index and ScrollSync,
        // replacing any earlier handler. The tests then see whether the setter moved a bar and
        // under which flag.
        for (int16_t k = 0; k < 12; ++k)
            panel->HScroll1[k].onChange = [this, k] { barChanges.push_back({k, ScrollSync}); };
        // Traffic from setup is cleared so the first case's log holds only its own request.
        linked.unit.ClearLog();
    }

    // The filter's controls as a person leaves them before the setter runs.
    void Enter(int16_t k, const std::string& text, int slope)
    {
        // The text goes in as typed. The slope list is set under UpdatingControls, and the bar log
        // is emptied so only the setter's moves count.
        panel->Text8[k].SetText(text);
        WithFlag(UpdatingControls, [&] { panel->Combo2[k].SetListIndex(slope); });
        barChanges.clear();
    }
    // Reads byte i of filter k's block in the first image. In these tests bytes 0 and 1 are the
    // frequency's high and low bytes, and byte 2 is the slope.
    uint8_t ImageByte(int16_t k, int i) const { return DeviceImages[0].ParamBlock[XoverIdx[k] + i]; }
    void ExpectUnitHoldsTheImage()
    {
        // Compares the unit's working block with the same number of leading image bytes.
        const auto block = linked.unit.WorkingBlock();
        EXPECT_TRUE(SameBytes(block, std::span<const uint8_t>(DeviceImages[0].ParamBlock).first(block.size())));
    }

    struct BarChange {
        int16_t k;
        int16_t scrollSync;
    };
    std::vector<BarChange> barChanges;
};

// Each case holds the typed text, the separator choice, the whole hertz expected and the channel,
// side and frequency bytes of the expected request.
struct FilterCase {
    int16_t k;
    const char* typed;
    bool comma;
    int slope;
    int hz;
    uint8_t channel, side, high, low;
};

TEST_F(CrossoverLinkTest, EachFilterSendsItsWholeHertzAndSlope)
{
    // The fraction is dropped, not rounded: 440.8 becomes 440, sent as 1, 184 (1 × 256 + 184), and
    // 19999.99 becomes 19999. Padding spaces and an exponent ("2.5e3" gives 2500) are read too,
    // and "440,8" reads as 440 when DecimalComma is 1.
    const FilterCase cases[] = {
        {0, "1000", false, 2, 1000, 2, 0, 3, 232},
        {5, "440.8", false, 6, 440, 4, 1, 1, 184},
        {5, "440,8", true, 3, 440, 4, 1, 1, 184},
        {11, "19999.99", false, 8, 19999, 7, 1, 0x4E, 0x1F},
        {2, " 20 ", false, 0, 20, 3, 0, 0, 20},
        {9, "2.5e3", false, 1, 2500, 6, 1, 0x09, 0xC4},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.typed);
        DecimalComma = c.comma ? 1 : 0;
        Enter(c.k, c.typed, c.slope);
        // Taken before the send: the handler should fire once, and only if the bar has to move to
        // the new frequency.
        const bool barMoves = panel->HScroll1[c.k].Value() != c.hz;
        // The log is cleared after Enter so only the setter's frame is compared.
        linked.unit.ClearLog();
        SendCrossoverFilter(c.k);

        EXPECT_EQ(panel->Text8[c.k].Text(), std::to_string(c.hz));
        EXPECT_EQ(panel->HScroll1[c.k].Value(), c.hz);
        EXPECT_EQ(DeviceRecords[0].XoverFreqHz[c.k], c.hz);
        EXPECT_EQ(DeviceRecords[0].XoverSlope[c.k], c.slope);
        EXPECT_EQ(ImageByte(c.k, 0), c.high);
        EXPECT_EQ(ImageByte(c.k, 1), c.low);
        EXPECT_EQ(ImageByte(c.k, 2), c.slope);
        // The frame holds the channel, the side, three zeros, the two frequency bytes and the
        // slope.
        EXPECT_EQ(linked.Requests(), std::vector<DeviceFrame>{RequestFrame(
                                         CmdSetCrossover, {c.channel, c.side, 0, 0, 0, c.high, c.low,
                                                           static_cast<uint8_t>(c.slope)})});
        // The bar moved under ScrollSync, so its own change handler returns at once.
        ASSERT_EQ(barChanges.size(), barMoves ? 1u : 0u);
        for (const BarChange& change : barChanges) {
            EXPECT_EQ(change.k, c.k);
            EXPECT_EQ(change.scrollSync, True);
        }
        // The setter must lower ScrollSync again before it returns.
        EXPECT_EQ(ScrollSync, False);
    }
    ExpectUnitHoldsTheImage();
}

TEST_F(CrossoverLinkTest, ATextThatIsNoNumberSendsTheImagesFrequencyAgain)
{
    const int16_t k = 7;
    DeviceImages[0].ParamBlock[XoverIdx[k]] = 0x2E;  // 12000 Hz
    DeviceImages[0].ParamBlock[XoverIdx[k] + 1] = 0xE0;
    // An empty box, letters, two points or a lone minus all count as no number. Each time the
    // setter rewrites the box, bar and record from the image and sends that frequency again, with
    // the list's slope 4. Filter 7 goes out as channel 5, side 1.
    for (const char* typed : {"", "abc", "1.2.3", "-"}) {
        SCOPED_TRACE(typed);
        Enter(k, typed, 4);
        linked.unit.ClearLog();
        SendCrossoverFilter(k);
        EXPECT_EQ(panel->Text8[k].Text(), "12000");
        EXPECT_EQ(panel->HScroll1[k].Value(), 12000);
        EXPECT_EQ(DeviceRecords[0].XoverFreqHz[k], 12000);
        EXPECT_EQ(linked.Requests(), std::vector<DeviceFrame>{RequestFrame(CmdSetCrossover, {5, 1, 0, 0, 0, 0x2E, 0xE0, 4})});
    }
    ExpectUnitHoldsTheImage();
}

TEST_F(CrossoverLinkTest, AFrequencyBeyondTheBarIsHeldToItsRange)
{
    struct Case {
        const char* typed;
        int hz;
    };
    // Values above 20000 are held at 20000, and values below 20, negatives included, at 20. The
    // record, the image word and the sent bytes all carry the held value.
    for (const Case c : {Case{"50000", 20000}, Case{"70000", 20000}, Case{"19", 20}, Case{"-300", 20}}) {
        SCOPED_TRACE(c.typed);
        Enter(1, c.typed, 5);
        linked.unit.ClearLog();
        SendCrossoverFilter(1);
        EXPECT_EQ(panel->Text8[1].Text(), std::to_string(c.hz));
        EXPECT_EQ(panel->HScroll1[1].Value(), c.hz);
        EXPECT_EQ(DeviceRecords[0].XoverFreqHz[1], c.hz);
        EXPECT_EQ(GetWordBE(DeviceImages[0].ParamBlock, XoverIdx[1]), c.hz);
        ASSERT_EQ(linked.Requests().size(), 1u);
        // Bytes 9 and 10 of the sent frame are read together as a big-endian word.
        EXPECT_EQ(linked.Requests()[0][9] * 256 + linked.Requests()[0][10], c.hz);
    }
}

TEST_F(CrossoverLinkTest, OfflineOrSuspendedNothingGoesOutAndEverythingElseFollows)
{
    // Each flag is raised alone and is lowered again before the checks.
    for (int16_t* flag : {&Offline, &SuspendSend}) {
        *flag = True;
        Enter(4, "315.5", 7);
        SendCrossoverFilter(4);
        *flag = False;
        EXPECT_TRUE(linked.Requests().empty());
        // 315.5 is cut to 315 and stored as 1, 59 (256 + 59).
        EXPECT_EQ(panel->Text8[4].Text(), "315");
        EXPECT_EQ(panel->HScroll1[4].Value(), 315);
        EXPECT_EQ(DeviceRecords[0].XoverFreqHz[4], 315);
        EXPECT_EQ(DeviceRecords[0].XoverSlope[4], 7);
        EXPECT_EQ(ImageByte(4, 0), 1);
        EXPECT_EQ(ImageByte(4, 1), 59);
        EXPECT_EQ(ImageByte(4, 2), 7);
        // Zeroing the high byte makes the second pass prove that it writes the image again, rather
        // than finding the byte the first pass left.
        DeviceImages[0].ParamBlock[XoverIdx[4]] = 0;
    }
}

TEST_F(CrossoverLinkTest, AFailedRequestKeepsTheNewFilterAndTakesTheProgramOffline)
{
    // The simulated unit stops answering, so the send fails.
    linked.GoSilent();
    Enter(10, "80", 6);
    SendCrossoverFilter(10);
    // One warning appears and the program goes offline, yet the new filter stays in the box, the
    // bar, the record and the image.
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].title, "Problema de comunicacion");
    EXPECT_EQ(Offline, True);
    EXPECT_EQ(panel->Text8[10].Text(), "80");
    EXPECT_EQ(panel->HScroll1[10].Value(), 80);
    EXPECT_EQ(DeviceRecords[0].XoverFreqHz[10], 80);
    EXPECT_EQ(ImageByte(10, 1), 80);
    EXPECT_EQ(ImageByte(10, 2), 6);
}

TEST_F(CrossoverLinkTest, TheChannelHookDoesNothing)
{
    // A copy of the image, compared after the hook has run for all eight channels.
    const DeviceImage before = DeviceImages[0];
    for (int16_t ch = 0; ch < 8; ++ch)
        ChannelChangedHook(ch);
    EXPECT_TRUE(linked.Requests().empty());
    EXPECT_TRUE(SameImage(DeviceImages[0], before));
}

} // namespace
