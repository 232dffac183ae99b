// The program's start-up and shut-down: the splash window, the main frame's load and close,
// started in an empty folder with the simulated unit published as "COM1" beside it.
#include "app/qt/MDIFrmMain.h"
#include "app/qt/frmSplash.h"

#include "analyser/target_curve.h"
#include "app/factory.h"
#include "app/image.h"
#include "app/state.h"
#include "link/commands.h"
#include "link/qt/SerialLib.h"
#include "link/unit_state.h"
#include "panel/qt/FrmCtrl.h"
#include "panel/qt/indicators.h"
#include "presets/bank_cache.h"
#include "presets/qt/FrmCreaListUser.h"
#include "presets/qt/FrmPowerAmpPreset.h"
#include "presets/qt/FrmSpeakerPreset.h"
#include "sim/sim_pty_link.h"
#include "sim/sim_unit.h"
#include "support/file_bytes.h"
#include "support/qt/watched_services.h"
#include "support/temp_folder.h"
#include "ui/twips.h"
#include "graph/response_grid.h"
#include "ui/color.h"
#include "ui/picture_box.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QMdiArea>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the program's start-up through frmSplash's Load and the single tick of its timer, which
// brings up the main frame and the first control window, then checks files, shared globals,
// windows and the close sequence. Each test starts in a fresh temporary folder made current, with
// a simulated unit behind a pseudo-terminal linked into that folder as COM1. WatchedServices
// records message boxes, file dialogs and each end of the program, and answers from queued
// replies. TearDown deletes the main frame and restores twips and shared state so one test leaves
// nothing to the next. The two texts are the link-lost box and the control window's own close
// question.
constexpr const char* LinkLostText = " El sistema terminara la comunicacion con el equipo";
constexpr const char* PanelCloseQuestion = "                Esta seguro?";

// The five data files a first start creates empty when they are missing.
const char* const StartupFiles[] = {"Target.ini", "Spfdb.ini", "Spudb.ini", "Pafdb.ini", "Paudb.ini"};

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Shared state is reset before the test as well, so the test starts from known globals.
        ResetSharedState();
        ASSERT_FALSE(folder.Path().empty());
        // Makes the temporary folder current until TearDown releases it.
        here = std::make_unique<CurrentFolder>(folder.Path());
        ASSERT_TRUE(link.Start());
        // Publishes the pseudo-terminal's slave path in the folder as port 1, where the program
        // looks for COM1.
        ASSERT_TRUE(MakeComLink(folder.Path(), 1, link.SlavePath()));
    }
    void TearDown() override
    {
        // The main frame is deleted first, before the splash and the current folder go.
        delete MainFrame();
        splash.reset();
        here.reset();
        // The serial init hook goes back to none so a failing init does not carry into later
        // tests.
        MDIFrmMain::serialInitForTests = nullptr;
        // The splash's load sets twips per pixel, so it goes back to 15 here.
        SetTwipsPerPixel(15);
        ResetSharedState();
    }

    SplashSurroundings Surroundings(double dpi = 96, int width = 1280, int height = 800,
                                    const std::string& language = "0409") const
    {
        return {dpi, width, height, language, folder.Path()};
    }

    // The splash's load and its timer's one tick.
    void StartUp()
    {
        splash = std::make_unique<frmSplash>();
        splash->Load(Surroundings());
        // The interval is checked, then the tick is fired directly instead of waiting two seconds.
        ASSERT_EQ(splash->Timer1.Interval(), 2000);
        ASSERT_TRUE(splash->Timer1.Enabled());
        splash->Timer1.Tick();
    }

    // Online on COM1, as a port search leaves the program.
    void Connect()
    {
        // Opens COM1 on the component the main frame made and sets the globals as a port search
        // would; ShowConnectionState then updates the side menu.
        ASSERT_NE(SerialComponent, nullptr);
        ASSERT_EQ(SerialComponent->SerialOpen("COM1", 57600), 0);
        ComPortNumber = 1;
        PortOpen = True;
        Offline = False;
        Connected = 1;
        ShowConnectionState();
    }

    // Caption of side-menu item 9, which reads "Conectar" offline and "Conectado" online.
    std::string Connection() const { return ControlWindows[0]->Label20[9].Caption(); }

    TempFolder folder{"tarvo-start"};
    std::unique_ptr<CurrentFolder> here;
    SimUnit unit;
    SimPtyLink link{unit};
    WatchedServices services;
    std::unique_ptr<frmSplash> splash;
};

