// The setup wizard on an offline control window: its pages and buttons, the mode list with the
// options and routing each mode sets, the preset lists filled from the caches, the service
// buttons, and "Cargar" run through without a unit.
#include "presets/qt/FrmSetupWizard.h"

#include "app/factory.h"
#include "app/image.h"
#include "app/state.h"
#include "panel/qt/FrmCtrl.h"
#include "presets/bank_cache.h"
#include "support/preset_bytes.h"
#include "support/qt/offline_panel.h"
#include "support/qt/real_input.h"
#include "support/qt/scripted_services.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Drives the setup wizard against an offline control window opened in a temporary folder. It
// checks what each page shows, which controls the chosen mode fixes, and what the wizard writes
// into SetupImage and, on "Cargar", into the unit's image. Before each test the fixture gives the
// factory speaker and factory amplifier caches one valid record each, so both preset lists have an
// entry, and it empties all four caches afterwards. Each test builds its own FrmSetupWizard, moves
// through pages with Forward and reads the controls and shared globals directly. RowTop holds the
// expected Top of each of the six speaker lists, 480 apart.
constexpr std::array<double, 6> RowTop = {1440, 1920, 2400, 2880, 3360, 3840};
// Top of a stereo pair's single speaker list, halfway between the pair's two rows; for pair 0 that
// is (1440 + 1920) / 2 = 1680.
constexpr std::array<double, 3> PairMiddle = {1680, 2640, 3600};

// Fills a speaker record from the factory speaker file bytes for the name and sets the valid flag
// at byte 44; the lists take a record only when that byte is exactly 1, so 0 and 2 both drop it.
SpeakerPresetRecord Speaker(const std::string& name, uint8_t valid = 1)
{
    SpeakerPresetRecord record;
    const auto bytes = FactorySpeakerFile(name, 0);
    std::copy(bytes.begin(), bytes.end(), record.Bytes.begin());
    record.Bytes[44] = valid;
    return record;
}

// Builds an amplifier record with the level in byte 0, the name written by SetAmpPresetName and
// the valid flag in byte 16.
AmpPresetRecord Amp(const std::string& name, uint8_t level, uint8_t valid = 1)
{
    AmpPresetRecord record;
    record.Bytes[0] = level;
    SetAmpPresetName(record, name);
    record.Bytes[16] = valid;
    return record;
}

// List entries show names padded with spaces to 15 characters, so a name passed here must be at
// most 15 characters long.
std::string Padded(const std::string& name) { return name + std::string(15 - name.size(), ' '); }

class SetupWizardTest : public ::testing::Test {
protected:
    // One valid record in each factory cache keeps "Cargar" from being refused for an empty list
    // unless a test overwrites these.
    void SetUp() override
    {
        FactorySpeakerCache[0] = Speaker("Factory A");
        FactoryAmpCache[0] = Amp("Amp A", 100);
    }
    // The caches are globals that outlive the fixture, so each one is emptied here to keep records
    // out of the next test.
    void TearDown() override
    {
        FactorySpeakerCache = {};
        UserSpeakerCache = {};
        FactoryAmpCache = {};
        UserAmpCache = {};
    }

    std::vector<std::string> Items(const ComboBox& list)
    {
        std::vector<std::string> items;
        for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
        return items;
    }
    // Clicks Command1 once per page. ASSERT_TRUE inside a helper returns only from the helper, so
    // a failed click stops the clicking but not the calling test.
    void Forward(FrmSetupWizard& w, int pages)
    {
        for (int i = 0; i < pages; ++i) ASSERT_TRUE(w.Command1.UserClick());
    }

    ScriptedServices services;
    SharedStateReset reset;
    TempFolder folder;
    // Members are built in declaration order, so folder exists before the panel is opened in its
    // path.
    std::unique_ptr<FrmCtrl> panel = OpenOfflinePanel(folder.Path());
};

