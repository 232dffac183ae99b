// The services' test double and the timer facade: nothing blocks, everything is recorded.
#include "support/file_bytes.h"
#include "support/qt/modal_driver.h"
#include "support/qt/real_input.h"
#include "support/qt/scripted_services.h"
#include "support/temp_folder.h"
#include "ui/command_button.h"
#include "ui/production_services.h"
#include "ui/services.h"
#include "ui/timer.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Scripted answers are taken in order, vbNo and then vbYes, and the two messages after them fall
// back to OK; every text is kept byte for byte.
TEST(ScriptedServices, MessagesAreAnsweredFromTheScriptAndRecordedVerbatim)
{
    ScriptedServices services;
    services.answers = {vbNo, vbYes};

    EXPECT_EQ(MsgBox("                Esta seguro?", vbYesNo, "Salir"), vbNo);
    EXPECT_EQ(MsgBox("               Esta seguro?", vbYesNo, "Salir"), vbYes);
    EXPECT_EQ(MsgBox("  Valor incorrecto", vbOKOnly, "Advertencia"), vbOK); // unscripted: first button
    EXPECT_EQ(MsgBox("Clave de usuario\r\nIncorrecta", vbExclamation, "Clave de usuario"), vbOK);

    ASSERT_EQ(services.messages.size(), 4u);
    EXPECT_EQ(services.messages[0].text, "                Esta seguro?");
    // The count of leading spaces, 16 against 15, shows that the recorded text is not trimmed.
    EXPECT_EQ(services.messages[0].text.find_first_not_of(' '), 16u);
    EXPECT_EQ(services.messages[1].text.find_first_not_of(' '), 15u);
    EXPECT_EQ(services.messages[0].title, "Salir");
    EXPECT_EQ(services.messages[0].buttons, vbYesNo);
    EXPECT_EQ(services.messages[1].answer, vbYes);
    EXPECT_EQ(services.messages[2].text, "  Valor incorrecto");
    EXPECT_EQ(services.messages[3].text, "Clave de usuario\r\nIncorrecta");
    EXPECT_EQ(services.messages[3].buttons, vbExclamation);
    // Both scripted answers were used up by the first two messages.
    EXPECT_TRUE(services.answers.empty());
}

// Only the button group decides the fallback answer: the icon flags ORed into vbOKOnly and vbYesNo
// leave it at OK and Yes, and vbAbortRetryIgnore gives Abort.
TEST(ScriptedServices, UnscriptedAnswerIsTheFirstButton)
{
    ScriptedServices services;
    const std::pair<int32_t, int16_t> cases[] = {
        {vbOKOnly | vbCritical, vbOK}, {vbOKCancel, vbOK}, {vbAbortRetryIgnore, vbAbort},
        {vbYesNoCancel, vbYes},         {vbYesNo | vbQuestion, vbYes}, {vbRetryCancel, vbRetry}};
    for (auto [buttons, answer] : cases)
        EXPECT_EQ(MsgBox("text", buttons, "title"), answer) << buttons;
}

// One scripted path serves the save dialog; the open dialog, finding none left, returns nullopt as
// a cancel would, and both dialogs are still recorded with their requests.
TEST(ScriptedServices, FileDialogsReturnTheScriptedPathOrCancel)
{
    ScriptedServices services;
    services.paths = {std::string("/data/preset/room.spf")};
    const FileDialogRequest request{"file Speaker (*.spf)|*.spf", "/data/preset", "", ""};

    EXPECT_EQ(ShowSaveDialog(request), std::optional<std::string>("/data/preset/room.spf"));
    EXPECT_EQ(ShowOpenDialog(request), std::nullopt);
    ASSERT_EQ(services.fileDialogs.size(), 2u);
    EXPECT_TRUE(services.fileDialogs[0].save);
    EXPECT_FALSE(services.fileDialogs[1].save);
    EXPECT_EQ(services.fileDialogs[1].request.filter, "file Speaker (*.spf)|*.spf");
    EXPECT_EQ(services.fileDialogs[1].request.initialFolder, "/data/preset");
}

