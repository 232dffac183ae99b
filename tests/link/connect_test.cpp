// The connect window over a pseudo-terminal: the port search across COM1..COM32, the read of the
// unit's whole state into unit 0's tables, the refresh of the control window, and what every
// failure leaves behind.
#include "link/qt/FrmConnect.h"

#include "app/factory.h"
#include "app/image.h"
#include "app/state.h"
#include "link/qt/connect_read.h"
#include "link/qt/port_search.h"
#include "panel/qt/FrmCtrl.h"
#include "support/beyond_range.h"
#include "support/qt/link_frames.h"
#include "support/qt/offline_panel.h"
#include "support/qt/sim_ports.h"
#include "support/qt/watched_services.h"
#include "ui/color.h"

#include <gtest/gtest.h>

#include <QObject>

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr const char* LinkLostText = " El sistema terminara la comunicacion con el equipo";
constexpr const char* CaptionStart = " Tarvo RTA - Nombre de la memoria cargada: ";
const std::string EmptyName = "Memoria Vacia   ";

// The requests of a full connect read of a unit whose stored memories are `stored`.
std::vector<DeviceFrame> ConnectReadFrames(const std::set<int>& stored)
{
    std::vector<DeviceFrame> frames;
    for (int j = 0; j < 58; ++j)
        frames.push_back(Read8Frame(64 + 8 * j));
    frames.push_back(Read8Frame(16));
    frames.push_back(Read8Frame(24));
    frames.push_back(RequestFrame(0x39));
    frames.push_back(RequestFrame(0x3A));
    frames.push_back(Read8Frame(56));
    for (int i = 0; i < 4; ++i)
        frames.push_back(ReadByteFrame(48 + i));
    for (int k = 0; k < 30; ++k)
        frames.push_back(ReadByteFrame(1039 + 464 * k));
    for (const int k : stored) {
        frames.push_back(Read8Frame(1000 + 464 * k));
        frames.push_back(Read8Frame(1008 + 464 * k));
    }
    frames.push_back(Read8Frame(488));
    frames.push_back(Read8Frame(496));
    return frames;
}

std::array<uint8_t, WorkingBlockSize> BlockNamed(const std::string& name, uint8_t number)
{
    std::array<uint8_t, WorkingBlockSize> block = DefaultParamBlock;
    for (int i = 0; i < 16; ++i)
        block[MemoryNameIdx + i] = i < static_cast<int>(name.size()) ? name[i] : ' ';
    block[MemoryNumberIdx] = number;
    return block;
}

class ConnectTest : public ::testing::Test {
protected:
    // What a connect left behind in its window.
    struct Run {
        bool closed = false;
        double progressValue = 0;
        double progressMax = 0;
        bool progressVisible = false;
    };

    // The connect window as the side menu opens it; its one timer tick runs the search.
    Run Connect()
    {
        FrmConnect window(panel.get());
        Run run;
        QObject::connect(&window, &QDialog::finished, [&run] { run.closed = true; });
        EXPECT_FALSE(window.ProgressBar1.Visible());
        EXPECT_TRUE(window.Timer1.Enabled());
        EXPECT_EQ(window.Timer1.Interval(), 200);
        window.Timer1.Tick();
        EXPECT_FALSE(window.Timer1.Enabled()) << "the search runs once";
        run.progressValue = window.ProgressBar1.Value();
        run.progressMax = window.ProgressBar1.Max();
        run.progressVisible = window.ProgressBar1.Visible();
        return run;
    }

    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& m : services.messages)
            texts.push_back(m.text);
        return texts;
    }

    WatchedServices services;
    SharedStateReset reset;
    SimPorts ports;
    std::unique_ptr<FrmCtrl> panel = OpenOfflinePanel(ports.Folder());
};