TEST_F(SetupWizardTest, OpensOnTheWelcomePageWithTheFixedChoicesDisabled)
{
    ServiceMode = True;  // offline: the service buttons stay hidden all the same
    FrmSetupWizard w(panel.get());

    EXPECT_EQ(w.windowTitle().toStdString(), "Asistente de la configuracion del sistema");
    EXPECT_EQ(w.Page(), 0);
    EXPECT_TRUE(w.Frame1[0].Visible());
    // Only the welcome frame shows at first; frames 1 to 3 are the later pages.
    for (int p = 1; p < 4; ++p) EXPECT_FALSE(w.Frame1[p].Visible());
    EXPECT_FALSE(w.Command3.Visible());
    EXPECT_FALSE(w.ProgressBar1.Visible());
    EXPECT_EQ(w.Command1.Caption(), "Siguiente");
    EXPECT_EQ(w.Command2.Caption(), "Cancelar");
    for (int b = 0; b < 4; ++b) {
        EXPECT_FALSE(w.Label4[b].Visible());
        EXPECT_FALSE(w.Shape2[b].Visible());
    }
    // The input-link and pair options are shown disabled, because the mode alone decides them.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(w.Option2[i].Enabled());
        EXPECT_FALSE(w.Option1[i].Enabled());
        EXPECT_FALSE(w.Option3[i].Enabled());
        EXPECT_FALSE(w.Option4[i].Enabled());
    }
    const std::vector<std::string> names = {"Low-A", "Low-B", "Mid-A", "Mid-B", "High-A", "High-B"};
    for (int n = 0; n < 6; ++n) {
        EXPECT_FALSE(w.Combo3[n].Enabled());
        EXPECT_EQ(Items(w.Combo3[n]), (std::vector<std::string>{"In A", "In B", "In A+B"}));
        EXPECT_EQ(w.Text1[n].Text(), names[n]);
    }
    // Combo4 is held through a pointer; it offers the six modes in the order of the unit's mode
    // byte.
    EXPECT_EQ(Items(*w.Combo4), (std::vector<std::string>{"2x2", "2x2 + 1", "2x3", "1x4", "1x5", "1x6"}));
}

// The mode list opens on the unit's mode; a byte past the list counts as "2x2".
TEST_F(SetupWizardTest, TheUnitsModeSetsOptionsRoutingAndSpeakerListLayout)
{
    // unitByte is written to byte 455 of the unit's image; mode, inputLink, pairs and routing are
    // what the wizard must derive from it.
    struct Case {
        uint8_t unitByte;
        int mode;
        int inputLink;
        std::array<int, 3> pairs;  // -1 neither, 0 mono, 1 stereo
        std::array<int, 6> routing;
    };
    // The last case, byte 9, lies past the six modes and must give exactly mode 0's options and
    // routing.
    const Case cases[] = {
        {0, 0, 1, {1, 1, -1}, {0, 1, 0, 1, 0, 0}}, {1, 1, 1, {1, 1, -1}, {0, 1, 0, 1, 2, 2}},
        {2, 2, 1, {1, 1, 1}, {0, 1, 0, 1, 0, 1}},  {3, 3, 0, {0, 0, 0}, {0, 0, 0, 0, 2, 2}},
        {4, 4, 0, {0, 0, 0}, {0, 0, 0, 0, 0, 2}},  {5, 5, 0, {0, 0, 0}, {0, 0, 0, 0, 0, 0}},
        {9, 0, 1, {1, 1, -1}, {0, 1, 0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.unitByte));
        // The wizard reads the unit's image while it is built, so the byte is set before each
        // construction.
        DeviceImages[0].ParamBlock[455] = c.unitByte;
        FrmSetupWizard w(panel.get());

        EXPECT_EQ(w.Combo4->ListIndex(), c.mode);
        // The mode is copied into SetupImage as the list index, so the out-of-range 9 is stored as
        // 0.
        EXPECT_EQ(SetupImage.ParamBlock[455], c.mode);
        EXPECT_TRUE(w.Option2[c.inputLink].Value());
        EXPECT_FALSE(w.Option2[1 - c.inputLink].Value());
        EXPECT_EQ(SetupImage.ParamBlock[460], c.inputLink);
        const ControlArray<OptionButton>* pairs[] = {&w.Option1, &w.Option3, &w.Option4};
        for (int p = 0; p < 3; ++p) {
            SCOPED_TRACE(p);
            EXPECT_EQ((*pairs[p])[0].Value(), c.pairs[p] == 0);
            EXPECT_EQ((*pairs[p])[1].Value(), c.pairs[p] == 1);
            const bool stereo = c.pairs[p] == 1;
            // In a stereo pair the first list moves to PairMiddle and the second hides; in mode 2,
            // pair 2 puts Combo1[4] at 3600 and hides Combo1[5].
            EXPECT_EQ(w.Combo1[2 * p].Top(), stereo ? PairMiddle[p] : RowTop[2 * p]);
            EXPECT_EQ(w.Combo1[2 * p + 1].Visible(), !stereo);
        }
        for (int n = 0; n < 6; ++n) {
            EXPECT_EQ(w.Combo3[n].ListIndex(), c.routing[n]);
            // Each output's routing byte sits 40 bytes after the previous one: Out1 at 184, Out6
            // at 184 + 40 * 5 = 384.
            EXPECT_EQ(SetupImage.ParamBlock[184 + 40 * n], c.routing[n]);
        }
    }
    // After the loop the unit's byte still holds 9 from the last case, so constructing the wizard
    // wrote only to SetupImage.
    EXPECT_EQ(DeviceImages[0].ParamBlock[455], 9) << "the unit's image is not touched by opening";
}

