/*
 * Exercises start-up and per-unit state: loading the factory image, reading a unit's state offline
 * or connected, making the first found device unit 0, and opening a unit's control window through
 * the slot table. All of it works on shared global tables (DeviceImages, DeviceRecords, SlotTable,
 * ControlWindows, DeviceList, FoundDevices), so the fixture resets them before and after each
 * test. Window creation and showing go through hooks that the fixture swaps for recorders handing
 * out opaque handles. Tests pre-fill bytes with a marker to prove what each call writes and leaves
 * alone, and probe every index bound along the chain from list entry to found device to unit.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "app/factory.h"
#include "app/image.h"
#include "app/state.h"
#include "link/unit_state.h"

namespace {

// Marker for bytes a call must leave alone: any byte still holding it afterwards was not written.
// It differs from every offline value checked below (0, 1, 40 and user keys of at most 99).
constexpr uint8_t Stale = 0xA5;

// The SysBlock bytes these operations may write.
bool IsOfflineStateByte(int i)
{
    // The nine SysBlock bytes the offline and factory paths may write: delay unit, key lock, panel
    // lock, the three user-key bytes, limiter unit, temperature unit and temperature. Every other
    // SysBlock byte must stay as it was.
    return i == SysDelayUnit || i == SysKeyLock || i == SysPanelLock ||
           (i >= SysUserKey && i < SysUserKey + 3) || i == SysLimiterUnit || i == SysTempUnit ||
           i == SysTemperature;
}

class UnitState : public ::testing::Test {
protected:
    // Resets the shared tables first, so every test starts from zeroed state, then installs the
    // recording hooks. The create hook returns the handle for its own call count, so the first
    // window created is Window(0). SetUp is also called again inside BadListEntriesOpenNoWindow,
    // which is why it clears both recorders.
    void SetUp() override
    {
        ResetSharedState();
        CreateControlWindowHook = [this](int16_t window) {
            created.push_back(window);
            return Window(created.size() - 1);
        };
        // Records the handle stored in ControlWindows at the moment of showing, so a test can tell
        // whether the created handle was saved before the window was shown.
        ShowControlWindowHook = [](int16_t window) { shown.push_back(ControlWindows[window]); };
        created.clear();
        shown.clear();
    }

    // Clears the hooks because the create hook captures this fixture, which is destroyed once the
    // test ends.
    void TearDown() override
    {
        CreateControlWindowHook = nullptr;
        ShowControlWindowHook = nullptr;
        ResetSharedState();
    }

    // Opaque window handles for the hooks; never dereferenced.
    FrmCtrl* Window(std::size_t n) { return reinterpret_cast<FrmCtrl*>(&windows[n]); }

    // The order matters: Offline must be set before the device is read so that it gets the offline
    // defaults, and DeviceList[0] = 0 points list entry 0 at found device 0, whose Id
    // InitDefaultDevice has just set to 0. An ASSERT failure here returns only from this helper,
    // not from the test.
    void StartUp()
    {
        Offline = True;
        ASSERT_TRUE(InitDefaultDevice());
        DeviceList[0] = 0;
        ASSERT_TRUE(OpenDeviceWindow(0));
    }

    // Storage behind the opaque handles; only their distinct addresses matter. There is room for
    // four, one per window a test creates or plants.
    std::max_align_t windows[4]{};
    std::vector<int16_t> created;
    // Static so that the show hook, which captures nothing, can reach it.
    static inline std::vector<FrmCtrl*> shown;
};

// Checks a unit after an offline read, on both the image bytes and their mirror in the record.
// Memory statuses of 255 come from the offline read: a factory load alone leaves them at 0 (see
// FactoryLoadSetsTheRecordKeyButNotTheKeyAndLockBytes).
void ExpectOfflineRecord(int unit)
{
    const DeviceImage& image = DeviceImages[unit];
    const DeviceRecord& record = DeviceRecords[unit];
    EXPECT_EQ(image.SysBlock[SysDelayUnit], 1);
    EXPECT_EQ(record.DelayUnit, 1.0);
    EXPECT_EQ(image.SysBlock[SysKeyLock], 0);
    EXPECT_EQ(image.SysBlock[SysPanelLock], 0);
    EXPECT_EQ(record.KeyLocked, 0.0);
    EXPECT_EQ(record.PanelLocked, 0.0);
    EXPECT_EQ(image.SysBlock[SysLimiterUnit], 0);
    EXPECT_EQ(image.SysBlock[SysTempUnit], 0);
    EXPECT_EQ(image.SysBlock[SysTemperature], 40);
    EXPECT_EQ(record.LimiterUnit, 0);
    EXPECT_EQ(record.TempUnit, 0);
    EXPECT_EQ(record.Temperature, 40);
    for (int j = 0; j < 3; ++j) {
        EXPECT_LE(DefaultUserKey[j], 99);
        EXPECT_EQ(image.SysBlock[SysUserKey + j], DefaultUserKey[j]);
        EXPECT_EQ(record.UserKey[j], DefaultUserKey[j]);
    }
    for (int k = 0; k < MemoryCount; ++k) {
        EXPECT_EQ(record.MemoryStatus[k], 255.0) << "memory " << k;
        EXPECT_EQ(record.MemoryNames[k], std::string("Memoria Vacia   ")) << "memory " << k;
    }
    // The sizes pin the padding: 13 letters plus three trailing blanks make the 16-character
    // memory name, and "Factory Preset" keeps exactly 14 characters.
    EXPECT_EQ(record.MemoryNames[0].size(), 16u);
    EXPECT_EQ(record.CurrentMemoryName, "Factory Preset");
    EXPECT_EQ(record.CurrentMemoryName.size(), 14u);
}

TEST_F(UnitState, StartUpLeavesUnitZeroInTheOfflineFactoryState)
{
    StartUp();

    const DeviceImage& image = DeviceImages[0];
    for (int i = 0; i < WorkingBlockSize; ++i)
        ASSERT_EQ(image.ParamBlock[i], DefaultParamBlock[i]) << "ParamBlock byte " << i;
    EXPECT_EQ(image.ParamBlock[ParamSpareByte], 0);
    // ResetSharedState zeroed the block, so any nonzero byte outside the nine state bytes would be
    // a stray write.
    for (int i = 0; i < SysBlockSize; ++i)
        if (!IsOfflineStateByte(i)) {
            EXPECT_EQ(image.SysBlock[i], 0) << "SysBlock byte " << i;
        }
    for (uint8_t b : image.ViewBlock) EXPECT_EQ(b, 0);
    ExpectOfflineRecord(0);

    // Slot 0 holds device 0 and window 0. Exactly one window was created, it was shown once, and
    // the shown handle is the one saved in ControlWindows[0].
    EXPECT_EQ(SlotTable[0].InUse, True);
    EXPECT_EQ(SlotTable[0].Device, 0);
    EXPECT_EQ(SlotTable[0].Window, 0);
    EXPECT_EQ(OpeningSlot, 0);
    EXPECT_EQ(created, std::vector<int16_t>{0});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], Window(0));
    EXPECT_EQ(ControlWindows[0], Window(0));
}

// The blocks are filled after SetUp's reset and before StartUp, so any byte still holding the
// marker was not written by start-up.
TEST_F(UnitState, BytesOutsideTheStateAreNotTouched)
{
    DeviceImage& image = DeviceImages[0];
    image.ParamBlock.fill(Stale);
    image.SysBlock.fill(Stale);
    image.ViewBlock.fill(Stale);

    StartUp();

    EXPECT_EQ(image.ParamBlock[ParamSpareByte], Stale);
    for (int i = 0; i < SysBlockSize; ++i)
        if (!IsOfflineStateByte(i)) {
            EXPECT_EQ(image.SysBlock[i], Stale) << "SysBlock byte " << i;
        }
    for (uint8_t b : image.ViewBlock) EXPECT_EQ(b, Stale);
    // Only unit 0 is set up.
    for (uint8_t b : DeviceImages[1].SysBlock) EXPECT_EQ(b, 0);
    EXPECT_TRUE(DeviceRecords[1].CurrentMemoryName.empty());
}

// A factory load writes the delay unit, temperature, limiter unit and temperature-unit bytes, but
// not the lock and user-key bytes. The record still receives the default user key and cleared
// locks. Its memory statuses are 0 here, not the 255 of an offline read.
TEST_F(UnitState, FactoryLoadSetsTheRecordKeyButNotTheKeyAndLockBytes)
{
    DeviceImages[4].SysBlock.fill(Stale);
    DeviceRecords[4].KeyLocked = 1.0;
    DeviceRecords[4].PanelLocked = 1.0;

    ASSERT_TRUE(LoadFactoryImage(4));

    const DeviceImage& image = DeviceImages[4];
    const DeviceRecord& record = DeviceRecords[4];
    EXPECT_EQ(image.ParamBlock[GainIdx[2]], DefaultParamBlock[GainIdx[2]]);
    EXPECT_EQ(image.SysBlock[SysDelayUnit], 1);
    EXPECT_EQ(image.SysBlock[SysTemperature], 40);
    EXPECT_EQ(image.SysBlock[SysLimiterUnit], 0);
    EXPECT_EQ(image.SysBlock[SysTempUnit], 0);
    EXPECT_EQ(image.SysBlock[SysKeyLock], Stale);
    EXPECT_EQ(image.SysBlock[SysPanelLock], Stale);
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(image.SysBlock[SysUserKey + j], Stale);
        EXPECT_EQ(record.UserKey[j], DefaultUserKey[j]);
    }
    EXPECT_EQ(record.KeyLocked, 0.0);
    EXPECT_EQ(record.PanelLocked, 0.0);
    EXPECT_EQ(record.Temperature, 40);
    for (double status : record.MemoryStatus) EXPECT_EQ(status, 0.0);
    EXPECT_EQ(record.MemoryNames[29], "Memoria Vacia   ");
    EXPECT_EQ(record.CurrentMemoryName, "Factory Preset");
}

// The stale Id 7 and list value 3 are overwritten with 0, and only unit 0 is loaded: units 7 and 3
// stay empty.
TEST_F(UnitState, InitDefaultDeviceMakesUnitZeroTheFirstDevice)
{
    FoundDevices[0].Id = 7;
    DeviceList[0] = 3;

    ASSERT_TRUE(InitDefaultDevice());

    EXPECT_EQ(FoundDevices[0].Id, 0);
    EXPECT_EQ(DeviceList[0], 0);
    EXPECT_EQ(DeviceImages[0].ParamBlock[0], DefaultParamBlock[0]);
    EXPECT_EQ(DeviceRecords[0].CurrentMemoryName, "Factory Preset");
    EXPECT_TRUE(DeviceRecords[7].CurrentMemoryName.empty());
    EXPECT_TRUE(DeviceRecords[3].CurrentMemoryName.empty());
}

// The offline read writes the record and the state bytes but leaves the whole ParamBlock holding
// the marker.
TEST_F(UnitState, OfflineDefaultsLeaveTheWorkingBlockAlone)
{
    Offline = True;
    DeviceImages[2].ParamBlock.fill(Stale);
    ASSERT_TRUE(ReadDeviceState(2));
    for (uint8_t b : DeviceImages[2].ParamBlock) ASSERT_EQ(b, Stale);
    ExpectOfflineRecord(2);
}

// With Offline false, the call succeeds yet keeps the existing lock byte, record lock and memory
// name.
TEST_F(UnitState, ConnectedUnitStateIsNotOverwritten)
{
    Offline = False;
    DeviceImages[0].SysBlock[SysKeyLock] = 1;
    DeviceRecords[0].KeyLocked = 1.0;
    DeviceRecords[0].CurrentMemoryName = "Stage left";

    EXPECT_TRUE(ReadDeviceState(0));

    EXPECT_EQ(DeviceImages[0].SysBlock[SysKeyLock], 1);
    EXPECT_EQ(DeviceRecords[0].KeyLocked, 1.0);
    EXPECT_EQ(DeviceRecords[0].CurrentMemoryName, "Stage left");
}

// Unit 32 is the last accepted index and 33 is the first refused. LoadFactoryImage takes an
// unsigned byte, so only ReadDeviceState can be given a negative unit. The refused calls load
// nothing into unit 0.
TEST_F(UnitState, UnitsOutsideTheTablesAreRefused)
{
    Offline = True;
    EXPECT_TRUE(LoadFactoryImage(32));
    EXPECT_EQ(DeviceRecords[32].CurrentMemoryName, "Factory Preset");
    EXPECT_TRUE(ReadDeviceState(32));
    for (uint8_t unit : {uint8_t{33}, uint8_t{255}}) EXPECT_FALSE(LoadFactoryImage(unit)) << int(unit);
    for (int16_t unit : {int16_t{-1}, int16_t{33}, int16_t{32767}})
        EXPECT_FALSE(ReadDeviceState(unit)) << unit;
    EXPECT_TRUE(DeviceRecords[0].CurrentMemoryName.empty());
}

// Opening again shows the stored handle a second time without calling the create hook. The offline
// read runs again, putting the memory name back to "Factory Preset".
TEST_F(UnitState, AnExistingWindowIsShownAgainNotCreatedTwice)
{
    StartUp();
    DeviceRecords[0].CurrentMemoryName = "changed";

    ASSERT_TRUE(OpenDeviceWindow(0));

    EXPECT_EQ(created.size(), 1u);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], Window(0));
    EXPECT_EQ(ControlWindows[0], Window(0));
    EXPECT_EQ(DeviceRecords[0].CurrentMemoryName, "Factory Preset") << "offline defaults again";
}

// A handle already in ControlWindows[0] is shown as it is, and the create hook is never called.
TEST_F(UnitState, WindowMadeElsewhereIsUsed)
{
    Offline = True;
    ControlWindows[0] = Window(3);
    ASSERT_TRUE(OpenDeviceWindow(0));
    EXPECT_TRUE(created.empty());
    EXPECT_EQ(shown, std::vector<FrmCtrl*>{Window(3)});
}

// List entry 2 leads to found device 3, whose Id 5 is the unit that is loaded. The unit is still
// recorded in slot 0 with window 0, slot 2 stays free, and unit 0 is never loaded.
TEST_F(UnitState, TheListEntryChoosesTheUnitButSlotZeroIsAlwaysTaken)
{
    Offline = True;
    FoundDevices[3].Id = 5;
    DeviceList[2] = 3;

    ASSERT_TRUE(OpenDeviceWindow(2));

    EXPECT_EQ(SlotTable[0].InUse, True);
    EXPECT_EQ(SlotTable[0].Device, 5);
    EXPECT_EQ(SlotTable[0].Window, 0);
    EXPECT_EQ(SlotTable[2].InUse, 0);
    ExpectOfflineRecord(5);
    EXPECT_TRUE(DeviceRecords[0].CurrentMemoryName.empty());
    EXPECT_EQ(created, std::vector<int16_t>{0});
}

// Each case breaks one link of the chain DeviceList[entry] → FoundDevices[listed].Id → unit, where
// 0 to 32 is the accepted range at each step.
TEST_F(UnitState, BadListEntriesOpenNoWindow)
{
    Offline = True;
    struct Case {
        const char* what;
        int16_t entry;
        int16_t listed;  // DeviceList[entry] when entry is valid
        int16_t id;      // FoundDevices[listed].Id when listed is valid
    };
    const Case cases[] = {
        {"entry below the list", -1, 0, 0},
        {"entry past the list", 33, 0, 0},
        {"list index past FoundDevices", 1, 33, 0},
        {"negative list index", 1, -2, 0},
        {"unit past the tables", 1, 4, 33},
        {"negative unit", 1, 4, -1},
    };
    for (const Case& c : cases) {
        // TEST_F runs SetUp only once per test, so each case resets the tables and recorders
        // itself.
        SetUp();
        Offline = True;
        // The guards keep these set-up writes inside the tables when the case's own index is the
        // bad value.
        if (c.entry >= 0 && c.entry < 33) DeviceList[c.entry] = c.listed;
        if (c.listed >= 0 && c.listed < 33) FoundDevices[c.listed].Id = c.id;

        EXPECT_FALSE(OpenDeviceWindow(c.entry)) << c.what;
        EXPECT_TRUE(created.empty()) << c.what;
        EXPECT_TRUE(shown.empty()) << c.what;
        EXPECT_EQ(ControlWindows[0], nullptr) << c.what;
    }
}

// Without a create hook the open fails, but the offline read that precedes window creation has
// already run. A hook that returns null also fails, and no window is shown.
TEST_F(UnitState, OpeningFailsWithoutTheWindowCode)
{
    Offline = True;
    CreateControlWindowHook = nullptr;
    EXPECT_FALSE(OpenDeviceWindow(0));
    EXPECT_EQ(ControlWindows[0], nullptr);
    EXPECT_EQ(DeviceRecords[0].CurrentMemoryName, "Factory Preset") << "the steps before keep their effect";

    CreateControlWindowHook = [](int16_t) { return static_cast<FrmCtrl*>(nullptr); };
    EXPECT_FALSE(OpenDeviceWindow(0));
    EXPECT_TRUE(shown.empty());
}

}  // namespace
