// "Preset Amp de la fabrica": builds the list of the unit's 200 factory power-amplifier presets
// from power-amplifier preset files (*.fpa), saves and opens it as a list file (*.paf), and
// stores it in or reads it from the unit's factory amplifier bank. It starts from the program's
// copy of the bank.
//
//   FrmCreaListPA window(CurrentPanel());
//   ShowModal(window);
#pragma once

#include "presets/preset_record.h"
#include "presets/qt/preset_list_half.h"
#include "ui/controls.h"

#include <QDialog>

class FrmCreaListPA : public QDialog {
public:
    explicit FrmCreaListPA(QWidget* parent = nullptr);

    Frame Frame2{this};                // borderless; holds every control
    ControlArray<Label> Label1;        // 3 "Preset Amp files", 2 "Lista preset Amp"
    FileListBox File2{Frame2.Widget()};
    ListBox List2{Frame2.Widget(), true};  // slots 1..200, ticked when present
    ProgressBar ProgressBar1{Frame2.Widget()};
    // 5 "Cancelar", 6 "Guardar Lista en Equipo", 7 "Guardar Lista en PC", 8 "Abrir Lista en PC",
    // 9 "Abrir Lista en Equipo"
    ControlArray<CommandButton> Command1;

private:
    void Build();
    void Load();

    PresetListHalf<AmpPresetRecord> slots_;
};