TEST_F(SetupWizardTest, ChoosingAnotherModeRearrangesThePairs)
{
    DeviceImages[0].ParamBlock[455] = 2;
    FrmSetupWizard w(panel.get());
    // One page forward reaches the mode page, where Combo4 takes a choice.
    Forward(w, 1);
    // "1x4" turns the input link off and makes every pair mono, so all six lists show at their own
    // rows.
    ASSERT_TRUE(w.Combo4->UserSelect(3));  // "1x4"
    EXPECT_TRUE(w.Option2[0].Value());
    EXPECT_EQ(SetupImage.ParamBlock[460], 0);
    EXPECT_EQ(SetupImage.ParamBlock[455], 3);
    for (int n = 0; n < 6; ++n) {
        EXPECT_TRUE(w.Combo1[n].Visible());
        EXPECT_EQ(w.Combo1[n].Top(), RowTop[n]);
    }
    // "2x2 + 1" makes pair 0 stereo and leaves pair 2 neither mono nor stereo, so both Option4
    // buttons clear and Combo1[5] stays visible.
    ASSERT_TRUE(w.Combo4->UserSelect(1));  // "2x2 + 1": Out5/Out6 keep a list each
    EXPECT_TRUE(w.Option1[1].Value());
    EXPECT_FALSE(w.Combo1[1].Visible());
    EXPECT_FALSE(w.Option4[0].Value());
    EXPECT_FALSE(w.Option4[1].Value());
    EXPECT_TRUE(w.Combo1[5].Visible());
    // Out5 and Out6 routing, at 184 + 40 * 4 and 184 + 40 * 5, both become 2, the "In A+B" entry.
    EXPECT_EQ(SetupImage.ParamBlock[344], 2);
    EXPECT_EQ(SetupImage.ParamBlock[384], 2);
}

