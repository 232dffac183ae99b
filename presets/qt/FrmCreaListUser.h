// "Preset Bafle / Preset Amp": builds the unit's two user lists side by side, 20 speaker presets
// on the left and 20 power-amplifier presets on the right (slots 201..220). Each half fills
// from the program's copy of its bank, takes preset files into its slots, saves and opens list
// files (*.usp, *.upa) and stores in or reads from its bank; the progress bar is shared.
//
//   FrmCreaListUser window(CurrentPanel());
//   ShowModal(window);
#pragma once

#include "presets/preset_record.h"
#include "presets/qt/preset_list_half.h"
#include "ui/controls.h"

#include <QDialog>

class FrmCreaListUser : public QDialog {
public:
    explicit FrmCreaListUser(QWidget* parent = nullptr);

    Frame Frame1{this};                // the speaker half
    Frame Frame2{this};                // the amp half
    // 0 " Preset Bafle", 1 " Lista de Bafle" (in Frame1); 3 " Preset Amp", 2 " Lista de Amp" (in Frame2)
    ControlArray<Label> Label1;
    FileListBox File1{Frame1.Widget()};
    ListBox List1{Frame1.Widget(), true};
    FileListBox File2{Frame2.Widget()};
    ListBox List2{Frame2.Widget(), true};
    // Speaker half: 0 "Leer lista en Equipo", 1 "Leer lista en PC", 2 "Guardar lista en PC",
    // 3 "Guardar lista en Equipo". Amp half: 6 "Guardar lista en Equipo", 7 "Guardar lista en PC",
    // 8 "Leer lista en PC", 9 "Leer lista en Equipo". 4 "Cancelar".
    ControlArray<CommandButton> Command1;
    ProgressBar ProgressBar1{this};

private:
    void Build();
    void BuildHalf(Frame& half, int title, int listTitle, const char* titleText, const char* listText,
                   FileListBox& files, ListBox& list, const int (&buttons)[4]);
    void Load();

    PresetListHalf<SpeakerPresetRecord> speakers_;
    PresetListHalf<AmpPresetRecord> amps_;
};
