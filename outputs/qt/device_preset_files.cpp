/*
 * Saves the current unit's whole image to a .TRV file, and opens one. Opening reads the file into
 * ImageBuffer, copies its working block into the unit's image, and uploads that block four bytes a
 * frame with a progress bar, followed by the apply command. It then waits, takes the file's delay
 * unit and view block, reloads the controls and sends the mute flags. OpeningScope restores
 * sending, the pointer and the progress bar on every exit. A failed send stops the opening with
 * the image already changed.
 */
#include "outputs/qt/device_preset_files.h"

#include "app/flag_bracket.h"
#include "app/image.h"
#include "app/qt/file_messages.h"
#include "app/regular_file.h"
#include "app/state.h"
#include "link/commands.h"
#include "link/memory_names.h"
#include "link/qt/transaction.h"
#include "outputs/device_preset_file.h"
#include "outputs/qt/refresh.h"
#include "panel/qt/FrmCtrl.h"
#include "ui/progress_bar.h"
#include "ui/services.h"

#include <algorithm>
#include <filesystem>
#include <span>

namespace {

// UploadWorkingBlock steps the bar once per frame and once after the apply, 117 steps in all, one
// short of this maximum.
constexpr int UploadFrames = WorkingBlockSize / 4;   // 116
constexpr double UploadProgressMax = UploadFrames + 2;
// The unit address of working-block byte 0; the frame starting at byte a goes to 64 + a.
constexpr uint16_t WorkingBlockAddress = 64;
constexpr int32_t ApplySettleMs = 1000;

FileDialogRequest PresetFileRequest()
{
    return {"file preset (*.TRV)|*.TRV", AppFolder + "/preset", "", ""};
}

bool Send(uint8_t command, const CommandParams& params)
{
    return SendCurrentUnitCommand(command, params) == 0;
}

// Whatever way the opening ends, the window is left usable: sending resumed, the pointer back,
// the progress bar gone.
class OpeningScope {
public:
    // The constructor only sets the pointer; SuspendSend is not set here, yet the destructor
    // always clears it.
    explicit OpeningScope(FrmCtrl& window) : window_(window) { SetMousePointer(nullptr, vbArrowHourglass); }
    ~OpeningScope()
    {
        SuspendSend = False;
        window_.ProgressBar1.SetVisible(false);
        SetMousePointer(nullptr, vbDefault);
    }
    OpeningScope(const OpeningScope&) = delete;
    OpeningScope& operator=(const OpeningScope&) = delete;

private:
    FrmCtrl& window_;
};

void Step(ProgressBar& progress)
{
    progress.SetValue(progress.Value() + 1);
    progress.Refresh();
}

// The working block to the unit four bytes a frame, then the unit's apply.
bool UploadWorkingBlock(const ParamBlock& block, ProgressBar& progress)
{
    // The loop stops at the first frame the unit refuses, so the unit may be left holding only
    // part of the new block.
    for (int a = 0; a < WorkingBlockSize; a += 4) {
        const std::span<const uint8_t, 4> bytes(block.data() + a, 4);
        if (!Send(CmdWriteBytes4, WriteBytes4Params(static_cast<uint16_t>(WorkingBlockAddress + a), bytes)))
            return false;
        Step(progress);
    }
    // The apply goes out only after every frame has been accepted.
    if (!Send(CmdApplyWorkingBlock, CommandParams{}))
        return false;
    Step(progress);
    return true;
}

}  // namespace

void SaveDevicePresetFile()
{
    const auto path = ShowSaveDialog(PresetFileRequest());
    if (!path)
        return;
    // The whole DeviceImage is written, not only its working block.
    if (!WriteDevicePresetFile(*path, DeviceImages[CurrentDevice()]))
        ReportFileUnsaved(*path);
}

void OpenDevicePresetFile()
{
    FrmCtrl* window = CurrentPanel();
    if (!window)
        return;
    const auto path = ShowOpenDialog(PresetFileRequest());
    if (!path)
        return;
    // Built before the read so that every return below restores the window.
    OpeningScope scope(*window);
    DeviceImage& image = DeviceImages[CurrentDevice()];
    const auto read = ReadDevicePresetFile(*path, image);
    if (!read) {
        // A name that does not exist is taken for an empty file: nothing to open, nothing to say.
        if (!NoEntryAt(*path))
            ReportFileUnread(*path);
        return;
    }
    // Example: a 6-byte file is deleted without a message and nothing changes; a 500-byte file
    // lays its bytes over the current image.
    if (read->length < DevicePresetMinBytes) {
        RemoveRegularFile(*path);
        return;
    }
    // ImageBuffer keeps the whole read image; only its working block enters the unit's image now,
    // and the system and view parts are taken after the upload.
    ImageBuffer = read->image;
    // Only the first WorkingBlockSize bytes are replaced, so any ParamBlock byte beyond the
    // working block keeps its current value.
    std::copy_n(ImageBuffer.ParamBlock.begin(), WorkingBlockSize, image.ParamBlock.begin());

    ProgressBar& progress = window->ProgressBar1;
    progress.SetValue(0);
    progress.SetMax(UploadProgressMax);
    progress.SetVisible(true);
    // On a failed upload the image already holds the file's working block, but the controls are
    // not reloaded.
    if (!UploadWorkingBlock(image.ParamBlock, progress))
        return;
    // Waits ApplySettleMs after the apply before the next request.
    Sleep(ApplySettleMs);

    // Of the system block, only the delay unit is taken from the file.
    image.SysBlock[SysDelayUnit] = ImageBuffer.SysBlock[SysDelayUnit];
    image.ViewBlock = ImageBuffer.ViewBlock;
    // SuspendSend is held only while the controls load, and the scope's destructor clears it
    // again.
    WithFlag(SuspendSend, LoadControlsFromImage);
    // The mute flags come from the unit's record, not from the file; the caption changes only
    // after this send returns 0.
    if (!Send(CmdSetMuteFlags, MuteFlagsParams(DeviceRecords[CurrentDevice()])))
        return;
    window->SetCaption(CaptionForMemory(DevicePresetTitle(*path)));
}