// A name chosen in a save dialog that does not already end in the filter's extension, in either
// case, gets it, dots or not; an open dialog and a filter without a single extension leave it.
TEST(SaveDialog, ANameGetsTheFiltersExtensionUnlessItEndsInIt)
{
    // Rows cover an existing extension in either case (Test.FSP is kept), a wrong one (Test.txt
    // becomes Test.txt.fsp), dots elsewhere in the name or folder, open dialogs that are left
    // alone, and a two-extension first pattern that still gives .fsp.
    const struct {
        const char* filter;
        const char* chosen;
        bool save;
        const char* returned;
    } cases[] = {
        {"file speaker preset (*.fsp)|*.fsp", "/data/SpeakerPreset/Test", true, "/data/SpeakerPreset/Test.fsp"},
        {"file speaker preset (*.fsp)|*.fsp", "/data/SpeakerPreset/Bafle v1.2", true,
         "/data/SpeakerPreset/Bafle v1.2.fsp"},
        {"file speaker preset (*.fsp)|*.fsp", "/data/SpeakerPreset/Test.fsp", true, "/data/SpeakerPreset/Test.fsp"},
        {"file speaker preset (*.fsp)|*.fsp", "/data/SpeakerPreset/Test.FSP", true, "/data/SpeakerPreset/Test.FSP"},
        {"file speaker preset (*.fsp)|*.fsp", "/data/SpeakerPreset/Test.txt", true,
         "/data/SpeakerPreset/Test.txt.fsp"},
        {"file speaker preset (*.fsp)|*.fsp", "/data/SpeakerPreset/v2.fsp.old", true,
         "/data/SpeakerPreset/v2.fsp.old.fsp"},
        {"file speaker preset (*.fsp)|*.fsp", "/data/SpeakerPreset/fsp", true, "/data/SpeakerPreset/fsp.fsp"},
        {"file speaker preset (*.fsp)|*.fsp", "/data/SpeakerPreset/Test", false, "/data/SpeakerPreset/Test"},
        {"file speaker preset (*.fsp)|*.fsp", "/data/SpeakerPreset/Bafle v1.2", false, "/data/SpeakerPreset/Bafle v1.2"},
        {"file preset (*.TRV)|*.TRV", "/data/preset/live", true, "/data/preset/live.TRV"},
        {"file preset (*.TRV)|*.TRV", "/data/preset/Show 3.5", true, "/data/preset/Show 3.5.TRV"},
        {"file preset (*.TRV)|*.TRV", "/data/preset/show.trv", true, "/data/preset/show.trv"},
        {"file preset (*.trg)|*.trg", "/data/my.curves/room", true, "/data/my.curves/room.trg"},
        {"file Power Amp Preset (*.fpa)|*.fpa", "/data/PowerAmpPreset/Rack 1.5", true,
         "/data/PowerAmpPreset/Rack 1.5.fpa"},
        {"file tone level (*.lte)|*.lte", "/data/Hall.v2", true, "/data/Hall.v2.lte"},
        {"file Speaker (*.spf)|*.spf", "/data/preset/Tour 2.0", true, "/data/preset/Tour 2.0.spf"},
        {"presets (*.fsp;*.fpa)|*.fsp;*.fpa|all (*.*)|*.*", "/data/a", true, "/data/a.fsp"},
        {"all (*.*)|*.*", "/data/a.b", true, "/data/a.b"},
        {"", "/data/a", true, "/data/a"},
    };
    // One services object serves every row; its path queue is refilled with a single entry per
    // row.
    ScriptedServices services;
    for (const auto& c : cases) {
        services.paths = {std::string(c.chosen)};
        const FileDialogRequest request{c.filter, "/data", "", ""};
        // Save or open is chosen by the row, with the same request either way.
        EXPECT_EQ(c.save ? ShowSaveDialog(request) : ShowOpenDialog(request), std::optional<std::string>(c.returned))
            << c.filter << " " << c.chosen;
    }
    // None of the rows caused a replace question.
    EXPECT_TRUE(services.messages.empty());
    // The last row used up the only path, so this save returns nullopt.
    EXPECT_EQ(ShowSaveDialog({"file speaker preset (*.fsp)|*.fsp", "/data", "", ""}), std::nullopt);
}

