/*
 * Stores and recalls the current unit's memories through SendCurrentUnitCommand, stepping a
 * progress bar once per request. StoreMemory pads the name, sends the write sequence, and only
 * after every request succeeded copies the name and number into the record and image. RecallMemory
 * reads the memory's bytes into a copy of the parameter block, asks the unit to recall, copies the
 * result into the image only when all of that succeeded, then pauses, refreshes the window and
 * resends the mute flags. Both index DeviceImages and DeviceRecords by CurrentDevice().
 */
#include "link/qt/memories.h"

#include "app/image.h"
#include "app/state.h"
#include "link/address_map.h"
#include "link/commands.h"
#include "link/memory_names.h"
#include "link/qt/transaction.h"
#include "outputs/qt/refresh.h"
#include "panel/qt/FrmCtrl.h"
#include "ui/label.h"
#include "ui/progress_bar.h"
#include "ui/services.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

constexpr double StoreProgressMax = 25;
constexpr double RecallProgressMax = 62;
constexpr int32_t RecallSettleMs = 2000;

using NameBytes = std::array<uint8_t, MemoryNameChars>;

// Checked before k indexes the record's arrays or reaches the address helpers.
bool IsMemory(int16_t k) { return k >= 0 && k < MemoryCount; }

bool Send(uint8_t command, const CommandParams& params)
{
    return SendCurrentUnitCommand(command, params) == 0;
}

void Step(ProgressBar& progress)
{
    progress.SetValue(progress.Value() + 1);
    progress.Refresh();
}

void StartProgress(ProgressBar& progress, double max)
{
    progress.SetValue(0);
    progress.SetVisible(true);
    progress.SetMax(max);
}

void CaptionPanel(const std::string& memoryName)
{
    if (FrmCtrl* panel = CurrentPanel())
        panel->SetCaption(CaptionForMemory(memoryName));
}

// Reads name[0..MemoryNameChars-1] directly, so the name must already be that long; StoreMemory
// pads it first.
NameBytes BytesOfName(const std::string& name)
{
    NameBytes bytes{};
    for (int i = 0; i < MemoryNameChars; ++i)
        bytes[i] = static_cast<uint8_t>(name[i]);
    return bytes;
}

// The number and the name into the working block, the name into the system area, the number
// as the last stored memory, then the store itself.
bool SendStore(uint8_t k, const NameBytes& name, ProgressBar& progress)
{
    if (!Send(CmdWriteByte, WriteByteParams(WorkingMemoryNumberAddress, k)))
        return false;
    Step(progress);
    for (std::size_t j = 0; j < WorkingMemoryNameWriteAddresses.size(); ++j) {
        // The name goes out in four-byte pieces: piece j is bytes 4j..4j+3, so the second address
        // gets characters 4..7.
        const std::span<const uint8_t, 4> part(name.data() + 4 * j, 4);
        if (!Send(CmdWriteBytes4, WriteBytes4Params(WorkingMemoryNameWriteAddresses[j], part)))
            return false;
        Step(progress);
    }
    for (int i = 0; i < MemoryNameChars; ++i) {
        if (!Send(CmdWriteByte, WriteByteParams(static_cast<uint16_t>(SysStoreNameAddress + i), name[i])))
            return false;
        Step(progress);
    }
    if (!Send(CmdWriteByte, WriteByteParams(SysLastStoredAddress, k)))
        return false;
    Step(progress);
    if (!Send(CmdStoreMemory, StoreMemoryParams(k)))
        return false;
    Step(progress);
    return true;
}

void TakeStoredMemory(int16_t k, const std::string& name, const NameBytes& bytes)
{
    DeviceImage& image = DeviceImages[CurrentDevice()];
    DeviceRecord& record = DeviceRecords[CurrentDevice()];
    record.MemoryNames[k] = name;
    // The status of the memory is set to its own number k.
    record.MemoryStatus[k] = k;
    // The name bytes go at MemoryNameIdx and the number at MemoryNumberIdx of the working block,
    // matching what SendStore wrote to the unit.
    std::copy(bytes.begin(), bytes.end(), image.ParamBlock.begin() + MemoryNameIdx);
    image.ParamBlock[MemoryNumberIdx] = static_cast<uint8_t>(k);
}

// The memory's 464 bytes into `block`, then the unit's own recall.
bool ReadAndRecall(int16_t k, ParamBlock& block, ProgressBar& progress)
{
    // Chunk j of the memory goes to offset 8*j of block, as in the connect read.
    const auto addresses = MemorySlotReadAddresses(k);
    for (std::size_t j = 0; j < addresses.size(); ++j) {
        if (!Send(CmdReadBytes8, ReadBytes8Params(addresses[j])))
            return false;
        const auto data = ReadBytes8Reply(ReplyBuffer);
        std::copy(data.begin(), data.end(), block.begin() + 8 * j);
        Step(progress);
    }
    if (!Send(CmdRecallMemory, RecallMemoryParams(static_cast<uint8_t>(k))))
        return false;
    Step(progress);
    return true;
}

}  // namespace

void StoreMemory(int16_t k, std::string& name, ProgressBar& progress)
{
    if (!IsMemory(k))
        return;
    // Padding comes before the byte conversion so BytesOfName has its full length, and the
    // caller's string also ends up with the padded name.
    name = PaddedMemoryName(name);
    const NameBytes bytes = BytesOfName(name);
    StartProgress(progress, StoreProgressMax);
    if (!SendStore(static_cast<uint8_t>(k), bytes, progress))
        return;
    TakeStoredMemory(k, name, bytes);
    // Read back from the record after TakeStoredMemory, so the caption shows the padded name.
    CaptionPanel(DeviceRecords[CurrentDevice()].MemoryNames[k]);
    progress.SetVisible(false);
}

void RecallMemory(int16_t k, ProgressBar& progress, Label& waiting)
{
    if (!IsMemory(k))
        return;
    waiting.SetVisible(true);
    waiting.Refresh();
    StartProgress(progress, RecallProgressMax);
    if (Offline != True) {
        // Reads into a copy of the image's block, so a failed read or recall leaves the image as
        // it was.
        ParamBlock block = DeviceImages[CurrentDevice()].ParamBlock;
        if (!ReadAndRecall(k, block, progress))
            return;
        // Only the first WorkingBlockSize bytes are taken into the image.
        std::copy_n(block.begin(), WorkingBlockSize, DeviceImages[CurrentDevice()].ParamBlock.begin());
    }
    // Offline nothing was read, yet the pause, refresh and mute-flag request still run; the
    // refresh comes after the copy so the window shows the recalled values.
    Sleep(RecallSettleMs);
    Step(progress);
    RefreshWindowQuietly();
    if (!Send(CmdSetMuteFlags, MuteFlagsParams(DeviceRecords[CurrentDevice()])))
        return;
    CaptionPanel(DeviceRecords[CurrentDevice()].MemoryNames[k]);
    waiting.SetVisible(false);
    waiting.Refresh();
}