TEST_F(StartupTest, AFirstStartInAnEmptyFolderComesUpOfflineOnTheFactorySetting)
{
    StartUp();

    // Each data file exists after start-up and is empty.
    for (const char* name : StartupFiles) {
        ASSERT_TRUE(fs::exists(folder.File(name))) << name;
        EXPECT_EQ(fs::file_size(folder.File(name)), 0u) << name;
    }
    EXPECT_TRUE(fs::exists(folder.File("EqTone.ini"))) << "read by the control window's load";
    // An empty Target.ini leaves every point of the target curve at 0.
    EXPECT_TRUE(std::all_of(TargetCurve.begin(), TargetCurve.end(), [](double v) { return v == 0; }));
    EXPECT_EQ(FactorySpeakerCache[0].Bytes, decltype(FactorySpeakerCache[0].Bytes){});
    EXPECT_EQ(AppFolder, folder.Path());

    EXPECT_EQ(Offline, True);
    ASSERT_NE(SerialComponent, nullptr);
    EXPECT_EQ(SerialComponent->SerialIsOpen(), False);
    // The factory setting, but for the generator type, which the control window keeps on pink
    // noise.
    for (int i = 0; i < WorkingBlockSize; ++i) {
        if (i != GeneratorIdx + GeneratorTypePos) {
            EXPECT_EQ(DeviceImages[0].ParamBlock[i], DefaultParamBlock[i]) << "ParamBlock byte " << i;
        }
    }
    EXPECT_EQ(DeviceImages[0].ParamBlock[GeneratorIdx + GeneratorTypePos], 1);
    EXPECT_EQ(DeviceRecords[0].CurrentMemoryName, "Factory Preset");
    EXPECT_EQ(DeviceRecords[0].MemoryStatus[29], 255.0);

    MDIFrmMain* frame = MainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Caption(), "Tarvo RTA");
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_EQ(frame->MdiArea()->background().color(), QColor(64, 64, 64));
    ASSERT_NE(ControlWindows[0], nullptr);
    EXPECT_EQ(SlotTable[0].InUse, True);
    EXPECT_EQ(FirstPanelLoad, False);
    EXPECT_TRUE(ControlWindows[0]->Caption().ends_with("Factory Preset"));
    EXPECT_EQ(Connection(), "Conectar");
    EXPECT_FALSE(splash->isVisible());
    EXPECT_FALSE(splash->Timer1.Enabled());

    // The status poll runs offline too, and still sends nothing.
    for (int tick = 0; tick < 3; ++tick)
        ControlWindows[0]->Timer1.Tick();
    EXPECT_EQ(SerialComponent->SerialIsOpen(), False);
    // The poll's ticks neither open the port nor send a request.
    EXPECT_EQ(unit.RequestCount(), 0u);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(services.endCount, 0);
}

// A data file that can be neither opened nor created is taken as empty.
TEST_F(StartupTest, DataFilesThatCannotBeCreatedCountAsEmpty)
{
    // Each data file is a link into a folder that does not exist, so it can be neither opened nor
    // created.
    for (const char* name : StartupFiles)
        fs::create_symlink(folder.File("no-such-folder") + "/" + name, folder.File(name));
    TargetCurve.fill(7.0);  // what a failed read must not leave behind

    StartUp();
    EXPECT_TRUE(std::all_of(TargetCurve.begin(), TargetCurve.end(), [](double v) { return v == 0; }));
    EXPECT_NE(ControlWindows[0], nullptr);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(services.endCount, 0);
}

