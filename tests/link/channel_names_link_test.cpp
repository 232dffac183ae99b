// The output names: the editor, SendChannelNames and the captions that show
// the names, against the simulated unit over a pseudo-terminal.
#include <gtest/gtest.h>

#include <QDialog>

#include "app/factory.h"
#include "app/image.h"
#include "app/state.h"
#include "link/channel_name.h"
#include "link/commands.h"
#include "link/qt/FrmEditLabel.h"
#include "link/qt/channel_names.h"
#include "link/unit_state.h"
#include "panel/qt/FrmCtrl.h"
#include "sim/sim_unit.h"
#include "support/qt/linked_slot.h"
#include "support/qt/linked_unit.h"
#include "support/qt/panel_slot.h"
#include "support/qt/scripted_services.h"

namespace {

// The six outputs' factory names, each exactly six characters, for channels 2..7.
constexpr std::array<const char*, 6> FactoryNames = {"Low-A ", "Low-B ", "Mid-A ", "Mid-B ", "High-A", "High-B"};

// A reference into ChannelNames for channel ch, so assigning through it changes the table itself.
std::string& NameOf(int ch) { return ChannelNames[ChannelUnitIndex(ch, 0)]; }

// Replaces the box's text by typing, as a person who selected it all.
void Retype(TextBox& box, const std::string& text)
{
    // Selecting the whole text makes the next key or typed text replace it.
    box.SetSelStart(0);
    box.SetSelLength(static_cast<int32_t>(box.Text().size()));
    // Typing nothing would leave the selection, so key 8 deletes it.
    if (text.empty())
        box.UserKey(8);
    else
        box.UserType(text);
}

std::string UnitName(const SimUnit& unit, int ch)
{
    std::string name;
    // The simulated unit keeps each name's six bytes 64 past its NameIdx position.
    for (int i = 0; i < 6; ++i) name += static_cast<char>(unit.ByteAt(NameIdx[ch] + 64 + i));
    return name;
}

class ChannelNamesLinkTest : public LinkedSlotTest {
protected:
    void SetUp() override
    {
        LinkedSlotTest::SetUp();
        // As the window refresh leaves them: the inputs' texts, the outputs' names from the
        // image, every caption shown and nothing sent.
        NameOf(0) = "InputA";
        NameOf(1) = "InputB";
        for (int ch = 2; ch <= 7; ++ch) NameOf(ch) = ImageChannelName(static_cast<int16_t>(ch));
        OutputViewMode[1] = 1;  // Out2 shown with In A
        OutputViewMode[4] = 2;  // Out5 shown with In B
        // SuspendSend lets SendChannelNames caption every name without sending a request.
        SuspendSend = True;
        SendChannelNames();
        SuspendSend = False;
        // Clearing the unit's log leaves each test only its own requests.
        linked.unit.ClearLog();
    }

