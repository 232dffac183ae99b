// "Preset Amp infos": saves an output's level, adjusted here if wanted, as a power-amplifier
// preset file (*.fpa) under a typed name. The adjustment lives only in the preset: nothing is
// sent and the unit's image is not changed.
//
//   PresetChannel = 2;                       // Out1
//   FrmPowerAmpPreset window(CurrentPanel());
//   ShowModal(window);
#pragma once

#include "presets/preset_record.h"
#include "ui/controls.h"

#include <QDialog>

#include <memory>
#include <vector>

class FrmPowerAmpPreset : public QDialog {
public:
    explicit FrmPowerAmpPreset(QWidget* parent = nullptr);

    // Asks for a file and writes the captured record to it; sets PresetSaved once written.
    void SavePowerAmpPreset();

    bool PresetSaved = false;
    // The record of this opening: the level from the capture and the up-down, the rest set by a save.
    AmpPresetRecord CapturedAmpPreset;

    Frame NameFrame{this};   // "Nombre Preset Amp"
    TextBox Text1{NameFrame.Widget()};
    Frame LevelFrame{this};  // "Level [dBu]"
    Label Level{LevelFrame.Widget()};
    UpDown UpDown1{LevelFrame.Widget()};  // the level code 0..180
    ControlArray<CommandButton> Command1;  // 0 "Guardar", 1 "Salir"

private:
    void Build();
    void CaptureAmpPreset();
    void LevelChanged();
    void Click(int index);

    std::vector<std::unique_ptr<Label>> captions_;
};