// The folders the file dialogs start in exist after a first start, so a preset saved under a
// bare name lands in its folder with its extension and shows in "Preset Usuario".
TEST_F(StartupTest, AFirstSaveInAFreshFolderShowsInTheUserList)
{
    StartUp();
    for (const char* name : {"preset", "SpeakerPreset", "PowerAmpPreset", "Target"})
        EXPECT_TRUE(fs::is_directory(folder.File(name))) << name;

    PresetChannel = 3;
    // The save dialogs return bare paths; saving adds the extensions .fsp and .fpa.
    services.paths = {folder.File("SpeakerPreset/Test"), folder.File("PowerAmpPreset/Rack")};
    {
        FrmSpeakerPreset speaker;
        speaker.Text1.UserType("Test");
        ASSERT_TRUE(speaker.Command1[0].UserClick());
        EXPECT_TRUE(speaker.PresetSaved);
        FrmPowerAmpPreset amp;
        amp.Text1.UserType("Rack");
        ASSERT_TRUE(amp.Command1[0].UserClick());
        EXPECT_TRUE(amp.PresetSaved);
    }
    ASSERT_EQ(services.fileDialogs.size(), 2u);
    EXPECT_EQ(services.fileDialogs[0].request.initialFolder, folder.File("SpeakerPreset"));
    // The speaker preset file is 48 bytes and the amplifier preset file 32 bytes.
    EXPECT_EQ(FileBytes(folder.File("SpeakerPreset/Test.fsp")).size(), 48u);
    EXPECT_EQ(FileBytes(folder.File("PowerAmpPreset/Rack.fpa")).size(), 32u);
    // No file is written at the bare path itself.
    EXPECT_FALSE(fs::exists(folder.File("SpeakerPreset/Test")));

    FrmCreaListUser lists;
    ASSERT_EQ(lists.File1.ListCount(), 1);
    EXPECT_EQ(lists.File1.List(0), "Test.fsp");
    ASSERT_EQ(lists.File2.ListCount(), 1);
    EXPECT_EQ(lists.File2.List(0), "Rack.fpa");
    EXPECT_TRUE(services.messages.empty());
}

// Only folders are made: a file or a link in a folder's place stays what it was.
TEST_F(StartupTest, AnEntryInASubfoldersPlaceIsLeftAsItIs)
{
    // A regular file takes the place of "Target" and a dangling link the place of "SpeakerPreset".
    WriteBytes(folder.File("Target"), {1, 2, 3});
    fs::create_symlink(folder.File("nowhere"), folder.File("SpeakerPreset"));

    StartUp();
    EXPECT_TRUE(fs::is_regular_file(folder.File("Target")));
    EXPECT_EQ(FileBytes(folder.File("Target")), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_TRUE(fs::is_symlink(folder.File("SpeakerPreset")));
    // The link's target is not created through it.
    EXPECT_FALSE(fs::exists(folder.File("nowhere")));
    // The other folders are still made.
    EXPECT_TRUE(fs::is_directory(folder.File("PowerAmpPreset")));
    EXPECT_NE(ControlWindows[0], nullptr);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(services.endCount, 0);
}

TEST_F(StartupTest, ClosingWithNoKeepsTheProgram)
{
    StartUp();
    services.answers = {vbNo};
    // close returns false when the question is answered No.
    EXPECT_FALSE(MainFrame()->close());

    ASSERT_EQ(services.messages.size(), 1u);
    // This text has a space before the question mark and one after it, unlike PanelCloseQuestion.
    EXPECT_EQ(services.messages[0].text, "                Esta seguro ? ");
    EXPECT_EQ(services.messages[0].title, "Salir");
    EXPECT_EQ(services.messages[0].buttons, vbYesNo);
    EXPECT_EQ(services.endCount, 0);
    EXPECT_TRUE(MainFrame()->isVisible());
    EXPECT_NE(SerialComponent, nullptr);
}

TEST_F(StartupTest, YesWhileOfflineEndsTheProgramWithoutAByteSent)
{
    StartUp();
    services.answers = {vbYes};
    EXPECT_TRUE(MainFrame()->close());

    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.endCount, 1);
    EXPECT_EQ(SerialComponent, nullptr) << "the component is released";
    EXPECT_EQ(unit.RequestCount(), 0u);
}

TEST_F(StartupTest, YesWhileConnectedSaysGoodbyeToUnitZeroAndClosesThePort)
{
    StartUp();
    Connect();
    SlotTable[0].Device = 3;  // the goodbye goes to unit 0 whatever window is current
    ASSERT_EQ(Connection(), "Conectado");

    services.answers = {vbYes};
    EXPECT_TRUE(MainFrame()->close());

    ASSERT_EQ(unit.Log().size(), 1u);
    // One EndSession frame with no data, addressed to unit 0.
    EXPECT_EQ(unit.Log()[0].Request, BuildFrame(0, CmdEndSession, {}));
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.endCount, 1);
    EXPECT_EQ(SerialComponent, nullptr);
}

