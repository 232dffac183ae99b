// "Guardar en PC" and "Abrir desde PC" against a simulated unit: the saved file is the image, and
// opening one uploads its working block, takes its view settings and delay unit, refreshes the
// window without sending and sends the mute flags; what a short file and a failed upload leave.
#include "outputs/qt/device_preset_files.h"

#include "app/factory.h"
#include "app/image.h"
#include "app/state.h"
#include "link/qt/connect_read.h"
#include "panel/qt/FrmCtrl.h"
#include "setters/qt/channel_setters.h"
#include "setters/qt/graphic_eq_setters.h"
#include "support/qt/file_error_box.h"
#include "support/qt/link_frames.h"
#include "support/qt/offline_panel.h"
#include "support/qt/sim_ports.h"
#include "support/qt/watched_services.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

constexpr const char* CaptionStart = " Tarvo RTA - Nombre de la memoria cargada: ";
constexpr const char* LinkLostText = " El sistema terminara la comunicacion con el equipo";
constexpr int UploadFrames = 116;

using Block = std::array<uint8_t, WorkingBlockSize>;

// The factory setting with In A and Out2 muted, Out1 at +3 dB and a memory number.
Block Distinctive()
{
    Block block = DefaultParamBlock;
    block[MuteBitsIdx] = 0b00001001;
    block[GainIdx[2]] = 150;
    block[GeneratorIdx + GeneratorTypePos] = 1;
    return block;
}

DeviceImage FileImage()
{
    DeviceImage image{};
    const Block block = Distinctive();
    std::copy(block.begin(), block.end(), image.ParamBlock.begin());
    image.SysBlock[SysDelayUnit] = 0;
    image.SysBlock[SysLimiterUnit] = 1;  // not taken from a file
    image.ViewBlock[0] = 1;                // an overlay box of Out1's graph
    image.ViewBlock[42] = 2;               // Out3's view mode
    image.ViewBlock[60] = 0x5A;            // carried along
    return image;
}

std::vector<DeviceFrame> UploadFramesOf(const Block& block)
{
    std::vector<DeviceFrame> frames;
    for (int n = 0; n < UploadFrames; ++n) {
        const int a = 4 * n;
        frames.push_back(RequestFrame(0x18, {High(64 + a), Low(64 + a), block[a], block[a + 1],
                                             block[a + 2], block[a + 3]}));
    }
    return frames;
}

class DevicePresetFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(Preset());
        ASSERT_EQ(ports.Serial().SerialOpen("COM1", 57600), 0);
        ComPortNumber = 1;
        Offline = False;
        PortOpen = True;
        Connected = 1;
    }

    std::string Preset() const { return ports.Folder() + "/preset"; }

    void Open(const std::string& path)
    {
        services.paths.push_back(path);
        OpenDevicePresetFile();
    }

    Block ImageBlock() const
    {
        Block block{};
        std::copy_n(DeviceImages[0].ParamBlock.begin(), WorkingBlockSize, block.begin());
        return block;
    }

    // The window as every way out of an opening must leave it.
    void ExpectUsableAfterwards()
    {
        EXPECT_EQ(SuspendSend, False);
        EXPECT_EQ(services.PointerOf(nullptr), vbDefault);
        EXPECT_FALSE(panel->ProgressBar1.Visible());
    }

    WatchedServices services;
    SharedStateReset reset;
    SimPorts ports;
    SimUnit& unit = ports.Unit(1);
    std::unique_ptr<FrmCtrl> panel = OpenOfflinePanel(ports.Folder());
};

TEST_F(DevicePresetFileTest, SaveWritesTheImageIntoThePresetFolder)
{
    DeviceImages[0] = FileImage();
    const std::string path = Preset() + "/Show.TRV";
    services.paths.push_back(path);
    SaveDevicePresetFile();

    ASSERT_EQ(services.fileDialogs.size(), 1u);
    EXPECT_TRUE(services.fileDialogs[0].save);
    EXPECT_EQ(services.fileDialogs[0].request.filter, "file preset (*.TRV)|*.TRV");
    EXPECT_EQ(services.fileDialogs[0].request.initialFolder, ports.Folder() + "/preset");
    const auto expected = ImageBytes(FileImage());
    EXPECT_TRUE(SameBytes(FileBytes(path), expected));
    EXPECT_TRUE(LoggedRequests(unit).empty());
}

