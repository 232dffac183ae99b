// How a port name "COM<n>" becomes a device path.
#include "link/ComPortPath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

TEST(ComPortIndex, TakesOnlyComFollowedByADecimalNumber)
{
    struct Case { const char* name; int index; };
    const Case cases[] = {
        {"COM1", 1},  {"COM9", 9},   {"COM10", 10}, {"COM32", 32}, {"COM123", 123},
        {"COM0", 0},  {"COM", 0},    {"com1", 0},   {"COM 1", 0},  {"COM1 ", 0},
        {"COM-1", 0}, {"COMx", 0},   {"LPT1", 0},   {"", 0},       {"/dev/ttyS0", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComPortIndex(c.name), c.index) << '"' << c.name << '"';
}

TEST(SortSerialPorts, PutsUsbAdaptorsFirstThenNamesWithNumbersByValue)
{
    std::vector<SerialPortEntry> ports = {
        {"ttyS10", "/dev/ttyS10", false}, {"ttyUSB1", "/dev/ttyUSB1", true},
        {"ttyS2", "/dev/ttyS2", false},   {"ttyACM0", "/dev/ttyACM0", true},
        {"ttyAMA0", "/dev/ttyAMA0", false}, {"ttyUSB0", "/dev/ttyUSB0", true},
        {"ttyS0", "/dev/ttyS0", false},
    };
    SortSerialPorts(ports);
    std::vector<std::string> names;
    for (const auto& p : ports)
        names.push_back(p.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"ttyACM0", "ttyUSB0", "ttyUSB1", "ttyAMA0", "ttyS0",
                                               "ttyS2", "ttyS10"}));
}

class ResolveComPortTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "com-port-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        std::ofstream(fs::path(folder) / "device") << "";
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string Resolve(const std::string& name)
    {
        return ResolveComPort(name, folder, [this] {
            ++listed;
            return machine;
        });
    }

    std::string folder;
    std::vector<SerialPortEntry> machine = {{"ttyUSB0", "/dev/ttyUSB0", true},
                                            {"ttyS0", "/dev/ttyS0", false}};
    int listed = 0;
};

TEST_F(ResolveComPortTest, WithoutALinkTheNthMachinePortAnswers)
{
    EXPECT_EQ(Resolve("COM1"), "/dev/ttyUSB0");
    EXPECT_EQ(Resolve("COM2"), "/dev/ttyS0");
    EXPECT_EQ(Resolve("COM3"), "");
    EXPECT_EQ(Resolve("COM0"), "");
    EXPECT_EQ(Resolve("port1"), "");
}

TEST_F(ResolveComPortTest, ALinkInTheFolderWins)
{
    fs::create_symlink(fs::path(folder) / "device", fs::path(folder) / "COM2");
    EXPECT_EQ(Resolve("COM2"), (fs::canonical(folder) / "device").string()) << "opened by the device's name";
    EXPECT_EQ(listed, 0) << "the machine's ports are not searched when a link decides";
    EXPECT_EQ(Resolve("COM1"), "/dev/ttyUSB0");
}

// Every link is followed to the device, so links of different folders to one device lock the same
// name: a chain, a relative link, a link to a link in another folder.
TEST_F(ResolveComPortTest, LinksToOneDeviceAllLeadToItsOwnPath)
{
    const fs::path device = fs::canonical(folder) / "device";
    fs::create_directory(fs::path(folder) / "other");
    fs::create_symlink(device, fs::path(folder) / "other" / "COM1");
    fs::create_symlink(fs::path(folder) / "other" / "COM1", fs::path(folder) / "COM1");
    fs::create_symlink("device", fs::path(folder) / "COM2");
    fs::create_symlink(fs::path(folder) / "COM2", fs::path(folder) / "by-id");
    fs::create_symlink(fs::path(folder) / "by-id", fs::path(folder) / "COM3");
    for (const char* name : {"COM1", "COM2", "COM3"})
        EXPECT_EQ(Resolve(name), device.string()) << name;
    const auto none = [] { return std::vector<SerialPortEntry>(); };
    EXPECT_EQ(ResolveComPort("COM1", (fs::path(folder) / "other").string(), none), device.string());
    EXPECT_EQ(listed, 0);
}

TEST_F(ResolveComPortTest, AnEmptyFolderIsTheCurrentOneAndThePathComesOutAbsolute)
{
    fs::create_symlink("device", fs::path(folder) / "COM4");
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    const std::string path = ResolveComPort("COM4", "", [] { return std::vector<SerialPortEntry>(); });
    fs::current_path(before);
    EXPECT_EQ(path, (fs::canonical(folder) / "device").string());
}

TEST_F(ResolveComPortTest, ALinkThatLeadsNowhereOpensNothing)
{
    fs::create_symlink(fs::path(folder) / "gone", fs::path(folder) / "COM1");
    fs::create_symlink(fs::path(folder) / "COM1", fs::path(folder) / "COM2");
    EXPECT_EQ(Resolve("COM1"), "");
    EXPECT_EQ(Resolve("COM2"), "") << "a link to a link that leads nowhere";
    EXPECT_EQ(listed, 0);
}

}  // namespace
