// "Clave de usuario": entering the unit's user key sets or lifts the key
// lock; entering the service access code (link/service_code.h) shows or hides
// the control window's service panel.
//
//   FrmPassword window(CurrentPanel());
//   ShowModal(window);
#pragma once

#include "ui/controls.h"

#include <QDialog>
#include <array>

class FrmPassword : public QDialog {
public:
    explicit FrmPassword(QWidget* parent = nullptr);

    Frame Frame1{this};                  // "Clave de usuario"
    ControlArray<UpDown> UpDown1;        // 0..2 the three numbers, 0..99
    ControlArray<Label> Label2;          // 0..2 their values
    ControlArray<CommandButton> Command1;  // 0 "Aceptar", 1 "Salir"

private:
    void Load();
    void Accept();
    bool ToggleKeyLock();
    void ToggleServiceMode();
    void ResetEntries();
    std::array<int32_t, 3> Entry() const;
};
