// Enter in the program's own modal windows clicks only a button that has the focus: in the memory
// lists of "Guardar memoria" and "Leer memoria" it neither cancels nor closes the window, in the
// speaker list of the preset lists window it opens no file dialog; no button of theirs is drawn
// as the default.
#include "link/qt/FrmRead.h"
#include "link/qt/FrmStore.h"
#include "panel/qt/FrmCtrl.h"
#include "presets/qt/FrmCreaListUser.h"

#include "app/state.h"
#include "support/qt/offline_panel.h"
#include "support/qt/real_input.h"
#include "support/qt/scripted_services.h"
#include "support/temp_folder.h"

#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

class WindowEnterTest : public ::testing::Test {
protected:
    static bool AnyDefaultButton(const QDialog& window)
    {
        for (const QPushButton* button : window.findChildren<QPushButton*>())
            if (button->isDefault())
                return true;
        return false;
    }

    ScriptedServices services;
    SharedStateReset reset;
    TempFolder folder{"window-enter"};
    std::unique_ptr<FrmCtrl> panel = OpenOfflinePanel(folder.Path());
};

TEST_F(WindowEnterTest, EnterInAMemoryListClosesNeitherWindow)
{
    FrmStore store(panel.get());
    FrmRead read(panel.get());
    const std::pair<QDialog*, std::vector<Control*>> windows[] = {
        {&store, {&store.List1, &store.Combo1}},
        {&read, {&read.List1}},
    };
    for (const auto& [window, places] : windows) {
        SCOPED_TRACE(window->objectName().toStdString());
        bool finished = false;
        QObject::connect(window, &QDialog::finished, [&finished] { finished = true; });
        ShowActive(*window);
        for (Control* place : places) {
            place->SetFocus();
            Press(window->focusWidget(), Qt::Key_Return);
            Press(window->focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        }
        EXPECT_FALSE(finished);
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(AnyDefaultButton(*window));
        window->hide();
    }
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(WindowEnterTest, EnterInTheSpeakerListOpensNoFileButOnTheFocusedButtonItDoes)
{
    for (const char* sub : {"SpeakerPreset", "PowerAmpPreset", "preset"})
        std::filesystem::create_directory(folder.File(sub));
    FrmCreaListUser window(panel.get());
    ShowActive(window);
    window.List1.SetFocus();
    Press(window.focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(services.fileDialogs.empty());
    EXPECT_FALSE(AnyDefaultButton(window));

    window.Command1[1].SetFocus();  // "Leer lista en PC"
    Press(window.focusWidget(), Qt::Key_Return);
    ASSERT_EQ(services.fileDialogs.size(), 1u);
    EXPECT_FALSE(services.fileDialogs[0].save);
    EXPECT_FALSE(AnyDefaultButton(window));
    EXPECT_TRUE(window.isVisible());
}

}  // namespace
