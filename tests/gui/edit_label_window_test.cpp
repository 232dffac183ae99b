// The name editor offline: what it shows, the locks, and names changed
// locally when nothing is sent.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include <memory>

#include "app/factory.h"
#include "app/image.h"
#include "app/state.h"
#include "link/channel_name.h"
#include "link/qt/FrmEditLabel.h"
#include "link/unit_state.h"
#include "panel/qt/FrmCtrl.h"
#include "support/qt/panel_slot.h"
#include "support/qt/scripted_services.h"

namespace {

// Loads factory image 0 offline, builds a panel window, and copies the image's names for channels
// 2 to 7 into unit 0's ChannelNames so both start equal.
class EditLabelWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        Offline = True;
        ASSERT_TRUE(LoadFactoryImage(0));
        slot = std::make_unique<PanelSlot>();
        panel = &slot->Window();
        for (int ch = 2; ch <= 7; ++ch) Name(ch) = ImageChannelName(static_cast<int16_t>(ch));
    }
    void TearDown() override
    {
        // The panel window goes before the shared state it was built from is reset.
        slot.reset();
        ResetSharedState();
    }

    // Unit 0's name for channel ch; writing through it changes what a newly opened editor shows.
    static std::string& Name(int ch) { return ChannelNames[ChannelUnitIndex(ch, 0)]; }

    // Runs script while the modal editor is up and returns whether it closed.
    bool RunEditor(const std::function<void(FrmEditLabel&)>& script)
    {
        bool closed = false;
        ScriptNextWindow<FrmEditLabel>(services, script, &closed);
        FrmEditLabel editor(panel);
        ShowModal(editor);
        return closed;
    }

    ScriptedServices services;
    std::unique_ptr<PanelSlot> slot;
    // Owned by slot; valid until TearDown.
    FrmCtrl* panel = nullptr;
};

TEST_F(EditLabelWindowTest, ShowsTheSixNamesUnderTheirLabels)
{
    Name(5) = "Sub";  // a name not yet centred shows as it stands
    FrmEditLabel editor(panel);
    EXPECT_EQ(editor.windowTitle(), "Editar Nombre");
    for (int ch = 2; ch <= 7; ++ch) {
        EXPECT_EQ(editor.Text1[ch].Text(), Name(ch));
        // Each box holds at most six characters.
        EXPECT_EQ(editor.Text1[ch].MaxLength(), 6);
        EXPECT_TRUE(editor.Text1[ch].Enabled());
        // Labels count from 0 for channel 2, which is shown as Output 1.
        EXPECT_EQ(editor.Label3[ch - 2].Caption(), "Output " + std::to_string(ch - 1));
    }
    EXPECT_EQ(editor.Text1[5].Text(), "Sub");
    EXPECT_EQ(editor.Command1[0].Caption(), "Aceptar");
    EXPECT_EQ(editor.Command1[1].Caption(), "Cancelar");
    EXPECT_TRUE(editor.Command1[0].Enabled());
}

TEST_F(EditLabelWindowTest, EitherLockLeavesOnlyCancelar)
{
    for (int lock = 0; lock < 2; ++lock) {
        // Pass 0 locks the keys, pass 1 the panel.
        DeviceRecords[0].KeyLocked = lock == 0 ? 1.0 : 0.0;
        DeviceRecords[0].PanelLocked = lock == 1 ? 1.0 : 0.0;
        const bool closed = RunEditor([](FrmEditLabel& w) {
            EXPECT_EQ(w.Text1[2].Text(), "Low-A ") << "the names still show";
            for (int ch = 2; ch <= 7; ++ch) {
                EXPECT_FALSE(w.Text1[ch].Enabled());
                // A disabled box refuses typing, and Aceptar refuses the click.
                EXPECT_FALSE(w.Text1[ch].UserType("x"));
            }
            EXPECT_FALSE(w.Command1[0].UserClick());
            EXPECT_TRUE(w.Command1[1].UserClick());
        });
        EXPECT_TRUE(closed);
    }
    // Neither pass shows a message, and the factory name stays.
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(Name(2), "Low-A ");
}

