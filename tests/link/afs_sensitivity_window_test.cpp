// The sensitivity window "Sensitivity Type" against the simulated unit over a pseudo-terminal:
// what it shows, and its Yes, No, Cancel, failure and offline paths.
#include "setters/qt/FrmEditAfsThr.h"

#include "app/state.h"
#include "panel/qt/FrmCtrl.h"
#include "sim/sim_state.h"
#include "support/qt/link_frames.h"
#include "support/qt/linked_panel.h"
#include "support/qt/scripted_services.h"

#include <gtest/gtest.h>

#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Command code of the single request that a confirmed OK sends. Each expected frame is built from
// it, with the four levels in the last four of its eight parameter bytes.
constexpr uint8_t SetAfsSensitivity = 0x37;
// Compared exactly, trailing blank included, with the text of the Yes/No box that OK raises before
// anything is stored or sent; QuestionTitle is that box's title.
constexpr const char* QuestionText = "Update sensitivity type, are you sure ? ";
constexpr const char* QuestionTitle = "Sensitivity Type";

using Levels = std::array<double, 4>;

// Each test gets its own scripted services and linked panel. Because services is declared first,
// the language builds it before the panel and destroys it after.
class AfsSensitivityWindowTest : public ::testing::Test {
protected:
    // Every test needs the simulated unit running behind the pseudo-terminal. A failed Start is a
    // fatal failure in SetUp, so the test body does not run.
    void SetUp() override { ASSERT_TRUE(linked.Start()); }

    // Opens the window with `script` as its modal loop; whether it closed.
    bool Run(const std::function<void(FrmEditAfsThr&)>& script)
    {
        bool closed = false;
        // The script is registered before the window is built, so the ShowModal below runs it as
        // that window's modal loop. `closed` reports whether the window finished: No expects
        // false, while Yes, Cancel and offline OK expect true.
        ScriptNextWindow<FrmEditAfsThr>(services, script, &closed);
        FrmEditAfsThr window(&linked.Window());
        ShowModal(window);
        return closed;
    }

    // Texts as shown, in selector order. Stored levels count from 0 and the lists from "1", so a
    // stored 4 shows "5".
    static std::vector<std::string> Shown(FrmEditAfsThr& w)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < 4; ++i)
            texts.push_back(w.Combo1[i].Text());
        return texts;
    }

    // Reads what the simulated unit holds, four consecutive bytes from SimSysSensitivity, so a
    // test can tell a stored level from one the unit actually took.
    std::array<uint8_t, 4> UnitLevels()
    {
        std::array<uint8_t, 4> levels{};
        for (int i = 0; i < 4; ++i)
            levels[i] = linked.Unit().ByteAt(SimSysSensitivity + i);
        return levels;
    }

    // Always device 0's record, whatever the slot table names;
    // TheLevelsAreThoseOfTheCurrentSlotsUnit relies on this to show another device's levels were
    // used.
    Levels& Stored() { return DeviceRecords[0].AfsSensitivity; }

    ScriptedServices services;
    LinkedPanel linked;
};

TEST_F(AfsSensitivityWindowTest, ShowsTheStoredLevelsPlusOne)
{
    Stored() = {4, 0, 9, 2};
    // Built without ShowModal: the constructor alone must fill the lists and pick the stored
    // levels.
    FrmEditAfsThr w(&linked.Window());
    EXPECT_EQ(w.windowTitle(), "Sensitivity Type");
    EXPECT_FALSE(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "a fixed dialog";
    // The size is checked in pixels, after converting the twip dimensions with TwipsToPixels.
    EXPECT_EQ(w.size(), QSize(TwipsToPixels(2595), TwipsToPixels(3345)));
    // Stored {4, 0, 9, 2} plus one gives 5, 1, 10, 3.
    EXPECT_EQ(Shown(w), (std::vector<std::string>{"5", "1", "10", "3"}));
    const char* names[] = {"Speech Type", "Music Low Type", "Music Medium Type", "Music HighType"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w.Label1[i].Caption(), names[i]);
        // Every list holds exactly the ten texts "1" to "10", so list index k stands for level k.
        ASSERT_EQ(w.Combo1[i].ListCount(), 10);
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(w.Combo1[i].List(k), std::to_string(k + 1));
    }
    EXPECT_EQ(w.Command1[0].Caption(), "OK");
    EXPECT_EQ(w.Command1[1].Caption(), "Cancel");
}

