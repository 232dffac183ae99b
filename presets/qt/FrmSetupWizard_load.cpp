// "Cargar": the built block into the unit's working block, then the control window refreshed
// from the image without sending.
#include "presets/qt/FrmSetupWizard.h"

#include "app/flag_bracket.h"
#include "app/image.h"
#include "app/state.h"
#include "link/commands.h"
#include "link/qt/transaction.h"
#include "outputs/qt/refresh.h"
#include "panel/qt/FrmCtrl.h"
#include "setters/qt/channel_setters.h"
#include "ui/services.h"

#include <span>

namespace {

constexpr int BlockWrites = WorkingBlockSize / 4;  // 116
constexpr double LoadProgressMax = BlockWrites + 2;
constexpr uint16_t WorkingBlockAddress = 64;
constexpr int32_t ApplySettleMs = 1000;
constexpr const char* LoadedCaption = " Tarvo RTA - Nombre del la memoria cargada: Default";

// The command counts as sent only when SendCurrentUnitCommand returns 0.
bool Send(uint8_t command, const CommandParams& params) { return SendCurrentUnitCommand(command, params) == 0; }

void Step(ProgressBar& progress)
{
    // Refresh repaints the bar while the blocking write loop runs.
    progress.SetValue(progress.Value() + 1);
    progress.Refresh();
}

// The factory mutes of the built block into the record, the window's mute boxes and the unit.
void SendBuiltMutes(FrmCtrl& window)
{
    // Each channel's bit in the built block's mute byte becomes its MuteFlag, 1.0 or 0.0.
    const int16_t unit = CurrentDevice();
    const uint8_t bits = DeviceImages[unit].ParamBlock[MuteBitsIdx];
    for (int ch = 0; ch < ChannelCount; ++ch) DeviceRecords[unit].MuteFlag[ch] = MaskBit(bits, ch) ? 1.0 : 0.0;
    for (int16_t ch = 0; ch < ChannelCount; ++ch) {
        // The check box is set with UpdatingControls raised for the duration of the set, and each
        // channel's mute is then sent to the unit.
        WithFlag(UpdatingControls, [&] { window.Check1[ch].SetValue(DeviceRecords[unit].MuteFlag[ch] != 0 ? 1 : 0); });
        SendMute(ch);
    }
}

// Sends the block four bytes at a time starting at address 64; a = 8 sends bytes 8..11 to address
// 72. The first failed send stops the write before the apply command.
bool WriteWorkingBlock(const ParamBlock& block, ProgressBar& progress)
{
    for (int a = 0; a < WorkingBlockSize; a += 4) {
        const std::span<const uint8_t, 4> bytes(block.data() + a, 4);
        if (!Send(CmdWriteBytes4, WriteBytes4Params(static_cast<uint16_t>(WorkingBlockAddress + a), bytes)))
            return false;
        Step(progress);
    }
    if (!Send(CmdApplyWorkingBlock, CommandParams{})) return false;
    Step(progress);
    return true;
}

}  // namespace

void FrmSetupWizard::LoadSystemPreset()
{
    FrmCtrl* window = CurrentPanel();
    if (window == nullptr) return;
    // The empty-list check runs before CreateSystemPreset, so a refused load leaves the unit's
    // image unchanged.
    switch (MissingPresetList(Choices())) {
    case PresetListKind::Speaker:
        MsgBox("La lista \"Preset Bafle\" esta vacia: no hay ningun preset de bafle para cargar.", vbExclamation,
               "Asistente Sistema");
        return;
    case PresetListKind::Amp:
        MsgBox("La lista \"Preset Amp\" esta vacia: no hay ningun preset de amplificador para cargar.", vbExclamation,
               "Asistente Sistema");
        return;
    case PresetListKind::None: break;
    }
    CreateSystemPreset();
    SetMousePointer(nullptr, vbHourglass);
    SetMousePointer(this, vbHourglass);
    ProgressBar1.SetValue(0);
    ProgressBar1.SetMax(LoadProgressMax);
    ProgressBar1.SetVisible(true);
    // The mutes are sent to the unit before the block write begins.
    SendBuiltMutes(*window);

    const bool written = WriteWorkingBlock(DeviceImages[CurrentDevice()].ParamBlock, ProgressBar1);
    if (written) {
        // The unit gets one second after the apply command before the window is refreshed from the
        // image.
        Sleep(ApplySettleMs);
        RefreshWindowQuietly();
    }
    SetMousePointer(this, vbDefault);
    SetMousePointer(nullptr, vbDefault);
    ProgressBar1.SetVisible(false);
    // After a failed write the dialog stays open with its caption unchanged; the cursors and
    // progress bar are restored either way.
    if (!written) return;
    window->SetCaption(LoadedCaption);
    done(Accepted);
}
