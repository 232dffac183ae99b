/*
 * Shows the level of the preset channel's output on the current unit, lets it be changed through
 * an up-down, and saves it with a typed name as an amplifier preset file. The constructor builds
 * the controls and then captures the level; from there the up-down's change handler keeps the
 * Level caption and CapturedAmpPreset's level byte in step. "Guardar" clears PresetSaved, runs the
 * save and closes the dialog as accepted only when the file was written; "Salir" closes it as
 * rejected.
 */
#include "presets/qt/FrmPowerAmpPreset.h"

#include "app/qt/file_messages.h"
#include "app/state.h"
#include "presets/preset_capture.h"
#include "presets/preset_display.h"
#include "presets/preset_files.h"
#include "presets/qt/preset_window_style.h"

#include <algorithm>
#include <filesystem>

namespace {

// The up-down's upper bound; captured codes above it are shown as this value.
constexpr int32_t LevelCodes = 180;

}  // namespace

FrmPowerAmpPreset::FrmPowerAmpPreset(QWidget* parent) : QDialog(parent)
{
    setObjectName("FrmPowerAmpPreset");
    Build();
    CaptureAmpPreset();
}

void FrmPowerAmpPreset::Build()
{
    StylePresetWindow(*this, "Preset Amp infos", 5010, 2145);

    StylePresetGroup(NameFrame, "Nombre Preset Amp", 0, 0, 4935, 735);
    Text1.Move(1680, 360, 3015, 285);
    Text1.SetMaxLength(PresetNameLength);
    Text1.Widget()->setStyleSheet("QLineEdit { border: none; }");
    Text1.Widget()->setProperty("alignment", int(Qt::AlignCenter));
    AddPresetCaption(captions_, NameFrame.Widget(), "(max 15 characters)", 2400, 120, 2000, 240);

    StylePresetGroup(LevelFrame, "Level [dBu]", 0, 840, 4935, 615);
    StylePresetField(Level, 3960, 240, 615, 255);
    UpDown1.Move(4560, 240, 255, 270);
    UpDown1.SetMin(0);
    UpDown1.SetMax(LevelCodes);
    UpDown1.SetIncrement(1);
    UpDown1.onChange = [this] { LevelChanged(); };

    Command1.Add(1, this).Move(120, 1680, 1215, 375);
    Command1[1].SetCaption("Salir");
    Command1[1].onClick = [this] { Click(1); };
    Command1.Add(0, this).Move(3720, 1680, 1215, 375);
    Command1[0].SetCaption("Guardar");
    Command1[0].onClick = [this] { Click(0); };
}

void FrmPowerAmpPreset::CaptureAmpPreset()
{
    // Only the level byte of the captured record is kept; the rest of CapturedAmpPreset is filled
    // in when the preset is saved.
    const AmpPresetRecord captured = CaptureAmpRecord(DeviceImages[CurrentDevice()].ParamBlock, PresetChannel);
    const uint8_t code = captured.Bytes[AmpLevel];
    UpDown1.SetValue(std::min<int32_t>(code, LevelCodes));  // runs LevelChanged when the value moves
    // Set here as well because SetValue runs LevelChanged only when the value moves, which it does
    // not if the code equals the up-down's current value.
    Level.SetCaption(PresetLevelText(UpDown1.Value(), DecimalComma == 1));
    // Written after SetValue so the raw captured code replaces whatever LevelChanged stored; a
    // code of 200 shows as 180 but stays 200 in the record until the up-down is moved.
    CapturedAmpPreset.Bytes[AmpLevel] = code;
}

void FrmPowerAmpPreset::LevelChanged()
{
    // The caption uses a decimal comma when DecimalComma is 1.
    Level.SetCaption(PresetLevelText(UpDown1.Value(), DecimalComma == 1));
    CapturedAmpPreset.Bytes[AmpLevel] = static_cast<uint8_t>(UpDown1.Value());
}

void FrmPowerAmpPreset::SavePowerAmpPreset()
{
    // The dialog opens in the amplifier preset folder under AppFolder and suggests the typed name
    // as the file name.
    const auto path = ShowSaveDialog({AmpPresetFilter, (std::filesystem::path(AppFolder) / AmpPresetFolder).string(),
                                      Text1.Text(), ""});
    // A cancelled dialog leaves PresetSaved as it was and the record untouched.
    if (!path) return;
    CompleteAmpRecord(CapturedAmpPreset, Text1.Text());
    if (!WriteAmpPresetFile(*path, CapturedAmpPreset)) {
        // A failed write is reported and leaves PresetSaved false, so Click keeps the window open.
        ReportFileUnsaved(*path);
        return;
    }
    PresetSaved = true;
}

void FrmPowerAmpPreset::Click(int index)
{
    if (index == 1) {
        done(Rejected);
        return;
    }
    // Cleared first so that a cancelled dialog or a failed write both leave the window open.
    PresetSaved = false;
    SavePowerAmpPreset();
    if (PresetSaved) done(Accepted);
}