// The question before a file is replaced names the file that will be written; No goes back to the
// dialog with that name proposed. Only an existing file is asked about, under the dialog's title.
TEST(SaveDialog, TheReplaceQuestionIsAboutTheNameThatWillBeWritten)
{
    TempFolder folder{"save-dialog"};
    const std::string filter = "file speaker preset (*.fsp)|*.fsp";
    const std::string chosen = folder.File("Bafle v1.2");
    // The completed name is the one written to disk below, so a save choosing the bare name is
    // asked about the completed one.
    const std::string final = folder.File("Bafle v1.2.fsp");
    WriteBytes(final, {1, 2, 3});
    const std::string question = "Bafle v1.2.fsp already exists.\r\nDo you want to replace it?";

    {
        SCOPED_TRACE("Yes");
        ScriptedServices services;
        services.paths = {chosen};
        services.answers = {vbYes};
        // Yes accepts the completed name after one dialog.
        EXPECT_EQ(ShowSaveDialog({filter, folder.Path(), "Bafle v1.2", ""}), std::optional<std::string>(final));
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text, question);
        EXPECT_EQ(services.messages[0].buttons, vbYesNo + vbExclamation + vbDefaultButton2);
        // With an empty title field the question takes the save dialog's default title.
        EXPECT_EQ(services.messages[0].title, "Save As");
        EXPECT_EQ(services.fileDialogs.size(), 1u);
    }
    {
        SCOPED_TRACE("No, then another name");
        ScriptedServices services;
        // The second path, with Bafle v1.3, does not exist, so only one question is expected.
        services.paths = {chosen, folder.File("Bafle v1.3")};
        services.answers = {vbNo};
        // The request names /elsewhere, but the dialog shown again opens in the folder of the name
        // that was refused, proposing the completed name with the same filter.
        EXPECT_EQ(ShowSaveDialog({filter, "/elsewhere", "Bafle v1.2", ""}),
                  std::optional<std::string>(folder.File("Bafle v1.3.fsp")));
        ASSERT_EQ(services.messages.size(), 1u) << "a name that is free is not asked about";
        EXPECT_EQ(services.messages[0].text, question);
        ASSERT_EQ(services.fileDialogs.size(), 2u);
        EXPECT_EQ(services.fileDialogs[1].request.fileName, "Bafle v1.2.fsp");
        EXPECT_EQ(services.fileDialogs[1].request.initialFolder, folder.Path());
        EXPECT_EQ(services.fileDialogs[1].request.filter, filter);
    }
    {
        SCOPED_TRACE("a dialog with a title of its own");
        ScriptedServices services;
        services.paths = {chosen};
        services.answers = {vbYes};
        // The fourth request field is the dialog's title, which the question then carries.
        EXPECT_EQ(ShowSaveDialog({filter, folder.Path(), "", "Guardar Preset"}), std::optional<std::string>(final));
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].title, "Guardar Preset");
    }
    {
        SCOPED_TRACE("No, then cancel");
        ScriptedServices services;
        services.paths = {chosen};
        services.answers = {vbNo};
        // After No, the dialog is shown again but no path is left, so the save returns nullopt
        // after two dialogs and one question.
        EXPECT_EQ(ShowSaveDialog({filter, folder.Path(), "", ""}), std::nullopt);
        EXPECT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.fileDialogs.size(), 2u);
    }
    {
        SCOPED_TRACE("only the name without its extension exists, or a folder has the name");
        // Now only the bare name exists as a file, and Old.fsp is a folder; neither save asks
        // anything, and both return the completed name.
        fs::remove(final);
        WriteBytes(chosen, {4});
        fs::create_directory(folder.File("Old.fsp"));
        ScriptedServices services;
        services.paths = {chosen, folder.File("Old")};
        EXPECT_EQ(ShowSaveDialog({filter, folder.Path(), "", ""}), std::optional<std::string>(final));
        EXPECT_EQ(ShowSaveDialog({filter, folder.Path(), "", ""}), std::optional<std::string>(folder.File("Old.fsp")));
        EXPECT_TRUE(services.messages.empty());
    }
}

