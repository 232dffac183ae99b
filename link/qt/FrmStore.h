// "Guardar memoria": stores the unit's current setting under a typed name at a chosen position
// (1..30). A double-click on a listed memory copies its name and position into the boxes.
#pragma once

#include "ui/controls.h"

#include <QDialog>

class FrmStore : public QDialog {
    Q_OBJECT
public:
    // Builds and loads the window: the 30 memories listed, the first one chosen.
    explicit FrmStore(QWidget* parent = nullptr);

    Label Label1{this};                 // "Memoria"
    ListBox List1{this};                // "01: name" .. "30: name"
    Label Label2{this};                 // "EditarNombre"
    TextBox Text1{this};                // the name, up to 16 characters
    Label Label3{this};                 // "Seleccionar posicion"
    ComboBox Combo1{this};              // positions "1".."30"
    ProgressBar ProgressBar1{this};
    ControlArray<CommandButton> Command1;  // 0 "Cancelar", 1 "Guardar"

private:
    void Load();
    void CopyListedMemory();
    void Store();
};
