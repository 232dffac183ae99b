// The control window's life: load, hiding at the first load, the tone levels, the fixed size,
// activation, the focus in the main frame and the closing question.
#include "panel/qt/FrmCtrl.h"

#include "analyser/tone_level.h"
#include "app/state.h"
#include "link/unit_state.h"
#include "support/qt/offline_panel.h"
#include "support/qt/panel_checks.h"
#include "support/qt/real_input.h"
#include "support/qt/scripted_services.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Each test runs the control window on the temporary folder, which is used as the program's
// folder, so EqTone.ini is read from and written to that folder.
class ControlWindowTest : public ::testing::Test {
protected:
    ScriptedServices services;
    SharedStateReset reset;
    TempFolder folder{"control-window"};

    // Writes the bytes into EqTone.ini exactly as given, in binary mode so that no newline byte is
    // translated.
    void WriteToneFile(const std::vector<uint8_t>& bytes)
    {
        std::ofstream file(folder.File("EqTone.ini"), std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Offline on the factory setting, before the first control window is opened.
    void StartOfflineBeforeTheFirstWindow()
    {
        // Points the program at the temporary folder and sets the offline and first-load flags
        // before InitDefaultDevice builds the factory setting.
        AppFolder = folder.Path();
        Offline = True;
        FirstPanelLoad = True;
        InitDefaultDevice();
    }
};

TEST_F(ControlWindowTest, LoadLeavesTheWindowOfflineOnTheGlobalPageWithThePollDue)
{
    auto window = OpenOfflinePanel(folder.Path());

    // The caption names the loaded memory, "Factory Preset", and is copied into the Qt window
    // title.
    EXPECT_EQ(window->Caption(), " Tarvo RTA - Nombre de la memoria cargada: Factory Preset");
    EXPECT_EQ(window->windowTitle(), QString(" Tarvo RTA - Nombre de la memoria cargada: Factory Preset"));
    // Tab 8 is the page in front after a load. Its tab label is white (0xFFFFFF) and it uses
    // Image27[1]'s picture, while tabs 0 to 7 stay grey (0xC0C0C0) and tab 0 uses Image27[0]'s
    // picture.
    EXPECT_EQ(CurrentTab, 8);
    EXPECT_TRUE(PageInFront(*window, 8));
    EXPECT_EQ(window->Label8[8].ForeColor(), 0xFFFFFFu);
    for (int tab = 0; tab < 8; ++tab)
        EXPECT_EQ(window->Label8[tab].ForeColor(), 0xC0C0C0u) << tab;
    EXPECT_TRUE(window->Image26[8].Picture() == window->Image27[1].Picture());
    EXPECT_TRUE(window->Image26[0].Picture() == window->Image27[0].Picture());

    // The status poll is armed to run every 2000 ms with its pause and error flags in their
    // running state, and the window is recorded as slot 0's window.
    EXPECT_TRUE(window->Timer1.Enabled());
    EXPECT_EQ(window->Timer1.Interval(), 2000);
    EXPECT_EQ(PollPaused, False);
    EXPECT_EQ(ReportLinkErrors, True);
    EXPECT_EQ(LinkOk, True);
    EXPECT_EQ(SuspendSend, False);
    EXPECT_EQ(NoPlot, 0);
    EXPECT_EQ(FirstPanelLoad, False);
    EXPECT_EQ(ServiceMode, False);
    EXPECT_EQ(Connected, 0);
    // With nothing connected, the connect label offers "Conectar" in 0xE0E0E0.
    EXPECT_EQ(window->Label20[9].Caption(), "Conectar");
    EXPECT_EQ(window->Label20[9].ForeColor(), 0xE0E0E0u);
    EXPECT_EQ(SlotWindowHandles[0], window.get());

    EXPECT_FALSE(window->Frame29.Visible());
    EXPECT_FALSE(window->ProgressBar1.Visible());
    EXPECT_FALSE(window->Command8.Visible());
    for (int i = 6; i <= 10; ++i)
        EXPECT_FALSE(window->Command2[i].Visible()) << i;
    EXPECT_EQ(window->Shape3[27].FillColor(), 0x4D483Fu);

    // The list has 28 band entries starting at "31.5". Index 15 is "1000", sixteen steps up the
    // sequence 31.5, 40, 50, 63 … 800, 1000.
    ASSERT_EQ(window->Combo11[0].ListCount(), 28);
    EXPECT_EQ(window->Combo11[0].List(0), "31.5");
    EXPECT_EQ(window->Combo11[0].ListIndex(), 15);
    EXPECT_EQ(window->Combo11[0].Text(), "1000");
    EXPECT_EQ(window->Combo10[0].ListIndex(), 0);
    EXPECT_EQ(window->Combo9[0].ListCount(), 28);

    // Every graph starts in the magnitude view: dB labels shown, phase labels hidden.
    for (int ch = 0; ch < 8; ++ch) {
        EXPECT_TRUE(window->Option3[ch].Value());
        // Indexing by 7*ch and 9*ch checks the first dB label and the first phase label of each
        // channel ch.
        EXPECT_TRUE(window->Label17[7 * ch].Visible());
        EXPECT_FALSE(window->Label9[9 * ch].Visible());
    }
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(ControlWindowTest, TheFirstWindowHidesWhileItLoadsAndALaterOneDoesNot)
{
    AppFolder = folder.Path();
    Offline = True;
    InitDefaultDevice();
    TakeDeviceSlot(0);

    // The window is shown before Load. With FirstPanelLoad set, Load hides the window and clears
    // the flag, so the later window's Load leaves it visible.
    FrmCtrl first;
    ControlWindows[0] = &first;
    first.show();
    FirstPanelLoad = True;
    first.Load();
    EXPECT_FALSE(first.isVisible());
    EXPECT_EQ(FirstPanelLoad, False);

    FrmCtrl later;
    ControlWindows[0] = &later;
    later.show();
    later.Load();
    EXPECT_TRUE(later.isVisible());
    // The slot is cleared so the global does not keep pointing at a window that is destroyed when
    // the test ends.
    ControlWindows[0] = nullptr;
}

TEST_F(ControlWindowTest, TheHooksCreateTheWindowInTheMdiAreaAndShowItLoaded)
{
    StartOfflineBeforeTheFirstWindow();
    QMdiArea area;
    area.show();
    // With the hooks installed, OpenDeviceWindow creates the window inside a QMdiSubWindow of this
    // area and shows it already loaded.
    InstallControlWindowHooks(&area);

    ASSERT_TRUE(OpenDeviceWindow(0));
    FrmCtrl* window = ControlWindows[0];
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Loaded());
    EXPECT_TRUE(window->Host()->isVisible());
    EXPECT_NE(qobject_cast<QMdiSubWindow*>(window->Host()), nullptr);
    EXPECT_EQ(FirstPanelLoad, False);
    // 16710 × 9765 twips is 1114 × 651 pixels at 15 twips per pixel.
    EXPECT_EQ(window->Width(), 16710);
    EXPECT_EQ(window->Height(), 9765);

    // The hooks are global, so they are cleared here, and the sub-window is deleted while its area
    // still exists.
    CreateControlWindowHook = nullptr;
    ShowControlWindowHook = nullptr;
    delete window->Host();
}

// In the main frame a click on what takes no focus, a text or a tab, leaves the focus where it
// is: nowhere once the page raised has covered the focused control, not on the toolbar's
// "Input Link" that Space would click.
TEST_F(ControlWindowTest, AClickOnALabelLeavesTheFocusWhereItIs)
{
    StartOfflineBeforeTheFirstWindow();
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    main.resize(1280, 800);
    InstallControlWindowHooks(area);
    ASSERT_TRUE(OpenDeviceWindow(0));
    FrmCtrl& window = *ControlWindows[0];
    ShowActive(main);

    // Clicking the slider gives it the focus. A click on LabelTemp must then leave the focus on
    // the slider rather than clear it.
    Click(window.HScrollTemp.Widget());
    ASSERT_TRUE(window.HScrollTemp.HasFocus());
    Click(window.LabelTemp.Widget());
    EXPECT_TRUE(window.HScrollTemp.HasFocus());
    EXPECT_EQ(QApplication::focusWidget(), window.HScrollTemp.Widget());

    Click(window.Label8[2].Widget());  // "Low-A", raised over the "Global" page
    QApplication::processEvents();
    // Raising another page covers the focused slider, so no widget keeps the focus. A further tab
    // click must not place the focus anywhere, in particular not on Command10.
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    Click(window.Label8[3].Widget());
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    EXPECT_FALSE(window.Command10.HasFocus());
    // Space with nothing focused must reach no button. Linking the inputs would bring up a
    // message, so an empty message list shows that Command10 was not clicked.
    PressOnKeyboard(main, Qt::Key_Space);
    EXPECT_TRUE(services.messages.empty()) << "the inputs were linked";

    CreateControlWindowHook = nullptr;
    ShowControlWindowHook = nullptr;
    delete window.Host();
}

TEST_F(ControlWindowTest, LoadReadsTheToneLevelsFromEqToneIni)
{
    std::vector<uint8_t> bytes;
    for (int band = 0; band < 28; ++band) {
        // band*40/27 runs from 0 at band 0 to 40 at band 27, for example 19 at band 13. Each level
        // is written as a low byte followed by a zero high byte.
        const int value = band * 40 / 27;  // 0 .. 40
        bytes.push_back(static_cast<uint8_t>(value));
        bytes.push_back(0);
    }
    bytes[2 * 27 + 1] = 0x01;  // the last band 256 + 40: held to the faders' travel
    WriteToneFile(bytes);
    // Every level starts at -1, so a band that was not read would show.
    ToneLevel.fill(-1);

    auto window = OpenOfflinePanel(folder.Path());

    for (int band = 0; band < 27; ++band)
        EXPECT_EQ(ToneLevel[band], band * 40 / 27) << band;
    // The last band's two bytes make 296, and it reads 40.
    EXPECT_EQ(ToneLevel[27], 40);
}

TEST_F(ControlWindowTest, AMissingEqToneIniIsCreatedEmptyAndEveryBandReadsZero)
{
    // Every level starts at 7, so the zeros can only come from the newly created empty file.
    ToneLevel.fill(7);
    auto window = OpenOfflinePanel(folder.Path());
    EXPECT_TRUE(std::filesystem::exists(folder.File("EqTone.ini")));
    for (int16_t level : ToneLevel)
        EXPECT_EQ(level, 0);
}

TEST_F(ControlWindowTest, ResizingSnapsBackToTheFixedSizeButLeavesAMinimizedWindowAlone)
{
    auto window = OpenOfflinePanel(folder.Path());
    window->show();
    QApplication::processEvents();

    // A resize to 700 × 400 pixels is undone back to the fixed 16710 × 9765 twips, while a
    // minimized window keeps the 300 × 200 it is given.
    window->resize(700, 400);
    QApplication::processEvents();
    EXPECT_EQ(window->Width(), 16710);
    EXPECT_EQ(window->Height(), 9765);

    window->setWindowState(Qt::WindowMinimized);
    window->resize(300, 200);
    QApplication::processEvents();
    EXPECT_EQ(window->size(), QSize(300, 200));
}

TEST_F(ControlWindowTest, ActivationFindsTheWindowsSlot)
{
    auto window = OpenOfflinePanel(folder.Path());
    // Activate looks up this window in SlotWindowHandles and sets CurrentSlot to its index, 4
    // here. Slot 0 is cleared so the entry made by the load does not match first.
    SlotWindowHandles[4] = window.get();
    SlotWindowHandles[0] = nullptr;
    CurrentSlot = 7;
    window->Activate();
    EXPECT_EQ(CurrentSlot, 4);

    SlotWindowHandles[4] = nullptr;
    window->Activate();
    EXPECT_EQ(CurrentSlot, 4);  // no entry matches: left as it was
    // Slot 0 gets back the entry that the load made.
    SlotWindowHandles[0] = window.get();
}

TEST_F(ControlWindowTest, AnsweringNoToTheClosingQuestionKeepsTheWindowAndTheProgram)
{
    auto window = OpenOfflinePanel(folder.Path());
    window->show();
    services.answers.push_back(vbNo);

    // close() asks the closing question. The queued No makes it return false, and the window stays
    // shown.
    EXPECT_FALSE(window->close());

    ASSERT_EQ(services.messages.size(), 1u);
    // The question is sixteen blanks followed by "Esta seguro?", titled "Salir", with Yes and No
    // buttons.
    EXPECT_EQ(services.messages[0].text, std::string(16, ' ') + "Esta seguro?");
    EXPECT_EQ(services.messages[0].title, "Salir");
    EXPECT_EQ(services.messages[0].buttons, vbYesNo);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(services.endCount, 0);

    int16_t cancel = False;
    services.answers.push_back(vbNo);
    // Called directly, QueryUnload reports the refusal by setting cancel to True.
    window->QueryUnload(cancel);
    EXPECT_EQ(cancel, True);
}

TEST_F(ControlWindowTest, AnsweringYesOfflineEndsTheProgramWithoutClosingAPort)
{
    auto window = OpenOfflinePanel(folder.Path());
    services.answers.push_back(vbYes);
    int16_t cancel = False;

    // Offline, answering Yes lets the window go and ends the program once, with the question as
    // the only message.
    window->QueryUnload(cancel);

    EXPECT_EQ(cancel, False);
    EXPECT_EQ(services.endCount, 1);
    EXPECT_EQ(services.messages.size(), 1u);  // no communication message: nothing was sent
}

TEST_F(ControlWindowTest, AFailedClosingRequestLetsTheWindowCloseButKeepsTheProgram)
{
    auto window = OpenOfflinePanel(folder.Path());
    Offline = False;
    // Online with no port served, the closing request fails. The window may still close, but the
    // program does not end: a communication message follows the question and the program goes
    // offline.
    PortOpen = True;  // a port that no component serves: the request fails
    services.answers.push_back(vbYes);
    int16_t cancel = False;

    window->QueryUnload(cancel);

    EXPECT_EQ(cancel, False);
    EXPECT_EQ(services.endCount, 0);
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[1].title, "Problema de comunicacion");
    EXPECT_EQ(Offline, True);
}

} // namespace