// A typed name is proposed to the dialog as a file name: in the file system's encoding.
TEST(SaveDialog, AProposedNameIsGivenInTheFileSystemsEncoding)
{
    ScriptedServices services;
    // Each high byte of a typed name turns into a multi-byte sequence in the proposed name: 0xF1
    // and 0xE9 into two bytes each, 0x80 into three.
    ShowSaveDialog({"file speaker preset (*.fsp)|*.fsp", "/data", "A\xF1" "ejo \x80", ""});
    ShowOpenDialog({"file speaker preset (*.fsp)|*.fsp", "/data", "Caf\xE9", ""});
    ASSERT_EQ(services.fileDialogs.size(), 2u);
    EXPECT_EQ(services.fileDialogs[0].request.fileName, "A\xC3\xB1" "ejo \xE2\x82\xAC");
    EXPECT_EQ(services.fileDialogs[1].request.fileName, "Caf\xC3\xA9");
}

// The button Enter presses is the one the buttons value names, counted from the first; one named
// beyond the buttons there are gives the first, as a message box has it.
TEST(ProductionMessageBox, TheDefaultButtonIsTheOneNamedElseTheFirst)
{
    // vbDefaultButton2 and vbDefaultButton3 name the second and third button; asking for a third
    // of two buttons, or a second of one, gives the first, so vbYesNo + vbDefaultButton3 gives
    // Yes.
    const std::pair<int32_t, QMessageBox::StandardButton> cases[] = {
        {vbYesNo + vbQuestion, QMessageBox::Yes},
        {vbYesNo + vbDefaultButton2, QMessageBox::No},
        {vbYesNoCancel + vbDefaultButton3, QMessageBox::Cancel},
        {vbAbortRetryIgnore + vbDefaultButton2, QMessageBox::Retry},
        {vbOKOnly + vbDefaultButton2, QMessageBox::Ok},
        {vbYesNo + vbDefaultButton3, QMessageBox::Yes},
        {vbRetryCancel + vbDefaultButton3, QMessageBox::Retry},
    };
    for (const auto& [buttons, expected] : cases) {
        // The box is built but never shown, so its default button can be read directly.
        const std::unique_ptr<QMessageBox> box = MakeMessageBox("Esta seguro?", buttons, "Salir");
        EXPECT_EQ(box->standardButton(box->defaultButton()), expected) << "buttons " << buttons;
    }
}

// The program's own file dialog, driven as a person would: a name with a dot is typed where both
// it and its completed name exist. The only question is about the completed name, the file that
// will be written; the dialog asks nothing about the other.
TEST(ProductionSaveDialog, AsksOnlyAboutTheNameThatWillBeWritten)
{
    TempFolder folder{"production-save"};
    WriteBytes(folder.File("Bafle v1.2"), {1});
    WriteBytes(folder.File("Bafle v1.2.fsp"), {2});

    // The driver answers the real dialogs and boxes that ShowSaveDialog opens, recording each
    // box's text and title.
    ModalDriver driver;
    QString dialogTitle;
    driver.onFileDialog = [&dialogTitle](QFileDialog& dialog) {
        dialogTitle = dialog.windowTitle();
        // Types the bare name into Qt's file-name field while both it and its completed name exist
        // on disk.
        dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("Bafle v1.2"));
    };
    const auto path = ShowSaveDialog({"file speaker preset (*.fsp)|*.fsp", folder.Path(), "", ""});

    EXPECT_EQ(path, std::optional<std::string>(folder.File("Bafle v1.2.fsp")));
    // The real box shows "\n" where the scripted services record "\r\n".
    EXPECT_EQ(driver.boxes, std::vector<std::string>{"Bafle v1.2.fsp already exists.\nDo you want to replace it?"});
    EXPECT_EQ(dialogTitle, QStringLiteral("Save As"));
    EXPECT_EQ(driver.boxTitles, std::vector<std::string>{dialogTitle.toStdString()}) << "the question is titled as the dialog";
}