TEST_F(EditLabelWindowTest, CancelarKeepsTheNames)
{
    const bool closed = RunEditor([](FrmEditLabel& w) {
        w.Text1[3].SetText("");
        w.Text1[3].UserType("New");
        EXPECT_TRUE(w.Command1[1].UserClick());
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(Name(3), "Low-B ");
    // Cancelar changes neither ChannelNames nor the image.
    EXPECT_EQ(ImageChannelName(3), "Low-B ");
}

TEST_F(EditLabelWindowTest, OfflineTheNamesChangeLocallyAndShow)
{
    const bool closed = RunEditor([this](FrmEditLabel& w) {
        w.Text1[6].SetText("");
        w.Text1[6].UserType("Top");
        // Queued before the click, because Aceptar asks its question during the click.
        services.answers.push_back(vbYes);
        w.Command1[0].UserClick();
    });
    EXPECT_TRUE(closed);
    // Names are centred in six characters, the odd space going left: "Top" becomes two spaces,
    // Top, one space.
    EXPECT_EQ(Name(6), "  Top ");
    EXPECT_EQ(ImageChannelName(6), "  Top ");
    EXPECT_EQ(panel->Label8[6].Caption(), "  Top ");
    // Other captions keep their own names; only those showing channel 6 change.
    EXPECT_EQ(panel->Check8[0].Caption(), "High-B");
    EXPECT_EQ(panel->Check7[0].Caption(), "  Top ");
}

// A name pasted with the box's context menu stops at the box's six characters, as typed ones do:
// the window, the image and the captions all get what the box shows.
TEST_F(EditLabelWindowTest, APastedNameStopsAtSixCharacters)
{
    const bool closed = RunEditor([this](FrmEditLabel& w) {
        w.Text1[6].SetText("");
        QGuiApplication::clipboard()->setText(QStringLiteral("TenLetters"));
        // The box's widget is a QLineEdit, so its own context menu and length limit apply.
        auto& edit = *static_cast<QLineEdit*>(w.Text1[6].Widget());
        QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(2, 2), edit.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&edit, &open);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            if (action->text().remove(u'&').startsWith(QStringLiteral("Paste"))) action->trigger();
        menu->close();
        // "TenLetters" is cut to the six characters the box allows.
        EXPECT_EQ(edit.text().toStdString(), "TenLet");
        services.answers.push_back(vbYes);
        w.Command1[0].UserClick();
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(Name(6), "TenLet");
    EXPECT_EQ(ImageChannelName(6), "TenLet");
    EXPECT_EQ(panel->Label8[6].Caption(), "TenLet");
    EXPECT_EQ(panel->Check7[0].Caption(), "TenLet");
}

// Names read from the unit may be padded with NULs: each box shows and holds the name up to its
// first NUL, so accepting the editor unchanged passes the check and sends the names centred.
TEST_F(EditLabelWindowTest, NulPaddedNamesFromTheUnitAreTakenUpToTheirFirstNul)
{
    Name(3) = std::string("AB\0\0\0\0", 6);
    Name(5) = std::string("\0\0\0\0\0\0", 6);
    // Only "Sub" is kept; the X after the first NUL is dropped.
    Name(7) = std::string("Sub\0X\0", 6);
    const bool closed = RunEditor([this](FrmEditLabel& w) {
        EXPECT_EQ(w.Text1[3].Text(), "AB");
        EXPECT_EQ(w.Text1[5].Text(), "");
        EXPECT_EQ(w.Text1[7].Text(), "Sub");
        // Box 5 starts empty, so typing gives exactly "Mid".
        w.Text1[5].UserType("Mid");
        services.answers.push_back(vbYes);
        w.Command1[0].UserClick();
    });
    EXPECT_TRUE(closed);
    // The single message is Aceptar's question; none of the names was refused.
    EXPECT_EQ(services.messages.size(), 1u) << "the question only, no refusal";
    EXPECT_EQ(Name(3), "  AB  ");
    EXPECT_EQ(Name(5), "  Mid ");
    EXPECT_EQ(Name(7), "  Sub ");
    EXPECT_EQ(ImageChannelName(3), "  AB  ");
    EXPECT_EQ(panel->Label8[7].Caption(), "  Sub ");
}

// Keys as in a Windows edit box: Home then Delete deletes the first letter (it types no DEL into
// the name), Alt+letter types nothing.
TEST_F(EditLabelWindowTest, HomeThenDeleteDeletesTheFirstLetterAndAltLettersTypeNothing)
{
    Name(5) = "Sub";
    const bool closed = RunEditor([this](FrmEditLabel& w) {
        QWidget* edit = w.Text1[5].Widget();
        const auto press = [edit](Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
            QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
            QApplication::sendEvent(edit, &event);
        };
        press(Qt::Key_Home, Qt::NoModifier, {});
        // Delete arrives carrying a DEL character as text, which must not be typed into the name.
        press(Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
        // Alt+A and Alt+Q carry letters as text but must insert nothing.
        press(Qt::Key_A, Qt::AltModifier, QStringLiteral("a"));
        press(Qt::Key_Q, Qt::AltModifier, QStringLiteral("q"));
        EXPECT_EQ(w.Text1[5].Text(), "ub");
        services.answers.push_back(vbYes);
        w.Command1[0].UserClick();
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(services.messages.size(), 1u) << "the question only, no refusal";
    // Two letters are centred with two spaces on each side.
    EXPECT_EQ(Name(5), "  ub  ");
    EXPECT_EQ(ImageChannelName(5), "  ub  ");
}

}  // namespace
