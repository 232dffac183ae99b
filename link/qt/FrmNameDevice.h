// "Name Device": gives the current unit a name of up to 16 characters and
// writes it into the unit's system area (addresses 32..47). Nothing in the
// program opens it.
//
//   FrmNameDevice window(CurrentPanel());  ShowModal(window);
#pragma once

#include "ui/controls.h"

#include <QDialog>

class FrmNameDevice : public QDialog {
public:
    explicit FrmNameDevice(QWidget* parent = nullptr);

    Label Label1{this};                    // "Edit name device"
    TextBox Text1{this};                   // the name, 16 characters
    ControlArray<CommandButton> Command1;  // 0 "Confirm", 1 "Cancel"

private:
    void Load();
    void Confirm();
    bool SendName(const std::string& name);
};