    // The editor opened from the panel, with `script` as its modal loop; whether it closed.
    bool RunEditor(const std::function<void(FrmEditLabel&)>& script)
    {
        bool closed = false;
        // The script runs as the editor's modal loop; closed says whether the editor closed
        // itself.
        ScriptNextWindow<FrmEditLabel>(services, script, &closed);
        FrmEditLabel editor(panel);
        ShowModal(editor);
        return closed;
    }

};

TEST_F(ChannelNamesLinkTest, TheRefreshCaptionsEveryNameWithoutARequest)
{
    // The refresh left no request behind.
    EXPECT_TRUE(linked.Requests().empty());
    for (int ch = 2; ch <= 7; ++ch) {
        EXPECT_EQ(panel->Label8[ch].Caption(), FactoryNames[ch - 2]);
        EXPECT_EQ(ChannelNamesShown[ChannelUnitIndex(ch, 0)], FactoryNames[ch - 2]);
    }
    EXPECT_EQ(panel->Option2[1].Caption(), "Out + InputA");
    EXPECT_EQ(panel->Option2[17].Caption(), "Out + InputB");
    // Panel 0 (Out1) names outputs 2..6, panel 5 (Out6) outputs 1..5, each with its view's suffix.
    EXPECT_EQ(panel->Check4[0].Caption(), "Low-B +InA");
    EXPECT_EQ(panel->Check8[0].Caption(), "High-B");
    EXPECT_EQ(panel->Check4[5].Caption(), "Low-A ");
    EXPECT_EQ(panel->Check8[5].Caption(), "High-A+InB");
    EXPECT_EQ(panel->Check7[5].Caption(), "Mid-B ");
    EXPECT_EQ(panel->Check5[2].Caption(), "Low-B +InA") << "panel 2 (Out3): box 1 names Out2";
    EXPECT_EQ(panel->Check6[2].Caption(), "Mid-B ") << "box 2 skips the panel's own output";
}

TEST_F(ChannelNamesLinkTest, AcceptedNamesAreCentredSentAndShown)
{
    const std::array<const char*, 6> typed = {"Low", "Mid", "Highs", "S", "Fill", "Monitor"};
    // Short names are padded to six characters with an extra blank going first ("Low" becomes two
    // blanks, "Low" and one blank); longer ones are cut to six.
    const std::array<const char*, 6> centred = {"  Low ", "  Mid ", " Highs", "   S  ", " Fill ", "Monito"};
    const bool closed = RunEditor([&](FrmEditLabel& w) {
        EXPECT_EQ(w.Text1[2].Text(), "Low-A ");
        for (int ch = 2; ch <= 7; ++ch) Retype(w.Text1[ch], typed[ch - 2]);
        EXPECT_EQ(w.Text1[7].Text(), "Monito") << "a name box takes six characters";
        services.answers.push_back(vbYes);
        EXPECT_TRUE(w.Command1[0].UserClick());
    });

    EXPECT_TRUE(closed);
    ASSERT_EQ(services.messages.size(), 1u);
    // The question ends in a blank, unlike the wizard's.
    EXPECT_EQ(services.messages[0].text, "                Esta seguro? ");
    EXPECT_EQ(services.messages[0].title, "Editar nombre");
    EXPECT_EQ(services.messages[0].buttons, vbYesNo);

    const auto requests = linked.Requests();
    // An accepted edit sends one request per output, six in all.
    ASSERT_EQ(requests.size(), 6u);
    for (int ch = 2; ch <= 7; ++ch) {
        const std::string name = centred[ch - 2];
        // The parameters are the channel, a 0 and the six name bytes.
        CommandParams params{static_cast<uint8_t>(ch), 0};
        for (int i = 0; i < 6; ++i) params[2 + i] = static_cast<uint8_t>(name[i]);
        EXPECT_EQ(requests[ch - 2], BuildFrame(0, CmdSetChannelName, params)) << ch;
        EXPECT_EQ(UnitName(linked.unit, ch), name);
        EXPECT_EQ(ImageChannelName(static_cast<int16_t>(ch)), name);
        EXPECT_EQ(NameOf(ch), name);
        EXPECT_EQ(ChannelNamesShown[ChannelUnitIndex(ch, 0)], name);
        EXPECT_EQ(panel->Label8[ch].Caption(), name);
    }
    // Panel 0's first box names Out2 with In A's view suffix, now with the new name.
    EXPECT_EQ(panel->Check4[0].Caption(), "  Mid +InA");
    EXPECT_EQ(panel->Check8[0].Caption(), "Monito");
    EXPECT_EQ(panel->Check8[5].Caption(), " Fill +InB");
    EXPECT_EQ(panel->Check7[5].Caption(), "   S  ");
    // The view options show the inputs' texts and keep their captions.
    EXPECT_EQ(panel->Option2[4].Caption(), "Out + InputA");
}

TEST_F(ChannelNamesLinkTest, RefusedNamesChangeAndSendNothing)
{
    const struct {
        int ch;
        std::string text;
    } cases[] = {
        {2, ""},            // empty
        {5, "a\tb"},        // a tab
        {7, "Caf\xE9"},     // an accented letter (above 127)
    };
    for (const auto& c : cases) {
        services.messages.clear();
        const bool closed = RunEditor([&](FrmEditLabel& w) {
            Retype(w.Text1[3], "Kept");
            w.Text1[c.ch].SetText(c.text);  // pasted
            services.answers.push_back(vbYes);
            w.Command1[0].UserClick();
            // The box is emptied, the other boxes keep what was typed, and the window stays open.
            EXPECT_EQ(w.Text1[c.ch].Text(), "") << "the refused box is emptied";
            EXPECT_EQ(w.Text1[3].Text(), "Kept");
        });
        EXPECT_FALSE(closed) << c.ch;
        // The question, then the refusal.
        ASSERT_EQ(services.messages.size(), 2u);
        EXPECT_EQ(services.messages[1].text, "Nombre no admitido!");
        EXPECT_EQ(services.messages[1].title, "Editar Nombre");
        EXPECT_EQ(services.messages[1].buttons, vbInformation);
        // Nothing typed before the refusal reaches the table.
        EXPECT_EQ(NameOf(3), "Low-B ");
    }
    EXPECT_TRUE(linked.Requests().empty());
    EXPECT_EQ(UnitName(linked.unit, 3), "Low-B ");
}

TEST_F(ChannelNamesLinkTest, SixBlanksPassAndNoAtTheQuestionKeepsTheWindowOpen)
{
    bool closed = RunEditor([&](FrmEditLabel& w) {
        // Six blanks count as a name.
        Retype(w.Text1[4], "      ");
        services.answers.push_back(vbNo);
        w.Command1[0].UserClick();
    });
    // Answering No keeps the editor open and sends nothing.
    EXPECT_FALSE(closed);
    EXPECT_TRUE(linked.Requests().empty());

    closed = RunEditor([&](FrmEditLabel& w) {
        Retype(w.Text1[4], "      ");
        services.answers.push_back(vbYes);
        w.Command1[0].UserClick();
    });
    EXPECT_TRUE(closed);
    // All six outputs are sent, even though only one changed.
    EXPECT_EQ(linked.Requests().size(), 6u);
    EXPECT_EQ(UnitName(linked.unit, 4), "      ");
    EXPECT_EQ(panel->Label8[4].Caption(), "      ");
}

TEST_F(ChannelNamesLinkTest, ASilentUnitStopsTheNamesAtTheFailedOutput)
{
    // A copy of the image, kept to prove only the sent names changed.
    const DeviceImage before = DeviceImages[0];
    NameOf(0) = "In-A";  // the inputs' texts changed since the view options were captioned
    NameOf(1) = "In-B";
    // The third request from now is Out3's; it and every later request go unanswered.
    linked.unit.AddFault(SilentFrom(linked.unit.RequestCount() + 3));  // Out3's request
    const bool closed = RunEditor([&](FrmEditLabel& w) {
        const std::array<const char*, 6> typed = {"A1", "A2", "A3", "A4", "A5", "A6"};
        for (int ch = 2; ch <= 7; ++ch) Retype(w.Text1[ch], typed[ch - 2]);
        services.answers.push_back(vbYes);
        w.Command1[0].UserClick();
    });

    EXPECT_TRUE(closed) << "the editor closes after a failed send too";
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[1].title, "Problema de comunicacion");
    EXPECT_EQ(Offline, True);

