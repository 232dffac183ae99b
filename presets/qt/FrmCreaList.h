// "Preset Bafle de la fabrica": builds the list of the unit's 200 factory speaker presets from
// speaker preset files (*.fsp), saves and opens it as a list file (*.spf), and stores it in or
// reads it from the unit's factory speaker bank. It starts from the program's copy of the bank.
//
//   FrmCreaList window(CurrentPanel());
//   ShowModal(window);
#pragma once

#include "presets/preset_record.h"
#include "presets/qt/preset_list_half.h"
#include "ui/controls.h"

#include <QDialog>

class FrmCreaList : public QDialog {
public:
    explicit FrmCreaList(QWidget* parent = nullptr);

    ControlArray<Label> Label1;        // 0 "Preset Bafle files", 1 "Lista preset Bafle "
    FileListBox File1{this};           // the speaker preset files
    ListBox List1{this, true};         // slots 1..200, ticked when present
    ProgressBar ProgressBar1{this};
    // 0 "Abrir Lista en Equipo", 1 "Abrir Lista en PC", 2 "Guardar Lista en PC",
    // 3 "Guardar Lista en Equipo", 4 "Cancelar"
    ControlArray<CommandButton> Command1;

private:
    void Build();
    void Load();

    PresetListHalf<SpeakerPresetRecord> slots_;
};