TEST_F(DevicePresetFileTest, OpeningUploadsTheBlockRefreshesAndSendsTheMutesAfterIt)
{
    const std::string path = Preset() + "/Show 1.TRV";
    WriteBytes(path, ImageBytes(FileImage()));
    DeviceImages[0].SysBlock[SysDelayUnit] = 1;
    const uint8_t limiterUnit = DeviceImages[0].SysBlock[SysLimiterUnit];

    Open(path);

    auto expected = UploadFramesOf(Distinctive());
    expected.push_back(RequestFrame(0x21));
    expected.push_back(RequestFrame(0x54, {1, 0, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(LoggedRequests(unit), expected);
    EXPECT_EQ(expected[0], RequestFrame(0x18, {0, 64, Distinctive()[0], Distinctive()[1], Distinctive()[2], Distinctive()[3]}));
    EXPECT_EQ(expected[115][4], 2);
    EXPECT_EQ(expected[115][5], 12);
    EXPECT_EQ(services.sleeps, std::vector<int32_t>{1000});
    EXPECT_TRUE(SameBytes(unit.WorkingBlock(), Distinctive()));
    EXPECT_TRUE(SameBytes(ImageBlock(), Distinctive()));
    EXPECT_EQ(DeviceImages[0].SysBlock[SysDelayUnit], 0) << "the file's delay unit";
    EXPECT_EQ(DeviceImages[0].SysBlock[SysLimiterUnit], limiterUnit) << "other system bytes stay";
    EXPECT_EQ(DeviceImages[0].ViewBlock, FileImage().ViewBlock);
    EXPECT_EQ(DeviceRecords[0].MuteFlag[3], 1.0) << "the window was refreshed from the file";
    EXPECT_EQ(panel->Caption(), std::string(CaptionStart) + "Show 1.TRV");
    EXPECT_EQ(panel->ProgressBar1.Value(), 117) << "116 writes and the apply";
    EXPECT_EQ(panel->ProgressBar1.Max(), 118);
    EXPECT_TRUE(services.messages.empty());
    ExpectUsableAfterwards();

    // The unit keeps the file's setting: a fresh read of it finds the same block.
    DeviceImage read{};
    DeviceRecord record{};
    ASSERT_TRUE(ReadUnitState(read, record, panel->ProgressBar1));
    EXPECT_TRUE(SameBytes(std::span(read.ParamBlock).first(WorkingBlockSize), Distinctive()));
}

// Edit, save, change, open: the window, the image and the unit are back at the saved edit.
TEST_F(DevicePresetFileTest, AnEditSavedAndReopenedComesBackEverywhere)
{
    panel->Slider1[2].SetValue(60);         // Out1 at 0 dB
    SendChannelLevel(2);
    panel->Slider3[5].SetValue(10);         // In A band 5 at +7 dB
    SendGraphicEqBand(5);
    const std::string path = Preset() + "/edit.TRV";
    services.paths.push_back(path);
    SaveDevicePresetFile();
    const auto saved = FileBytes(path);

    panel->Slider1[2].SetValue(150);
    SendChannelLevel(2);
    panel->Slider3[5].SetValue(40);
    SendGraphicEqBand(5);
    Open(path);

    EXPECT_EQ(panel->Slider1[2].Value(), 60);
    EXPECT_EQ(panel->Text1[2].Text(), "0");
    EXPECT_EQ(panel->Slider3[5].Value(), 10);
    EXPECT_EQ(panel->Text3[5].Text(), "7");
    EXPECT_EQ(DeviceRecords[0].GeqGainDb[5], 7.0);
    EXPECT_TRUE(SameBytes(ImageBlock(), std::span(saved).first(WorkingBlockSize)));
    EXPECT_TRUE(SameBytes(unit.WorkingBlock(), std::span(saved).first(WorkingBlockSize)));
    ExpectUsableAfterwards();
}

// The refresh takes the file's delay unit into the record before it shows the temperature (which
// shows the delays in the record's unit and writes that unit back into the image).
TEST_F(DevicePresetFileTest, AFileSavedInMillisecondsOpensInMillisecondsOverAWindowInMetres)
{
    const std::string path = Preset() + "/ms.TRV";
    WriteBytes(path, ImageBytes(FileImage()));
    DeviceImages[0].SysBlock[SysDelayUnit] = 1;
    DeviceRecords[0].DelayUnit = 1;

    Open(path);

    EXPECT_EQ(DeviceImages[0].SysBlock[SysDelayUnit], 0);
    EXPECT_EQ(DeviceRecords[0].DelayUnit, 0.0);
    EXPECT_TRUE(panel->Option1[0].Value());
    for (int ch = 0; ch < 8; ++ch)
        EXPECT_EQ(panel->Frame3[ch + 2].Caption(), "Delay [ms]") << ch;
}

TEST_F(DevicePresetFileTest, AFileOfNineBytesIsDeletedAndNothingHappens)
{
    const std::string path = Preset() + "/tiny.TRV";
    WriteBytes(path, std::vector<uint8_t>(9, 0x33));
    const DeviceImage before = DeviceImages[0];
    panel->SetCaption("before");

    Open(path);

    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(LoggedRequests(unit).empty());
    EXPECT_TRUE(SameImage(DeviceImages[0], before));
    EXPECT_EQ(panel->Caption(), "before");
    ExpectUsableAfterwards();
}

TEST_F(DevicePresetFileTest, AMissingFileLeavesNoFileBehind)
{
    const std::string path = Preset() + "/typed.TRV";
    Open(path);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(LoggedRequests(unit).empty());
    ExpectUsableAfterwards();
}

// Saving onto a folder fails and says so; opening a folder says so too and leaves it in place.
TEST_F(DevicePresetFileTest, AFailedSaveIsReportedAndAFolderIsNeitherReadNorDeleted)
{
    const std::string path = Preset() + "/folder.TRV";
    fs::create_directory(path);
    services.paths.push_back(path);
    SaveDevicePresetFile();
    ExpectOneFileErrorBox(services, " No se pudo guardar folder.TRV");

    services.messages.clear();
    Open(path);
    ExpectOneFileErrorBox(services, " No se pudo leer folder.TRV");
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_TRUE(LoggedRequests(unit).empty());
    ExpectUsableAfterwards();
}

// A chosen file that is there but cannot be read says so and changes nothing: a link loop, a link
// to nowhere (only a name with nothing behind it counts as missing, and that ends quietly).
TEST_F(DevicePresetFileTest, AFileThatCannotBeReadIsReported)
{
    fs::create_symlink("loop-b.TRV", Preset() + "/loop-a.TRV");
    fs::create_symlink("loop-a.TRV", Preset() + "/loop-b.TRV");
    fs::create_symlink("gone.TRV", Preset() + "/dangling.TRV");
    const DeviceImage before = DeviceImages[0];
    panel->SetCaption("before");
    for (const char* name : {"loop-a.TRV", "dangling.TRV"}) {
        SCOPED_TRACE(name);
        services.messages.clear();
        Open(Preset() + "/" + name);
        ExpectOneFileErrorBox(services, std::string(" No se pudo leer ") + name);
        ExpectUsableAfterwards();
    }
    EXPECT_TRUE(fs::is_symlink(Preset() + "/dangling.TRV"));
    EXPECT_FALSE(fs::exists(Preset() + "/gone.TRV")) << "nothing created";
    EXPECT_TRUE(LoggedRequests(unit).empty());
    EXPECT_TRUE(SameImage(DeviceImages[0], before));
    EXPECT_EQ(panel->Caption(), "before");
}

TEST_F(DevicePresetFileTest, CancellingEitherDialogDoesNothing)
{
    const DeviceImage before = DeviceImages[0];
    services.paths.push_back(std::nullopt);
    OpenDevicePresetFile();
    services.paths.push_back(std::nullopt);
    SaveDevicePresetFile();
    EXPECT_EQ(services.fileDialogs.size(), 2u);
    EXPECT_TRUE(LoggedRequests(unit).empty());
    EXPECT_TRUE(SameImage(DeviceImages[0], before));
    EXPECT_TRUE(fs::is_empty(Preset()));
}

TEST_F(DevicePresetFileTest, AFailureAtTheFiftiethWriteStopsThereAndLeavesTheWindowUsable)
{
    const std::string path = Preset() + "/Show.TRV";
    WriteBytes(path, ImageBytes(FileImage()));
    panel->SetCaption("before");
    const ViewBlock viewBefore = DeviceImages[0].ViewBlock;
    unit.AddFault(SilentFrom(unit.RequestCount() + 51));

    Open(path);

    const auto requests = LoggedRequests(unit);
    ASSERT_EQ(requests.size(), 51u) << "frames 0..49 answered, frame 50 sent and lost";
    const auto upload = UploadFramesOf(Distinctive());
    EXPECT_EQ(requests, std::vector<DeviceFrame>(upload.begin(), upload.begin() + 51));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, LinkLostText);
    EXPECT_EQ(Offline, True);
    EXPECT_EQ(panel->ProgressBar1.Value(), 50);
    EXPECT_TRUE(services.sleeps.empty());
    EXPECT_TRUE(SameBytes(ImageBlock(), Distinctive())) << "the image already holds the file";
    EXPECT_EQ(DeviceImages[0].ViewBlock, viewBefore) << "the view settings were not taken";
    EXPECT_EQ(panel->Caption(), "before");
    ExpectUsableAfterwards();
}

TEST_F(DevicePresetFileTest, OfflineTheWholeOpeningRunsWithoutSending)
{
    Offline = True;
    const std::string path = Preset() + "/Show.TRV";
    WriteBytes(path, ImageBytes(FileImage()));

    Open(path);

    EXPECT_TRUE(LoggedRequests(unit).empty());
    EXPECT_EQ(services.sleeps, std::vector<int32_t>{1000});
    EXPECT_TRUE(SameBytes(ImageBlock(), Distinctive()));
    EXPECT_EQ(panel->Caption(), std::string(CaptionStart) + "Show.TRV");
    ExpectUsableAfterwards();
}

}  // namespace