    // Out1 and Out2 were sent and shown.
    for (int ch = 2; ch <= 3; ++ch) {
        const std::string name = ch == 2 ? "  A1  " : "  A2  ";
        EXPECT_EQ(UnitName(linked.unit, ch), name);
        EXPECT_EQ(ImageChannelName(static_cast<int16_t>(ch)), name);
        EXPECT_EQ(NameOf(ch), name);
        EXPECT_EQ(panel->Label8[ch].Caption(), name);
    }
    // Out3 on keep what the unit has, in the table, the image and every caption.
    for (int ch = 4; ch <= 7; ++ch) {
        EXPECT_EQ(UnitName(linked.unit, ch), FactoryNames[ch - 2]);
        EXPECT_EQ(ImageChannelName(static_cast<int16_t>(ch)), FactoryNames[ch - 2]);
        EXPECT_EQ(NameOf(ch), FactoryNames[ch - 2]);
        EXPECT_EQ(ChannelNamesShown[ChannelUnitIndex(ch, 0)], FactoryNames[ch - 2]);
        EXPECT_EQ(panel->Label8[ch].Caption(), FactoryNames[ch - 2]);
    }
    // Only the name bytes of channels 2 and 3 may differ from the copy.
    for (int i = 0; i < DeviceImageSize; ++i) {
        if (i >= NameIdx[2] && i < NameIdx[2] + 6) continue;
        if (i >= NameIdx[3] && i < NameIdx[3] + 6) continue;
        ASSERT_EQ(ImageBytes(DeviceImages[0])[i], ImageBytes(before)[i]) << "image byte " << i;
    }
    // The view options and the overlay boxes keep their captions, even for the outputs sent.
    EXPECT_EQ(panel->Check4[5].Caption(), "Low-A ");
    EXPECT_EQ(panel->Check4[0].Caption(), "Low-B +InA");
    EXPECT_EQ(panel->Check6[5].Caption(), "Mid-A ");
    EXPECT_EQ(panel->Check8[0].Caption(), "High-B");
    EXPECT_EQ(panel->Option2[1].Caption(), "Out + InputA");
    EXPECT_EQ(panel->Option2[17].Caption(), "Out + InputB");
}

}  // namespace