TEST_F(AfsSensitivityWindowTest, YesStoresSendsAndCloses)
{
    Stored() = {4, 0, 9, 2};
    const bool closed = Run([this](FrmEditAfsThr& w) {
        EXPECT_TRUE(w.Combo1[3].UserSelect(9));  // "10" for Music High
        EXPECT_TRUE(w.Combo1[0].UserSelect(0));
        // The answer is queued before the click, so the confirmation box raised inside UserClick
        // finds it; one box is expected in all.
        services.answers.push_back(vbYes);
        EXPECT_TRUE(w.Command1[0].UserClick());
    });
    EXPECT_TRUE(closed);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, QuestionText);
    EXPECT_EQ(services.messages[0].title, QuestionTitle);
    EXPECT_EQ(services.messages[0].buttons, vbYesNo);
    // Combo1[3] at index 9 and Combo1[0] at index 0 turn {4, 0, 9, 2} into 0, 0, 9, 9. The record,
    // the frame and the unit's bytes must all agree.
    EXPECT_EQ(linked.Sent(),
              std::vector<DeviceFrame>{RequestFrame(SetAfsSensitivity, {0, 0, 0, 0, 0, 0, 9, 9})});
    EXPECT_EQ(Stored(), (Levels{0, 0, 9, 9}));
    EXPECT_EQ(UnitLevels(), (std::array<uint8_t, 4>{0, 0, 9, 9}));
}

TEST_F(AfsSensitivityWindowTest, NoKeepsTheWindowOpenAsTheUserLeftIt)
{
    Stored() = {1, 1, 1, 1};
    const bool closed = Run([this](FrmEditAfsThr& w) {
        w.Combo1[1].UserSelect(6);
        services.answers.push_back(vbNo);
        w.Command1[0].UserClick();
        // Checked inside the modal loop, after No: Combo1[1] at index 6 shows "7", and the
        // untouched lists still show the stored 1 plus one.
        EXPECT_EQ(Shown(w), (std::vector<std::string>{"2", "7", "2", "2"}));
    });
    EXPECT_FALSE(closed);
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(linked.Sent().empty());
    EXPECT_EQ(Stored(), (Levels{1, 1, 1, 1}));
}

TEST_F(AfsSensitivityWindowTest, CancelStoresAndSendsNothingAndReopeningShowsTheStoredLevels)
{
    Stored() = {3, 5, 7, 8};
    // Cancel asks nothing, so no answer is queued and the message list stays empty.
    const bool closed = Run([](FrmEditAfsThr& w) {
        w.Combo1[0].UserSelect(9);
        w.Combo1[2].UserSelect(0);
        EXPECT_TRUE(w.Command1[1].UserClick());
    });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(linked.Sent().empty());
    EXPECT_EQ(Stored(), (Levels{3, 5, 7, 8}));
    FrmEditAfsThr again(&linked.Window());
    // A new window reads the record again. The cancelled picks 9 and 0 are gone, and {3, 5, 7, 8}
    // shows as 4, 6, 8, 9.
    EXPECT_EQ(Shown(again), (std::vector<std::string>{"4", "6", "8", "9"}));
}