TEST_F(ConnectTest, FindsTheUnitOnCom5BehindFourSilentPortsAndReadsIt)
{
    for (int n = 1; n <= 4; ++n)
        ports.Unit(n).AddFault(SilentFrom(1));
    SimUnit& unit = ports.Unit(5);

    const Run run = Connect();

    for (int n = 1; n <= 4; ++n) {
        const auto probes = LoggedRequests(ports.Unit(n), true);
        ASSERT_EQ(probes.size(), 2u) << "COM" << n << " is probed twice";
        EXPECT_EQ(probes[0], RequestFrame(0x00));
        EXPECT_EQ(probes[1], RequestFrame(0x00));
    }
    const auto requests = LoggedRequests(unit, true);
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[0], RequestFrame(0x00));
    EXPECT_EQ(requests[1], RequestFrame(0x00));
    EXPECT_EQ(LoggedRequests(unit), ConnectReadFrames({}));

    EXPECT_TRUE(run.closed);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(ComPortNumber, 5);
    EXPECT_EQ(ports.Serial().OpenPortPath(), ports.Server(5).SlavePath());
    EXPECT_EQ(Connected, 1);
    EXPECT_EQ(Offline, False);
    EXPECT_EQ(PortOpen, True);
    EXPECT_EQ(SuspendSend, False);
    EXPECT_EQ(FirstPanelLoad, False);
    EXPECT_EQ(FoundDevices[0].Id, 0);
    EXPECT_EQ(FoundDevices[0].Found, 1);
    EXPECT_EQ(DeviceList[0], 0);
    EXPECT_EQ(panel->Label20[9].Caption(), "Conectado");
    EXPECT_FALSE(run.progressVisible);
    EXPECT_EQ(run.progressValue, 0);
}

// The first probe's answer is thrown away; only the second decides.
struct ProbeCase {
    SimProbeAnswer answer;
    bool found;
};

class ProbeTest : public ConnectTest, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(ProbeTest, TheSecondProbeDecides)
{
    SimUnit& unit = ports.Unit(1);
    unit.SetProbeAnswer(GetParam().answer);
    const DeviceImage imageBefore = DeviceImages[0];
    const DeviceRecord recordBefore = DeviceRecords[0];

    const Run run = Connect();

    EXPECT_TRUE(run.closed);
    if (GetParam().found) {
        EXPECT_EQ(LoggedRequests(unit).size(), 99u);
        EXPECT_TRUE(services.messages.empty());
        EXPECT_EQ(Connected, 1);
        EXPECT_EQ(Offline, False);
        EXPECT_EQ(ports.Serial().SerialIsOpen(), True);
    } else {
        EXPECT_EQ(LoggedRequests(unit, true).size(), 2u) << "two probes and no read";
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{"COM no encontrado"});
        EXPECT_EQ(Connected, 0);
        EXPECT_EQ(Offline, True);
        EXPECT_EQ(ports.Serial().SerialIsOpen(), False) << "no port is left held";
        EXPECT_TRUE(SameImage(DeviceImages[0], imageBefore));
        EXPECT_TRUE(RecordFields(DeviceRecords[0]) == RecordFields(recordBefore));
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, ProbeTest,
                         ::testing::Values(ProbeCase{SimProbeAnswer::Every, true},
                                           ProbeCase{SimProbeAnswer::SecondOfPair, true},
                                           ProbeCase{SimProbeAnswer::FirstOfPair, false}));

// A unit whose probe answers come later than the probe's 170 ms (a slow adaptor, a busy unit)
// is not found: the first probe's late answer never passes for the second's. One that answers in
// time is found and read as it is. The late answers come well inside the guard that follows a
// time-out (500 ms here), and well after the time-out, so that a loaded machine decides alike.
struct SlowUnitCase {
    const char* name;
    std::chrono::milliseconds delay;
    bool everyReply;  // every reply late, not just the probes'
    bool found;
};

class SlowUnitTest : public ConnectTest, public ::testing::WithParamInterface<SlowUnitCase> {};

TEST_P(SlowUnitTest, IsEitherNotFoundOrReadAsItIs)
{
    const SlowUnitCase& c = GetParam();
    SimUnit& unit = ports.Unit(2);
    unit.PreloadMemory(4, "Quinta");
    if (c.everyReply)
        unit.SetReplyDelay(c.delay);
    else
        unit.AddFault(LateFor(0x00, c.delay));
    const DeviceImage imageBefore = DeviceImages[0];

    const Run run = Connect();

    EXPECT_TRUE(run.closed);
    if (c.found) {
        EXPECT_EQ(ComPortNumber, 2);
        EXPECT_EQ(LoggedRequests(unit), ConnectReadFrames({4}));
        EXPECT_TRUE(services.messages.empty());
        EXPECT_EQ(Connected, 1);
        EXPECT_EQ(DeviceRecords[0].MemoryNames[4], "Quinta          ");
        EXPECT_EQ(DeviceRecords[0].MemoryNames[3], EmptyName);
        EXPECT_EQ(DeviceRecords[0].UserKey, (std::array<double, 3>{12, 34, 56}));
    } else {
        EXPECT_EQ(LoggedRequests(unit, true).size(), 2u) << "two probes and no read";
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{"COM no encontrado"});
        EXPECT_EQ(Connected, 0);
        EXPECT_EQ(Offline, True);
        EXPECT_TRUE(SameImage(DeviceImages[0], imageBefore));
    }
}

