// "Leer memoria": makes a stored memory the unit's current setting and refreshes the control
// window from it.
#pragma once

#include "ui/controls.h"

#include <QDialog>

class FrmRead : public QDialog {
    Q_OBJECT
public:
    // Builds and loads the window: the 30 memories listed, the first one selected.
    explicit FrmRead(QWidget* parent = nullptr);

    Label Label1{this};                 // "Memoria"
    ListBox List1{this};                // "01: name" .. "30: name"
    Label Label2{this};                 // "Por favor espere, cargando......."
    ProgressBar ProgressBar1{this};
    ControlArray<CommandButton> Command1;  // 0 "Cancelar", 1 "Leer"

private:
    void Load();
    void Recall();
};