// The unit does not answer the goodbye: the failure is reported, and the control window then asks
// on its own and, now offline, closes the port and ends the program.
TEST_F(StartupTest, AFailedGoodbyeLeavesTheEndToTheControlWindow)
{
    StartUp();
    Connect();
    // Shortens the serial timeouts so the unanswered goodbye fails quickly.
    SerialComponent->SetTimeoutScale(0.01);
    unit.AddFault(SilentFrom(1));

    int16_t offlineAtBox = 0;
    std::string connectionAtBox;
    // Captures the offline flag and the side menu caption while the link-lost box is showing.
    services.whileMessageShows = [&](const std::string& text) {
        if (text != LinkLostText)
            return;
        offlineAtBox = Offline;
        connectionAtBox = Connection();
    };
    // Yes to the main frame's question, OK to the link-lost box, Yes to the control window's
    // question.
    services.answers = {vbYes, vbOK, vbYes};
    EXPECT_TRUE(MainFrame()->close());

    ASSERT_EQ(services.messages.size(), 3u);
    EXPECT_EQ(services.messages[0].text, "                Esta seguro ? ");
    EXPECT_EQ(services.messages[1].text, LinkLostText);
    EXPECT_EQ(services.messages[1].title, "Problema de comunicacion");
    EXPECT_EQ(services.messages[2].text, PanelCloseQuestion);
    EXPECT_EQ(services.messages[2].title, "Salir");
    EXPECT_EQ(offlineAtBox, True);
    EXPECT_EQ(connectionAtBox, "Conectar") << "the side menu is back to \"Conectar\" before the box";
    // Waits for the server to log the request; the goodbye was sent once although no answer came.
    EXPECT_TRUE(link.Server().WaitForRequests(1, std::chrono::seconds(5)));
    EXPECT_EQ(link.Server().RequestCount(), 1u) << "one goodbye";
    EXPECT_EQ(services.endCount, 1);
    ASSERT_NE(SerialComponent, nullptr) << "the main frame kept the component";
    EXPECT_EQ(SerialComponent->SerialIsOpen(), False) << "the control window closed the port";
}

TEST_F(StartupTest, AFailedGoodbyeThenNoAtTheControlWindowKeepsTheProgram)
{
    StartUp();
    Connect();
    SerialComponent->SetTimeoutScale(0.01);
    unit.AddFault(SilentFrom(1));

    // The No at the control window's question keeps the program running, offline but with the port
    // still open.
    services.answers = {vbYes, vbOK, vbNo};
    EXPECT_FALSE(MainFrame()->close());
    EXPECT_EQ(services.messages.size(), 3u);
    EXPECT_EQ(services.endCount, 0);
    EXPECT_TRUE(MainFrame()->isVisible());
    EXPECT_EQ(Offline, True);
    EXPECT_EQ(SerialComponent->SerialIsOpen(), True) << "the port stays open";
}

