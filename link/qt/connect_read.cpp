/*
 * Reads the whole state of unit 0 over the open link into a DeviceImage and a DeviceRecord, one
 * request at a time, taking each reply from the shared ReplyBuffer right after its request.
 * ReadUnitState runs the readers in a fixed order and stops at the first that fails: the working
 * and system blocks, then the delay unit and panel lock copied from those system bytes, then key
 * lock, user key, units, sensitivities, memory statuses, memory names and the current memory name.
 * The memory names depend on the statuses read just before them, so that order matters.
 */
#include "link/qt/connect_read.h"

#include "app/text_lists.h"
#include "link/address_map.h"
#include "link/commands.h"
#include "link/memory_names.h"
#include "link/qt/transaction.h"
#include "ui/progress_bar.h"

#include <algorithm>
#include <span>
#include <string>

namespace {

// The search reads unit 0, whatever the current window slot.
constexpr int16_t SearchUnit = 0;

bool Request(uint8_t command, const CommandParams& params = {})
{
    return SendUnitCommand(SearchUnit, command, params) == 0;
}

bool ReadBytes8(uint16_t address)
{
    return Request(CmdReadBytes8, ReadBytes8Params(address));
}

bool ReadByte(uint16_t address)
{
    return Request(CmdReadByte, ReadByteParams(address));
}

// The eight data bytes of the last read.
std::span<const uint8_t, 8> ReplyData() { return ReadBytes8Reply(ReplyBuffer); }

// Adds one to the bar and repaints it at once, because the requests block the user-interface
// thread and pump no events.
void Step(ProgressBar& progress)
{
    progress.SetValue(progress.Value() + 1);
    progress.Refresh();
}

// Joins the pieces of EmptyMemoryName into the one text given to a memory that is not stored.
std::string EmptyMemoryNameText()
{
    std::string name;
    for (const char* c : EmptyMemoryName)
        name += c;
    return name;
}

// Chunk j of eight bytes lands at offset 8*j of ParamBlock, so the order of the address list is
// the block's byte order; the third address, for example, fills bytes 16..23.
bool ReadWorkingBlock(DeviceImage& image, ProgressBar& progress)
{
    const auto addresses = WorkingBlockReadAddresses();
    for (std::size_t j = 0; j < addresses.size(); ++j) {
        if (!ReadBytes8(addresses[j]))
            return false;
        // Both calls view the same ReplyBuffer, which nothing changes between them.
        std::copy(ReplyData().begin(), ReplyData().end(), image.ParamBlock.begin() + 8 * j);
        Step(progress);
    }
    return true;
}

bool ReadSystemBytes(DeviceImage& image, ProgressBar& progress)
{
    for (const uint16_t address : SystemBlockReadAddresses) {
        if (!ReadBytes8(address))
            return false;
        // Unlike the working block, each system chunk is copied to the offset equal to its
        // address, so SysBlock follows the unit's address layout.
        std::copy(ReplyData().begin(), ReplyData().end(), image.SysBlock.begin() + address);
        Step(progress);
    }
    return true;
}

// Sends nothing: both values come from system bytes that ReadSystemBytes has just filled, so this
// must run after that read.
void TakeDelayUnitAndPanelLock(const DeviceImage& image, DeviceRecord& record)
{
    record.DelayUnit = image.SysBlock[SysDelayUnit];
    record.PanelLocked = image.SysBlock[SysPanelLock];
}

bool ReadKeyLock(DeviceImage& image, DeviceRecord& record)
{
    if (!Request(CmdKeyLock))
        return false;
    // The key lock has its own request and reply layout; its value goes into the image first and
    // the record copies it from there.
    image.SysBlock[SysKeyLock] = KeyLockReply(ReplyBuffer);
    record.KeyLocked = image.SysBlock[SysKeyLock];
    return true;
}

bool ReadUserKey(DeviceImage& image, DeviceRecord& record)
{
    if (!Request(CmdUserKey))
        return false;
    for (int j = 0; j < 3; ++j) {
        image.SysBlock[SysUserKey + j] = UserKeyReply(ReplyBuffer)[j];
        record.UserKey[j] = image.SysBlock[SysUserKey + j];
    }
    return true;
}

// One eight-byte read gives limiter unit, temperature unit and temperature in its first three
// bytes; the other five are not used.
bool ReadUnits(DeviceImage& image, DeviceRecord& record)
{
    if (!ReadBytes8(SysUnitsBlockAddress))
        return false;
    image.SysBlock[SysLimiterUnit] = ReplyData()[0];
    image.SysBlock[SysTempUnit] = ReplyData()[1];
    image.SysBlock[SysTemperature] = ReplyData()[2];
    record.LimiterUnit = image.SysBlock[SysLimiterUnit];
    record.TempUnit = image.SysBlock[SysTempUnit];
    record.Temperature = image.SysBlock[SysTemperature];
    return true;
}

// Four single-byte reads from consecutive addresses; these values go to the record only, not to
// the image.
bool ReadSensitivities(DeviceRecord& record, ProgressBar& progress)
{
    for (int i = 0; i < 4; ++i) {
        if (!ReadByte(static_cast<uint16_t>(SysAfsSensitivityAddress + i)))
            return false;
        record.AfsSensitivity[i] = ReadByteReply(ReplyBuffer);
        Step(progress);
    }
    return true;
}

bool ReadMemoryStatus(DeviceRecord& record, ProgressBar& progress)
{
    // One read per memory gives its status, which ReadMemoryNames then uses to decide whether the
    // name is fetched.
    for (int k = 0; k < MemoryCount; ++k) {
        if (!ReadByte(MemorySlotNumberAddress(k)))
            return false;
        record.MemoryStatus[k] = ReadByteReply(ReplyBuffer);
        Step(progress);
    }
    return true;
}

// Two eight-byte reads: the 16 characters of a name.
bool ReadName(const std::array<uint16_t, 2>& addresses, std::string& name)
{
    // Cleared first, so a name is always built from this read's bytes and never appended to an
    // earlier name.
    name.clear();
    for (const uint16_t address : addresses) {
        if (!ReadBytes8(address))
            return false;
        name += NameFromBytes(ReplyData());
    }
    return true;
}

bool ReadMemoryNames(DeviceRecord& record, ProgressBar& progress)
{
    const std::string empty = EmptyMemoryNameText();
    for (int k = 0; k < MemoryCount; ++k) {
        // Only a stored memory costs the two name reads; any other gets the empty text without a
        // request, yet the bar still steps once per memory.
        if (IsStoredMemory(static_cast<int>(record.MemoryStatus[k]))) {
            if (!ReadName(MemoryNameReadAddresses(k), record.MemoryNames[k]))
                return false;
        } else {
            record.MemoryNames[k] = empty;
        }
        Step(progress);
    }
    return true;
}

bool ReadCurrentMemoryName(DeviceRecord& record, ProgressBar& progress)
{
    if (!ReadName(WorkingMemoryNameReadAddresses, record.CurrentMemoryName))
        return false;
    Step(progress);
    return true;
}

}  // namespace

bool ReadUnitState(DeviceImage& image, DeviceRecord& record, ProgressBar& progress)
{
    progress.SetValue(0);
    progress.SetMax(ConnectReadProgressMax);
    // Both blocks must be read before TakeDelayUnitAndPanelLock uses their bytes; each && stops
    // the chain at the first false, so later fields keep whatever the caller's copies held.
    if (!ReadWorkingBlock(image, progress) || !ReadSystemBytes(image, progress))
        return false;
    TakeDelayUnitAndPanelLock(image, record);
    return ReadKeyLock(image, record) && ReadUserKey(image, record) && ReadUnits(image, record)
           && ReadSensitivities(record, progress) && ReadMemoryStatus(record, progress)
           && ReadMemoryNames(record, progress) && ReadCurrentMemoryName(record, progress);
}
