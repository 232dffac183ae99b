// "Nueva clave de usuario": replaces the unit's user key after the current key
// has been entered. The locks and the side menu stay as they are.
//
//   FrmNewPassword window(CurrentPanel());
//   ShowModal(window);
#pragma once

#include "ui/controls.h"

#include <QDialog>
#include <array>

class FrmNewPassword : public QDialog {
public:
    explicit FrmNewPassword(QWidget* parent = nullptr);

    Frame Frame1{this};                    // "Clave de usuario": the current key
    Frame Frame2{this};                    // "Nueva clave de usuario": the new key
    ControlArray<UpDown> UpDown1;          // 0..2 current key, 3..5 new key, each 0..99
    ControlArray<Label> Label2;            // 0..5 their values
    ControlArray<CommandButton> Command1;  // 0 "Aceptar", 1 "Cancelar"

private:
    void Load();
    void Accept();
    bool SendNewKey();
    void ResetEntries(int first, int last);
};