// The toolkit lays out in device-independent pixels and scales them itself, so the program keeps
// the geometry of 96 dots per inch at any logical dpi; the splash keeps its 630 x 245 pixels.
TEST_F(StartupTest, TheSplashDerivesTheApplicationValues)
{
    struct Case {
        double dpi;
        const char* language;
        int32_t comma;
    };
    // Only the second case expects a decimal comma.
    const Case cases[] = {
        {96, "0409", 0},
        {120, "0816", 1},
        {144, "0c0a", 0},
        {96, "0C0C", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        frmSplash window;
        window.Load(Surroundings(c.dpi, 1280, 800, c.language));
        EXPECT_EQ(ScreenScale, 1.0);
        EXPECT_DOUBLE_EQ(TwipsPerPixel(), 15);
        // 9450 = 630 × 15 and 3675 = 245 × 15 at 15 twips per pixel.
        EXPECT_EQ(window.Width(), 9450);
        EXPECT_EQ(window.Height(), 3675);
        EXPECT_EQ(window.width(), 630) << "the same pixels at every dpi";
        EXPECT_EQ(window.height(), 245);
        EXPECT_EQ(DecimalComma, c.comma) << c.language;
    }
    EXPECT_TRUE(services.messages.empty());
}

// A desktop at 120 dots per inch (text at 125 %): the channel graphs keep their size and every
// output's curve runs across the whole grid, from 20 Hz to 20 kHz.
TEST_F(StartupTest, AtOneHundredTwentyDpiTheCurvesSpanTheWholeGrid)
{
    splash = std::make_unique<frmSplash>();
    splash->Load(Surroundings(120));
    splash->Timer1.Tick();
    ASSERT_NE(ControlWindows[0], nullptr);

    EXPECT_EQ(ScreenScale, 1.0);
    EXPECT_NEAR(ResponseGridFrequency(0), 20.0, 1e-9);
    EXPECT_NEAR(ResponseGridFrequency(ResponseGridPoints - 1), 20000.0, 1e-6);
    const PictureBox& graph = ControlWindows[0]->Picture1[2];  // "Out1"
    // The Out1 graph keeps a 577 × 193 canvas at 120 dpi.
    EXPECT_EQ(graph.Canvas().width(), 577);
    EXPECT_EQ(graph.Canvas().height(), 193);
    const uint32_t curve = RGB(255, 0, 255);  // Out1's magnitude, flat at 0 dB
    // Pixels from the left edge to x 575 of the 577-wide canvas show that the curve spans the
    // whole grid.
    for (const int x : {0, 288, 500, 575})
        EXPECT_EQ(graph.PixelColor(x, 95), curve) << "x " << x;
}

TEST_F(StartupTest, OnlyAScreenBelowBothLimitsIsWarnedAbout)
{
    struct Case {
        int width, height;
        bool warned;
    };
    // The warning comes only when the width is below 800 and the height below 600; 799 × 600 and
    // 720 × 768 each meet one limit and pass.
    const Case cases[] = {{640, 480, true}, {799, 599, true}, {800, 600, false},
                          {1024, 576, false}, {720, 768, false}, {799, 600, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        services.messages.clear();
        // AppFolder is cleared so each case shows the load setting it again.
        AppFolder.clear();
        frmSplash window;
        window.Load(Surroundings(96, c.width, c.height));
        ASSERT_EQ(services.messages.size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_EQ(services.messages[0].text, "Minimum display resolution is 800x600");
            EXPECT_EQ(services.messages[0].title, "Warning");
            EXPECT_EQ(services.messages[0].buttons, vbOKOnly);
        }
        // The start-up goes on either way.
        EXPECT_EQ(AppFolder, folder.Path());
        EXPECT_EQ(window.Timer1.Interval(), 2000);
    }
}

TEST_F(StartupTest, AFailedSerialInitAsksToCloseAndEndsOnYes)
{
    // Makes the serial library's initialisation report failure.
    MDIFrmMain::serialInitForTests = [](SerialLib&) { return 1; };
    // OK closes the error box, Yes answers the close question that follows.
    services.answers = {vbOK, vbYes};
    StartUp();

    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[0].text, "Wrong SerialLib initialization!");
    EXPECT_EQ(services.messages[0].title, "SerialLibDemo");
    EXPECT_EQ(services.messages[0].buttons, vbOKOnly + vbCritical);
    EXPECT_EQ(services.messages[1].text, "                Esta seguro ? ");
    EXPECT_EQ(services.endCount, 1);
    EXPECT_EQ(SerialComponent, nullptr);
    // The end came before the load went offline, so Offline is still False.
    EXPECT_EQ(Offline, False) << "the load stopped before going offline";
    EXPECT_EQ(ControlWindows[0], nullptr) << "no control window after the end";
    EXPECT_EQ(unit.RequestCount(), 0u);
}

TEST_F(StartupTest, AFailedSerialInitAnsweredNoGoesOnWithTheLoad)
{
    MDIFrmMain::serialInitForTests = [](SerialLib&) { return 1; };
    services.answers = {vbOK, vbNo};
    StartUp();

    EXPECT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.endCount, 0);
    EXPECT_EQ(Offline, True);
    EXPECT_EQ(DeviceRecords[0].CurrentMemoryName, "Factory Preset");
    EXPECT_NE(ControlWindows[0], nullptr);
}

// Whatever goes wrong while the first control window opens ends the opening quietly.
TEST_F(StartupTest, AFailingWindowOpeningEndsQuietly)
{
    new MDIFrmMain;  // the tick takes the frame that exists; TearDown deletes it
    // Replaces the control window's creation with one that throws.
    CreateControlWindowHook = [](int16_t) -> FrmCtrl* { throw std::runtime_error("no window"); };
    StartUp();

    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(services.endCount, 0);
    EXPECT_EQ(SlotTable[0].InUse, True) << "the steps before the failure keep their effect";
    EXPECT_EQ(ControlWindows[0], nullptr);
    EXPECT_TRUE(MainFrame()->isVisible());
    EXPECT_FALSE(splash->isVisible());
}

}  // namespace