// Tab goes through the output page as it reads: row by row, each row's speaker list when it shows,
// the pair's amplifier list with the pair's first row, the row's name; then the buttons from left
// to right, and round again. Shift+Tab goes the same way back. The routing lists and the pairs'
// options, fixed by the mode, take no focus.
TEST_F(SetupWizardTest, TabFollowsTheOutputPageRowByRowThenTheButtons)
{
    using Names = std::vector<std::string>;
    struct Case {
        uint8_t mode;
        Names cycle;  // from "Low-A" back to it
    };
    // In mode 0 pair 2 has neither option, so Out5 and Out6 each keep a list; mode 2 makes pair 2
    // stereo and drops "Out6 list"; mode 3 makes every pair mono, so every row's list takes a
    // stop, but each amplifier list still comes only with its pair's first row.
    const Case cases[] = {
        {0, {"Low-B", "Out3 list", "Amp 2", "Mid-A", "Mid-B", "Out5 list", "Amp 3", "High-A", "Out6 list",
             "High-B", "Cancelar", "Atras", "Siguiente", "Out1 list", "Amp 1", "Low-A"}},
        {2, {"Low-B", "Out3 list", "Amp 2", "Mid-A", "Mid-B", "Out5 list", "Amp 3", "High-A", "High-B",
             "Cancelar", "Atras", "Siguiente", "Out1 list", "Amp 1", "Low-A"}},
        {3, {"Out2 list", "Low-B", "Out3 list", "Amp 2", "Mid-A", "Out4 list", "Mid-B", "Out5 list", "Amp 3",
             "High-A", "Out6 list", "High-B", "Cancelar", "Atras", "Siguiente", "Out1 list", "Amp 1", "Low-A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        DeviceImages[0].ParamBlock[455] = c.mode;
        FrmSetupWizard w(panel.get());
        // The window is shown and active so that key presses move Qt's focus between its widgets.
        ShowActive(w);
        // Two pages forward reaches the output page.
        Forward(w, 2);
        // Maps each focusable control to the label used in the expected cycles; a name box is
        // labelled by its current text.
        std::vector<std::pair<const Control*, std::string>> names = {
            {&w.Command1, "Siguiente"}, {&w.Command2, "Cancelar"}, {&w.Command3, "Atras"}};
        for (int n = 0; n < 6; ++n) {
            names.emplace_back(&w.Combo1[n], "Out" + std::to_string(n + 1) + " list");
            names.emplace_back(&w.Text1[n], w.Text1[n].Text());
        }
        for (int pair = 0; pair < 3; ++pair) names.emplace_back(&w.Combo2[pair], "Amp " + std::to_string(pair + 1));
        // A stop counts only when the control's own focus flag and Qt's focus widget agree;
        // anything else reads "another" and so fails the comparison.
        auto focused = [&]() -> std::string {
            for (const auto& [control, name] : names)
                if (control->HasFocus() && QApplication::focusWidget() == control->Widget()) return name;
            return "another";
        };
        auto cycle = [&](Qt::KeyboardModifiers modifiers) {
            Names stops;
            w.Text1[0].SetFocus();
            // The 30-press cap ends the loop if focus never returns to "Low-A"; the longest
            // expected cycle has 18 stops.
            for (int i = 0; i < 30 && (stops.empty() || stops.back() != "Low-A"); ++i) {
                Press(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
                stops.push_back(focused());
            }
            return stops;
        };
        EXPECT_EQ(cycle(Qt::NoModifier), c.cycle);
        // The backward cycle is the forward one reversed without its closing "Low-A", then
        // "Low-A"; for mode 2 it starts "Amp 1", "Out1 list", "Siguiente".
        Names back(c.cycle.rbegin() + 1, c.cycle.rend());
        back.push_back("Low-A");
        EXPECT_EQ(cycle(Qt::ShiftModifier), back);
    }
}

TEST_F(SetupWizardTest, ListsShowValidRecordsFactoryFirst)
{
    // Record 0 is overwritten as invalid, so the factory part of the list starts at index 3.
    FactorySpeakerCache[0] = Speaker("Empty", 0);
    FactorySpeakerCache[3] = Speaker("Factory 3");
    FactorySpeakerCache[150] = Speaker("Factory 150");
    FactorySpeakerCache[151] = Speaker("Two", 2);  // only a valid byte of exactly 1 counts
    UserSpeakerCache[0] = Speaker("User 0");
    UserSpeakerCache[7] = Speaker("User 7");
    UserSpeakerCache[19] = Speaker("User 19");
    FactoryAmpCache[0] = Amp("Amp F", 80, 0);
    FactoryAmpCache[199] = Amp("Amp F199", 80);
    UserAmpCache[2] = Amp("Amp U2", 90);

    FrmSetupWizard w(panel.get());

    // Valid factory records come first in cache order, then valid user records; "Empty" and "Two"
    // are left out.
    const std::vector<std::string> speakers = {Padded("Factory 3"), Padded("Factory 150"), Padded("User 0"),
                                               Padded("User 7"), Padded("User 19")};
    // SpeakerLast is the index of the last entry: five entries give 4.
    EXPECT_EQ(w.SpeakerLast(), 4);
    for (int n = 0; n < 6; ++n) {
        EXPECT_EQ(Items(w.Combo1[n]), speakers);
        EXPECT_EQ(w.Combo1[n].ListIndex(), 0);
    }
    // SpeakerPresetList keeps the records in list order, so entry 1 is factory record 150 and
    // entry 4 is user record 19.
    EXPECT_EQ(SpeakerPresetList[1], FactorySpeakerCache[150]);
    EXPECT_EQ(SpeakerPresetList[4], UserSpeakerCache[19]);
    // "Amp F" has valid byte 0, leaving two amplifier entries and a last index of 1.
    EXPECT_EQ(w.AmpLast(), 1);
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(Items(w.Combo2[p]), (std::vector<std::string>{Padded("Amp F199"), Padded("Amp U2")}));
        EXPECT_EQ(w.Combo2[p].ListIndex(), 0);
    }
    EXPECT_EQ(AmpPresetList[1], UserAmpCache[2]);
}

TEST_F(SetupWizardTest, PagesGoBackAndForthKeepingTheChoices)
{
    // A second factory speaker gives each speaker list an index 1 to select.
    FactorySpeakerCache[1] = Speaker("Second");
    FrmSetupWizard w(panel.get());
    Forward(w, 2);
    EXPECT_EQ(w.Page(), 2);
    EXPECT_TRUE(w.Frame1[2].Visible());
    EXPECT_TRUE(w.Command3.Visible());
    ASSERT_TRUE(w.Combo1[4].UserSelect(1));
    // The typed character goes in at the start of the existing text, so "Mid-B" becomes "XMid-B".
    ASSERT_TRUE(w.Text1[3].UserType("X"));
    Forward(w, 1);
    EXPECT_EQ(w.Command1.Caption(), "Cargar");
    ASSERT_TRUE(w.Command3.UserClick());
    EXPECT_EQ(w.Page(), 2);
    EXPECT_EQ(w.Command1.Caption(), "Siguiente");
    Forward(w, 1);
    EXPECT_EQ(w.Combo1[4].ListIndex(), 1);
    EXPECT_EQ(w.Text1[3].Text(), "XMid-B");
    // Three clicks on "Atras" from the last page reach the welcome page, where that button hides
    // again.
    ASSERT_TRUE(w.Command3.UserClick());
    ASSERT_TRUE(w.Command3.UserClick());
    ASSERT_TRUE(w.Command3.UserClick());
    EXPECT_EQ(w.Page(), 0);
    EXPECT_FALSE(w.Command3.Visible());
}

TEST_F(SetupWizardTest, CancelClosesWithoutBuilding)
{
    const ParamBlock before = DeviceImages[0].ParamBlock;
    FrmSetupWizard w(panel.get());
    bool closed = false;
    QObject::connect(&w, &QDialog::finished, [&closed] { closed = true; });
    // Three pages forward stops on the last page; a fourth click would run "Cargar".
    Forward(w, 3);
    ASSERT_TRUE(w.Command2.UserClick());
    EXPECT_TRUE(closed);
    EXPECT_EQ(w.result(), QDialog::Rejected);
    // Cancelling leaves the unit's image as it was and records no wait.
    EXPECT_EQ(DeviceImages[0].ParamBlock, before);
    EXPECT_TRUE(services.sleeps.empty());
}

TEST_F(SetupWizardTest, LoadOfflineRunsThroughToTheRefreshTheCaptionAndTheClose)
{
    DeviceImages[0].ParamBlock[455] = 2;
    FrmSetupWizard w(panel.get());
    bool closed = false;
    QObject::connect(&w, &QDialog::finished, [&closed] { closed = true; });
    // The fourth click is "Cargar" on the last page, which loads offline and closes the wizard.
    Forward(w, 4);

    EXPECT_TRUE(closed);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // ScriptedServices records one 1000 ms wait instead of sleeping.
    EXPECT_EQ(services.sleeps, std::vector<int32_t>{1000});
    EXPECT_EQ(panel->Caption(), " Tarvo RTA - Nombre del la memoria cargada: Default");
    EXPECT_FALSE(w.ProgressBar1.Visible());
    EXPECT_EQ(w.ProgressBar1.Max(), 118);
    // The mouse pointer is back to the default for the wizard and for the screen, given as
    // nullptr.
    EXPECT_EQ(services.PointerOf(&w), vbDefault);
    EXPECT_EQ(services.PointerOf(nullptr), vbDefault);
    const ParamBlock& b = DeviceImages[0].ParamBlock;
    EXPECT_EQ(b[455], 2);
    EXPECT_EQ(b[462], 7);
    // Byte 210 holds 100, the level given to "Amp A" in SetUp.
    EXPECT_EQ(b[210], 100);
    // Bytes 218 to 223 hold the six characters " Low-A", with a leading space.
    EXPECT_EQ(std::string(b.begin() + 218, b.begin() + 224), " Low-A");
    // In mode 2, channels 0 and 1 stay unmuted and the rest are muted, both in the device record
    // and in the panel's check boxes.
    for (int ch = 0; ch < 8; ++ch) {
        EXPECT_EQ(DeviceRecords[0].MuteFlag[ch], ch < 2 ? 0.0 : 1.0);
        EXPECT_EQ(panel->Check1[ch].Value(), ch < 2 ? 0 : 1);
    }
    EXPECT_EQ(panel->Label19[4].Caption(), "Muted");
    EXPECT_EQ(OutputLinked[2], 1);
}

TEST_F(SetupWizardTest, LoadWithAnEmptyListIsRefusedNamingTheList)
{
    struct Case {
        bool speakers, amps;
        const char* named;
    };
    // Each case empties one list, and the refusal must name that list by its quoted caption.
    const Case cases[] = {{false, true, "\"Preset Bafle\""}, {true, false, "\"Preset Amp\""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        // With its only valid record made invalid, that list has no entries.
        FactorySpeakerCache[0] = Speaker("Factory A", c.speakers ? 1 : 0);
        FactoryAmpCache[0] = Amp("Amp A", 100, c.amps ? 1 : 0);
        // The services object lasts across cases, so messages from earlier cases are cleared
        // first.
        services.messages.clear();
        const ParamBlock before = DeviceImages[0].ParamBlock;
        FrmSetupWizard w(panel.get());
        bool closed = false;
        QObject::connect(&w, &QDialog::finished, [&closed] { closed = true; });
        Forward(w, 4);

        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_NE(services.messages[0].text.find(c.named), std::string::npos) << services.messages[0].text;
        EXPECT_FALSE(closed);
        // The wizard stays on its last page, writes nothing to the unit's image, waits for nothing
        // and leaves the progress bar hidden.
        EXPECT_EQ(w.Page(), 3);
        EXPECT_EQ(DeviceImages[0].ParamBlock, before);
        EXPECT_TRUE(services.sleeps.empty());
        EXPECT_FALSE(w.ProgressBar1.Visible());
    }
}

}  // namespace