// Enter at the question before a file is replaced answers No: the dialog comes back with the name
// proposed, and the file is not replaced.
TEST(ProductionSaveDialog, EnterAtTheReplaceQuestionReplacesNothing)
{
    TempFolder folder{"production-replace"};
    WriteBytes(folder.File("Bafle.fsp"), {2});

    ModalDriver driver;
    std::vector<std::string> proposed;
    // On the first showing the bare name is typed; on the second the proposed name is recorded and
    // the dialog is rejected, ending the save.
    driver.onFileDialog = [&proposed](QFileDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        proposed.push_back(name->text().toStdString());
        if (proposed.size() == 1)
            name->setText(QStringLiteral("Bafle"));
        else
            dialog.reject();
    };
    // Return goes to the box's focused widget, or to the box itself. If the box is still visible,
    // Enter chose nothing, and rejecting it keeps the test from hanging.
    driver.onMessageBox = [](QMessageBox& box) {
        QWidget* focused = box.focusWidget();
        Press(focused != nullptr ? focused : &box, Qt::Key_Return);
        if (box.isVisible()) {
            ADD_FAILURE() << "Enter answered nothing";
            box.reject();
        }
    };
    const auto path = ShowSaveDialog({"file speaker preset (*.fsp)|*.fsp", folder.Path(), "", ""});

    // Enter took No: nothing is returned, there was one question, and the second showing proposed
    // "Bafle.fsp".
    EXPECT_EQ(path, std::nullopt);
    EXPECT_EQ(driver.boxes.size(), 1u);
    EXPECT_EQ(proposed, (std::vector<std::string>{"", "Bafle.fsp"}));
}

TEST(ScriptedServices, SleepIsRecordedAndReturnsAtOnce)
{
    ScriptedServices services;
    // Neither call waits; each duration is appended to sleeps in order.
    Sleep(3000);
    Sleep(1500);
    EXPECT_EQ(services.sleeps, (std::vector<int32_t>{3000, 1500}));
}

TEST(ScriptedServices, DoEventsRunsTheScriptedGesture)
{
    ScriptedServices services;
    QWidget window;
    CommandButton stop(&window);
    bool stopRequested = false;
    stop.onClick = [&] { stopRequested = true; };
    // The hook runs inside each DoEvents call, and on the third it clicks Stop, so the loop ends
    // after three rounds; the bound of 10 stops it if the click never comes.
    services.onDoEvents = [&] {
        if (services.doEventsCount == 3)
            stop.UserClick();
    };
    int rounds = 0;
    while (!stopRequested && rounds < 10) {
        ++rounds;
        DoEvents();
    }
    EXPECT_EQ(rounds, 3);
}

TEST(ScriptedServices, PointerAndProgramEndAreRecorded)
{
    ScriptedServices services;
    QWidget window;
    // Pointers are tracked per window, and nullptr is an entry of its own, so setting it leaves
    // the window's pointer unchanged.
    SetMousePointer(&window, vbArrowHourglass);
    SetMousePointer(nullptr, vbHourglass);
    EXPECT_EQ(services.PointerOf(&window), vbArrowHourglass);
    SetMousePointer(&window, vbDefault);
    EXPECT_EQ(services.PointerOf(&window), vbDefault);
    EXPECT_EQ(services.PointerOf(nullptr), vbHourglass);

    EXPECT_EQ(services.endCount, 0);
    // EndProgram only counts the call here; the test keeps running.
    EndProgram();
    EXPECT_EQ(services.endCount, 1);
}

