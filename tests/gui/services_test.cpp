// The services' test double and the timer facade: nothing blocks, everything is recorded.
#include "support/qt/scripted_services.h"
#include "ui/command_button.h"
#include "ui/production_services.h"
#include "ui/services.h"
#include "ui/timer.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace {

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
    EXPECT_EQ(services.messages[0].text.find_first_not_of(' '), 16u);
    EXPECT_EQ(services.messages[1].text.find_first_not_of(' '), 15u);
    EXPECT_EQ(services.messages[0].title, "Salir");
    EXPECT_EQ(services.messages[0].buttons, vbYesNo);
    EXPECT_EQ(services.messages[1].answer, vbYes);
    EXPECT_EQ(services.messages[2].text, "  Valor incorrecto");
    EXPECT_EQ(services.messages[3].text, "Clave de usuario\r\nIncorrecta");
    EXPECT_EQ(services.messages[3].buttons, vbExclamation);
    EXPECT_TRUE(services.answers.empty());
}

TEST(ScriptedServices, UnscriptedAnswerIsTheFirstButton)
{
    ScriptedServices services;
    const std::pair<int32_t, int16_t> cases[] = {
        {vbOKOnly | vbCritical, vbOK}, {vbOKCancel, vbOK}, {vbAbortRetryIgnore, vbAbort},
        {vbYesNoCancel, vbYes},         {vbYesNo | vbQuestion, vbYes}, {vbRetryCancel, vbRetry}};
    for (auto [buttons, answer] : cases)
        EXPECT_EQ(MsgBox("text", buttons, "title"), answer) << buttons;
}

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

// A name chosen without an extension is saved with the first pattern's extension; a name with
// one, an open dialog and a filter without a single extension leave it alone.
TEST(SaveDialog, ABareNameGetsTheFiltersExtension)
{
    const struct {
        const char* filter;
        const char* chosen;
        bool save;
        const char* returned;
    } cases[] = {
        {"file speaker preset (*.fsp)|*.fsp", "/data/SpeakerPreset/Test", true, "/data/SpeakerPreset/Test.fsp"},
        {"file preset (*.TRV)|*.TRV", "/data/preset/live", true, "/data/preset/live.TRV"},
        {"file preset (*.trg)|*.trg", "/data/my.curves/room", true, "/data/my.curves/room.trg"},
        {"file speaker preset (*.fsp)|*.fsp", "/data/SpeakerPreset/Test.fsp", true, "/data/SpeakerPreset/Test.fsp"},
        {"file speaker preset (*.fsp)|*.fsp", "/data/SpeakerPreset/Test.txt", true, "/data/SpeakerPreset/Test.txt"},
        {"file speaker preset (*.fsp)|*.fsp", "/data/SpeakerPreset/Test", false, "/data/SpeakerPreset/Test"},
        {"presets (*.fsp;*.fpa)|*.fsp;*.fpa|all (*.*)|*.*", "/data/a", true, "/data/a.fsp"},
        {"all (*.*)|*.*", "/data/a", true, "/data/a"},
        {"", "/data/a", true, "/data/a"},
    };
    ScriptedServices services;
    for (const auto& c : cases) {
        services.paths = {std::string(c.chosen)};
        const FileDialogRequest request{c.filter, "/data", "", ""};
        EXPECT_EQ(c.save ? ShowSaveDialog(request) : ShowOpenDialog(request), std::optional<std::string>(c.returned))
            << c.filter << " " << c.chosen;
    }
    EXPECT_EQ(ShowSaveDialog({"file speaker preset (*.fsp)|*.fsp", "/data", "", ""}), std::nullopt);
}

// A typed name is proposed to the dialog as a file name: in the file system's encoding.
TEST(SaveDialog, AProposedNameIsGivenInTheFileSystemsEncoding)
{
    ScriptedServices services;
    ShowSaveDialog({"file speaker preset (*.fsp)|*.fsp", "/data", "A\xF1" "ejo \x80", ""});
    ShowOpenDialog({"file speaker preset (*.fsp)|*.fsp", "/data", "Caf\xE9", ""});
    ASSERT_EQ(services.fileDialogs.size(), 2u);
    EXPECT_EQ(services.fileDialogs[0].request.fileName, "A\xC3\xB1" "ejo \xE2\x82\xAC");
    EXPECT_EQ(services.fileDialogs[1].request.fileName, "Caf\xC3\xA9");
}

TEST(ScriptedServices, SleepIsRecordedAndReturnsAtOnce)
{
    ScriptedServices services;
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
    SetMousePointer(&window, vbArrowHourglass);
    SetMousePointer(nullptr, vbHourglass);
    EXPECT_EQ(services.PointerOf(&window), vbArrowHourglass);
    SetMousePointer(&window, vbDefault);
    EXPECT_EQ(services.PointerOf(&window), vbDefault);
    EXPECT_EQ(services.PointerOf(nullptr), vbHourglass);

    EXPECT_EQ(services.endCount, 0);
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
    services.modalScripts.push_back([&](QDialog& shown) {
        EXPECT_EQ(&shown, &password);
        accept.UserClick();
        return shown.result();
    });

    EXPECT_EQ(ShowModal(password), QDialog::Accepted);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(ShowModal(password), 0); // unscripted: returns at once
    EXPECT_EQ(services.modalWindows, (std::vector<std::string>{"FrmPassword", "FrmPassword"}));
}

TEST(ScriptedServices, InstallsForItsLifetimeAndNests)
{
    Services* before = &CurrentServices();
    {
        ScriptedServices outer;
        EXPECT_EQ(&CurrentServices(), &outer);
        {
            ScriptedServices inner;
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
    EXPECT_TRUE(poll.Tick());
    EXPECT_EQ(poll.Interval(), 100);
    poll.SetEnabled(false);
    EXPECT_FALSE(poll.Tick());
    EXPECT_EQ(ticks, 1);
    EXPECT_THROW(poll.SetInterval(-1), InvalidPropertyValue);
}

TEST(TimerFacade, HandlerMayDestroyItsTimer)
{
    ScriptedServices services;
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
