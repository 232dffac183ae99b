// Two programs on one device: each started in a folder of its own whose COM1 leads to the same
// simulated unit. The one that opened the port first keeps the unit; the other's COM1 does not
// open, and its port search goes on past it, until the first closes the port.
#include "app/state.h"
#include "link/qt/SerialLib.h"
#include "link/qt/port_search.h"
#include "support/qt/offline_panel.h"
#include "support/qt/scripted_services.h"
#include "support/qt/sim_ports.h"
#include "support/temp_folder.h"
#include "ui/label.h"
#include "ui/progress_bar.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <array>
#include <string>

namespace {

using Frame = std::array<uint8_t, 13>;

const Frame Probe = {0xF0, 0x13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF7};

// One exchange with whatever unit the port leads to.
int32_t Ask(SerialLib& serial)
{
    Frame frame = Probe;
    return serial.SerialTransact(frame, 500, -1, 0, 0);
}

class DeviceInUseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(firstFolder.Path().empty());
        ASSERT_TRUE(MakeComLink(firstFolder.Path(), 1, ports.Server(1).SlavePath()));
        ASSERT_EQ(first.SerialInit(13, 32), SerialOk);
        first.SetAppFolder(firstFolder.Path());
        first.SetTimeoutScale(0.1);
        ASSERT_EQ(first.SerialOpen("COM1", 57600), SerialOk);
    }

    ScriptedServices services;
    SharedStateReset reset;
    // The second program, SerialComponent: its COM1 leads to the unit, COM2..COM32 nowhere.
    SimPorts ports;
    SimUnit& unit = ports.Unit(1);
    // The first program, which opened its COM1 to the same unit before the second started.
    TempFolder firstFolder{"first-program"};
    SerialLib first;
};

TEST_F(DeviceInUseTest, TheSecondsComPortDoesNotOpenUntilTheFirstClosesIt)
{
    SerialLib& second = ports.Serial();
    EXPECT_EQ(second.SerialOpen("COM1", 57600), SerialOpenFailed);
    EXPECT_EQ(second.SerialIsOpen(), 0);
    EXPECT_EQ(Ask(first), SerialOk) << "the first keeps its link";
    EXPECT_EQ(first.SerialOpen("COM1", 57600), SerialOk) << "reopened by the program that held it";
    EXPECT_EQ(Ask(first), SerialOk);

    first.SerialClose();
    ASSERT_EQ(second.SerialOpen("COM1", 57600), SerialOk);
    EXPECT_EQ(Ask(second), SerialOk);
    EXPECT_EQ(first.SerialOpen("COM1", 57600), SerialOpenFailed) << "now the second holds it";
    EXPECT_EQ(unit.RequestCount(), 3u);
}

// The second program's "Conectar" searches COM1..COM32: the unit the first holds is passed over
// untouched, as a port that does not open, and the search finds the next unit or none.
TEST_F(DeviceInUseTest, ThePortSearchGoesPastTheUnitTheFirstHolds)
{
    const struct {
        const char* name;
        bool unitOnCom2;
    } cases[] = {{"another unit on COM2", true}, {"no other unit", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.unitOnCom2)
            ports.Unit(2);
        else
            ASSERT_TRUE(MakeComLink(ports.Folder(), 2, ports.Folder() + "/no-such-device"));
        QWidget window;
        Label status(&window);
        ProgressBar progress(&window);
        const uint32_t asked = unit.RequestCount();

        EXPECT_EQ(FindUnitPort(status, progress), c.unitOnCom2);

        if (c.unitOnCom2) {
            EXPECT_EQ(ComPortNumber, 2);
            EXPECT_EQ(ports.Serial().OpenPortPath(), ports.Server(2).SlavePath());
        } else {
            EXPECT_EQ(ports.Serial().SerialIsOpen(), 0);
        }
        EXPECT_EQ(unit.RequestCount(), asked) << "the held unit was not asked";
        EXPECT_EQ(Ask(first), SerialOk) << "the first keeps its link";
        ports.Serial().SerialClose();
    }
}

}  // namespace