TEST(ScriptedServices, ModalWindowRunsItsScriptInsteadOfAnEventLoop)
{
    ScriptedServices services;
    QDialog password;
    password.setObjectName("FrmPassword");
    CommandButton accept(&password);
    bool accepted = false;
    accept.onClick = [&] {
        accepted = true;
        password.accept();
    };
    // Scripts are used in order. A script stands in for the event loop, and its return value
    // becomes ShowModal's result.
    services.modalScripts.push_back([&](QDialog& shown) {
        EXPECT_EQ(&shown, &password);
        accept.UserClick();
        return shown.result();
    });

    EXPECT_EQ(ShowModal(password), QDialog::Accepted);
    EXPECT_TRUE(accepted);
    // With no script left, ShowModal returns 0 at once but still records the window's object name.
    EXPECT_EQ(ShowModal(password), 0); // unscripted: returns at once
    EXPECT_EQ(services.modalWindows, (std::vector<std::string>{"FrmPassword", "FrmPassword"}));
}

TEST(ScriptedServices, InstallsForItsLifetimeAndNests)
{
    // Each ScriptedServices installs itself while it lives, and destroying it restores whatever
    // was current before it.
    Services* before = &CurrentServices();
    {
        ScriptedServices outer;
        EXPECT_EQ(&CurrentServices(), &outer);
        {
            ScriptedServices inner;
            // A call goes only to the innermost services, so the outer one records nothing.
            Sleep(5);
            EXPECT_TRUE(outer.sleeps.empty());
            EXPECT_EQ(inner.sleeps.size(), 1u);
        }
        EXPECT_EQ(&CurrentServices(), &outer);
    }
    EXPECT_EQ(&CurrentServices(), before);
}

TEST(TimerFacade, TicksFiredByHandRunOnlyWhileEnabledWithAnInterval)
{
    ScriptedServices services;
    // A new Timer starts enabled with interval 0.
    Timer poll;
    int ticks = 0;
    poll.onTimer = [&] {
        ++ticks;
        poll.SetInterval(100); // a handler may set the next interval
    };
    EXPECT_TRUE(poll.Enabled());
    EXPECT_FALSE(poll.Tick()); // Interval 0 never ticks

    poll.SetInterval(2000);
    EXPECT_EQ(poll.Interval(), 2000);
    // Tick reports that the handler ran, and the interval the handler set takes effect.
    EXPECT_TRUE(poll.Tick());
    EXPECT_EQ(poll.Interval(), 100);
    poll.SetEnabled(false);
    EXPECT_FALSE(poll.Tick());
    EXPECT_EQ(ticks, 1);
    // A negative interval is rejected with InvalidPropertyValue.
    EXPECT_THROW(poll.SetInterval(-1), InvalidPropertyValue);
}

TEST(TimerFacade, HandlerMayDestroyItsTimer)
{
    ScriptedServices services;
    // The handler resets the only owner of the Timer whose Tick is running; the test checks that
    // the handler ran once and the pointer is null afterwards.
    auto splash = std::make_unique<Timer>();
    splash->SetInterval(2000);
    int ticks = 0;
    splash->onTimer = [&] {
        ++ticks;
        splash.reset();
    };
    splash->Tick();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(splash, nullptr);
}

} // namespace

// Each pattern is listed in both cases, lower first if it was lower (*.spf *.SPF) and upper first
// if it was upper (*.TRV *.trv). *.* stays as it is, a name without parentheses gets its patterns
// appended, and patterns already given in both cases are not listed twice.
TEST(FileDialogFilters, EachPatternListsItsNamesInEveryCase)
{
    const struct {
        const char* filter;
        QStringList expected;
    } cases[] = {
        {"file preset (*.TRV)|*.TRV", {"file preset (*.TRV *.trv)"}},
        {"file Speaker (*.spf)|*.spf", {"file Speaker (*.spf *.SPF)"}},
        {"Targets|*.trg;*.TRG|All|*.*", {"Targets (*.trg *.TRG)", "All (*.*)"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DialogNameFilters(c.filter), c.expected) << c.filter;
}
