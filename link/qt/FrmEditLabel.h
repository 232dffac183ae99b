// "Editar Nombre": the six output names. Shown modally with the status poll
// running; with either lock set it shows the names and accepts nothing.
//
//   FrmEditLabel window(CurrentPanel());
//   ShowModal(window);
#pragma once

#include "ui/controls.h"

#include <QDialog>

class FrmEditLabel : public QDialog {
public:
    explicit FrmEditLabel(QWidget* parent = nullptr);

    ControlArray<TextBox> Text1;           // 2..7 the names of "Out1".."Out6", 6 characters
    ControlArray<Label> Label3;            // 0..5 "Output 1".."Output 6"
    ControlArray<CommandButton> Command1;  // 0 "Aceptar", 1 "Cancelar"

private:
    void Load();
    void Accept();
};