using namespace std::chrono_literals;
INSTANTIATE_TEST_SUITE_P(
    Delays, SlowUnitTest,
    ::testing::Values(SlowUnitCase{"ProbesIn60ms", 60ms, false, true},
                      SlowUnitCase{"ProbesIn300ms", 300ms, false, false},
                      SlowUnitCase{"ProbesIn360ms", 360ms, false, false},
                      SlowUnitCase{"ProbesIn420ms", 420ms, false, false},
                      SlowUnitCase{"EveryReplyIn340ms", 340ms, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// One read of the connect slower than usual: in time (its 5000 ms, scaled) it is read like any
// other; past its time-out the read stops there with the link message, keeping what came before
// it, and nothing more is asked.
TEST_F(ConnectTest, ASlowReadIsTakenInTimeAndEndsTheReadWhenLate)
{
    using namespace std::chrono_literals;
    constexpr int LateRead = MemoryNameIdx / 8;  // the read of the memory name's first 8 bytes
    struct Case {
        std::chrono::milliseconds delay;  // against the read's 5000 ms, scaled to the 1000 ms floor
        int port;
        const char* name;
        uint8_t level;
    };
    for (const Case c : {Case{300ms, 6, "Slow but in time", 150}, Case{1400ms, 7, "Too late to read", 140}}) {
        SCOPED_TRACE(c.delay.count());
        const bool inTime = c.delay < 1000ms;
        services.messages.clear();
        Connected = 0;
        Offline = True;
        auto block = BlockNamed(c.name, 3);
        block[1] = c.level;  // In A level
        SimUnit& unit = ports.Unit(c.port);
        unit.WriteBytes(64, block);
        unit.AddFault(LateAt(2 + LateRead + 1, c.delay));  // after the two probes
        const DeviceImage before = DeviceImages[0];

        Connect();

        const DeviceImage& image = DeviceImages[0];
        const auto all = ConnectReadFrames({});
        if (inTime) {
            EXPECT_EQ(LoggedRequests(unit), all);
            EXPECT_TRUE(services.messages.empty());
            EXPECT_EQ(Connected, 1);
            EXPECT_EQ(image.ParamBlock[1], c.level);
            EXPECT_EQ(std::string(image.ParamBlock.begin() + MemoryNameIdx,
                                  image.ParamBlock.begin() + MemoryNameIdx + 16),
                      c.name);
            EXPECT_EQ(DeviceRecords[0].CurrentMemoryName, c.name);
        } else {
            EXPECT_EQ(LoggedRequests(unit), std::vector<DeviceFrame>(all.begin(), all.begin() + LateRead + 1));
            EXPECT_EQ(MessageTexts(), std::vector<std::string>{LinkLostText});
            EXPECT_EQ(Connected, 0);
            EXPECT_EQ(Offline, True);
            EXPECT_TRUE(SameImage(image, before)) << "a read that stopped takes nothing";
        }
        unit.AddFault(SilentFrom(1));  // out of the next search's way
    }
}

TEST_F(ConnectTest, NoPortAtAllTriesAll32AndReportsIt)
{
    const DeviceImage imageBefore = DeviceImages[0];
    const DeviceRecord recordBefore = DeviceRecords[0];
    const std::string captionBefore = panel->Caption();

    const Run run = Connect();

    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "COM no encontrado");
    EXPECT_EQ(services.messages[0].title, "Buscar COM");
    EXPECT_EQ(services.messages[0].buttons, vbOKOnly + vbExclamation);
    EXPECT_EQ(ComPortNumber, 32);
    EXPECT_EQ(run.progressValue, 32);
    EXPECT_EQ(run.progressMax, 32);
    EXPECT_EQ(RequestBuffer, DeviceFrame{}) << "no port opened, so no probe was built";
    EXPECT_EQ(ports.Serial().SerialIsOpen(), False);
    EXPECT_EQ(Offline, True);
    EXPECT_EQ(Connected, 0);
    EXPECT_EQ(PortOpen, True);
    EXPECT_EQ(SuspendSend, False);
    EXPECT_TRUE(run.closed);
    EXPECT_TRUE(SameImage(DeviceImages[0], imageBefore));
    EXPECT_TRUE(RecordFields(DeviceRecords[0]) == RecordFields(recordBefore));
    EXPECT_EQ(panel->Caption(), captionBefore);
    EXPECT_EQ(panel->Label20[9].Caption(), "Conectar");
}

// Three stored memories: 99 requests and two name reads for each. A number byte of 64 marks an
// empty memory, 63 a stored one.
TEST_F(ConnectTest, ReadsOnlyTheNamesOfStoredMemories)
{
    SimUnit& unit = ports.Unit(1);
    unit.PreloadMemory(0, "Alpha");
    unit.PreloadMemory(7, BlockNamed("Sixty three", 63));
    unit.PreloadMemory(12, BlockNamed("Not read", 64));
    unit.PreloadMemory(29, "Omega");

    Connect();

    const auto requests = LoggedRequests(unit);
    EXPECT_EQ(requests.size(), 105u);
    EXPECT_EQ(requests, ConnectReadFrames({0, 7, 29}));
    const DeviceRecord& record = DeviceRecords[0];
    EXPECT_EQ(record.MemoryStatus[0], 0);
    EXPECT_EQ(record.MemoryStatus[7], 63);
    EXPECT_EQ(record.MemoryStatus[12], 64);
    EXPECT_EQ(record.MemoryStatus[29], 29);
    EXPECT_EQ(record.MemoryStatus[1], 255);
    EXPECT_EQ(record.MemoryNames[0], "Alpha           ");
    EXPECT_EQ(record.MemoryNames[7], "Sixty three     ");
    EXPECT_EQ(record.MemoryNames[12], EmptyName);
    EXPECT_EQ(record.MemoryNames[29], "Omega           ");
    int empty = 0;
    for (const std::string& name : record.MemoryNames)
        empty += name == EmptyName;
    EXPECT_EQ(empty, 27);
}

TEST_F(ConnectTest, TakesTheUnitsStateAndRefreshesTheWindow)
{
    SimUnit& unit = ports.Unit(1);
    auto block = BlockNamed(std::string("Live\0Show 2024", 14), 3);
    block[1] = 150;  // In A level
    unit.WriteBytes(64, block);
    for (int i = 0; i < 16; ++i)
        unit.SetSystemByte(16 + i, static_cast<uint8_t>(100 + i));
    unit.SetSystemByte(18, 0);  // delays as time
    unit.SetKeyLock(1);
    unit.SetPanelLock(1);
    unit.SetUserKey({7, 8, 9});
    const std::array<uint8_t, 4> sensitivities = {3, 4, 5, 9};
    unit.WriteBytes(48, sensitivities);
    const std::array<uint8_t, 3> units = {1, 1, 55};
    unit.WriteBytes(56, units);

    Connect();

    const DeviceImage& image = DeviceImages[0];
    const DeviceRecord& record = DeviceRecords[0];
    block[GeneratorIdx + GeneratorTypePos] = 1;  // the refresh puts the generator on pink noise
    EXPECT_TRUE(SameBytes(std::span(image.ParamBlock).first(WorkingBlockSize), block));
    for (int a = 16; a < 32; ++a)
        EXPECT_EQ(image.SysBlock[a], unit.ByteAt(a)) << "SysBlock " << a;
    EXPECT_EQ(image.SysBlock[SysUserKey + 2], 9);
    EXPECT_EQ(image.SysBlock[SysTemperature], 55);
    EXPECT_EQ(record.DelayUnit, 0);
    EXPECT_EQ(record.PanelLocked, 1);
    EXPECT_EQ(record.KeyLocked, 1);
    EXPECT_EQ(record.UserKey, (std::array<double, 3>{7, 8, 9}));
    EXPECT_EQ(record.LimiterUnit, 1);
    EXPECT_EQ(record.TempUnit, 1);
    EXPECT_EQ(record.Temperature, 55);
    EXPECT_EQ(record.AfsSensitivity, (std::array<double, 4>{3, 4, 5, 9}));
    const std::string name("Live\0Show 2024  ", 16);
    EXPECT_EQ(record.CurrentMemoryName, name);
    EXPECT_EQ(panel->Caption(), CaptionStart + name);
    EXPECT_EQ(panel->Slider1[0].Value(), 180 - 150) << "the refresh took the image";
    // Both locks read from the unit: red lock items, the panel disabled.
    EXPECT_EQ(panel->Label20[7].ForeColor(), RGB(255, 0, 0));
    EXPECT_EQ(panel->Label20[8].ForeColor(), RGB(255, 0, 0));
    EXPECT_FALSE(panel->Frame230[0].Enabled());
}

// A unit holding bytes its controls cannot show: after the connect the image holds what the unit
// holds, the generator's type aside, and only the window shows the nearest values it can.
TEST_F(ConnectTest, TheImageKeepsTheUnitsBytesBeyondTheControlsRanges)
{
    SimUnit& unit = ports.Unit(1);
    auto block = BlockNamed("Damaged", 2);
    PutBytesBeyondTheirControls(block);
    unit.WriteBytes(64, block);
    std::array<uint8_t, 64> system{};
    PutSystemBytesBeyondTheirControls(system);
    for (const int a : {SysDelayUnit, SysLimiterUnit, SysTempUnit, SysTemperature})
        unit.SetSystemByte(a, system[a]);

    Connect();

    const DeviceImage& image = DeviceImages[0];
    block[GeneratorIdx + GeneratorTypePos] = 1;
    EXPECT_TRUE(SameBytes(std::span(image.ParamBlock).first(WorkingBlockSize), block));
    for (const int a : {SysDelayUnit, SysLimiterUnit, SysTempUnit, SysTemperature})
        EXPECT_EQ(image.SysBlock[a], unit.ByteAt(a)) << "SysBlock " << a;
    EXPECT_EQ(panel->Slider1[2].Value(), 0) << "the level shown as +6 dB";
    EXPECT_EQ(panel->Text4[1].Text(), "20000");
    EXPECT_EQ(DeviceRecords[0].TempUnit, 1);
}

TEST_F(ConnectTest, ProgressJumpsTo32AtTheUnitThenEndsAt125Of125875)
{
    SimUnit& unit = ports.Unit(3);
    for (int k = 0; k < 30; ++k)
        unit.PreloadMemory(k, "M" + std::to_string(k));
    Label status(panel.get());
    ProgressBar progress(panel.get());

    ASSERT_TRUE(FindUnitPort(status, progress));
    EXPECT_EQ(progress.Value(), 32);
    EXPECT_EQ(status.Caption(), "buscando COM. Por favor espere...");

    DeviceImage image = DeviceImages[0];
    DeviceRecord record = DeviceRecords[0];
    ASSERT_TRUE(ReadUnitState(image, record, progress));
    EXPECT_EQ(progress.Value(), 125);
    EXPECT_EQ(progress.Max(), 125.875);
    EXPECT_EQ(LoggedRequests(unit).size(), 159u);
    EXPECT_EQ(record.MemoryNames[12], "M12             ");
}

// A unit that falls silent part-way: the communication message, offline, and unit 0's image and
// record, the caption and the lock items exactly as before the connect. Where the read stops at
// the key-lock request, the working block and system bytes already read are dropped with the
// rest: nothing of a half-read unit is taken. Requests are counted with the two probes.
struct FailureCase {
    const char* where;
    uint32_t silentFrom;
};

class ReadFailureTest : public ConnectTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ReadFailureTest, AReadThatFailsPartWayChangesNothing)
{
    SimUnit& unit = ports.Unit(1);
    unit.SetKeyLock(1);
    unit.PreloadMemory(4, "Four");
    unit.AddFault(SilentFrom(GetParam().silentFrom));
    const DeviceImage imageBefore = DeviceImages[0];
    const DeviceRecord recordBefore = DeviceRecords[0];
    const std::string captionBefore = panel->Caption();
    const uint32_t keyColour = panel->Label20[8].ForeColor();

    const Run run = Connect();

    EXPECT_EQ(unit.RequestCount(), GetParam().silentFrom) << "the read stops at the silent request";
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{LinkLostText});
    EXPECT_TRUE(run.closed);
    EXPECT_EQ(Offline, True);
    EXPECT_EQ(Connected, 0);
    EXPECT_EQ(panel->Label20[9].Caption(), "Conectar");
    EXPECT_TRUE(SameImage(DeviceImages[0], imageBefore));
    EXPECT_TRUE(RecordFields(DeviceRecords[0]) == RecordFields(recordBefore));
    EXPECT_EQ(panel->Caption(), captionBefore);
    EXPECT_EQ(panel->Label20[8].ForeColor(), keyColour);
    EXPECT_EQ(ports.Serial().SerialIsOpen(), True) << "the unit's port stays open";
}

// With memory 4 stored the read is 101 requests: 3..103 counting the probes.
INSTANTIATE_TEST_SUITE_P(Requests, ReadFailureTest,
                         ::testing::Values(FailureCase{"first working-block read", 3},
                                           FailureCase{"second system-byte read", 62},
                                           FailureCase{"key-lock read", 63},
                                           FailureCase{"first sensitivity read", 66},
                                           FailureCase{"first memory-number read", 70},
                                           FailureCase{"second name read of memory 4", 101},
                                           FailureCase{"last current-name read", 103}));

}  // namespace