TEST_F(AfsSensitivityWindowTest, AFailedRequestKeepsTheLevelsAndTheWindowUntilOkSucceeds)
{
    Stored() = {0, 0, 0, 0};
    // The unit stops answering, so the first confirmed OK sends its frame and the reply never
    // comes.
    linked.GoSilent();
    bool openAfterFailure = false;
    const bool closed = Run([&](FrmEditAfsThr& w) {
        bool finished = false;
        QObject::connect(&w, &QDialog::finished, [&finished] { finished = true; });
        w.Combo1[2].UserSelect(4);
        services.answers.push_back(vbYes);
        w.Command1[0].UserClick();
        // Read right after the first click: had the window finished on the failed request,
        // `finished` would already be true.
        openAfterFailure = !finished;
        EXPECT_EQ(Stored(), (Levels{0, 0, 4, 0})) << "the record already holds the new levels";
        // The link is offline now: OK asks again, sends nothing and closes.
        services.answers.push_back(vbYes);
        w.Command1[0].UserClick();
    });
    EXPECT_TRUE(openAfterFailure);
    EXPECT_TRUE(closed);
    const std::vector<DeviceFrame> sent = linked.Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], RequestFrame(SetAfsSensitivity, {0, 0, 0, 0, 0, 0, 4, 0}));
    // Three boxes: the first question, the communication-problem report, and the second question,
    // asked while offline.
    ASSERT_EQ(services.messages.size(), 3u);
    EXPECT_EQ(services.messages[0].text, QuestionText);
    EXPECT_EQ(services.messages[1].title, "Problema de comunicacion");
    EXPECT_EQ(services.messages[2].text, QuestionText);
    EXPECT_EQ(Offline, True);
}

TEST_F(AfsSensitivityWindowTest, OfflineOkStoresTheLevelsAndCloses)
{
    // Offline before opening: OK still asks, stores index 8 for Speech and closes, but sends
    // nothing.
    Offline = True;
    Stored() = {2, 2, 2, 2};
    const bool closed = Run([this](FrmEditAfsThr& w) {
        w.Combo1[0].UserSelect(8);
        services.answers.push_back(vbYes);
        w.Command1[0].UserClick();
    });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(linked.Sent().empty());
    EXPECT_EQ(Stored(), (Levels{8, 2, 2, 2}));
}

TEST_F(AfsSensitivityWindowTest, TheLevelsAreThoseOfTheCurrentSlotsUnit)
{
    // Slot 0 now names device 6, so the window shows device 6's levels {7, 6, 5, 4} as 8, 7, 6, 5.
    // The frame carries 6 as its device, and device 0's record stays {1, 1, 1, 1}.
    SlotTable[0].Device = 6;
    DeviceRecords[6].AfsSensitivity = {7, 6, 5, 4};
    Stored() = {1, 1, 1, 1};
    const bool closed = Run([this](FrmEditAfsThr& w) {
        EXPECT_EQ(Shown(w), (std::vector<std::string>{"8", "7", "6", "5"}));
        services.answers.push_back(vbYes);
        w.Command1[0].UserClick();
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(linked.Sent(),
              std::vector<DeviceFrame>{RequestFrame(SetAfsSensitivity, {0, 0, 0, 0, 7, 6, 5, 4}, 6)});
    EXPECT_EQ(Stored(), (Levels{1, 1, 1, 1}));
}

TEST_F(AfsSensitivityWindowTest, LevelsOutsideTheListShowAsTheNearestAndNeverGoOutOfRange)
{
    // 12 and 255 lie above the last index 9, and -3 lies below index 0; 9.6 also shows "10". OK
    // sends and stores the shown indexes 9, 0, 9, 9, so no level outside 0 to 9 reaches the unit.
    Stored() = {12, -3, 9.6, 255};
    const bool closed = Run([this](FrmEditAfsThr& w) {
        EXPECT_EQ(Shown(w), (std::vector<std::string>{"10", "1", "10", "10"}));
        for (int i = 0; i < 4; ++i)
            EXPECT_GE(w.Combo1[i].ListIndex(), 0) << "every list has an entry chosen";
        services.answers.push_back(vbYes);
        w.Command1[0].UserClick();
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(linked.Sent(),
              std::vector<DeviceFrame>{RequestFrame(SetAfsSensitivity, {0, 0, 0, 0, 9, 0, 9, 9})});
    EXPECT_EQ(Stored(), (Levels{9, 0, 9, 9}));
}

} // namespace
