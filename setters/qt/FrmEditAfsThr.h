// "Sensitivity Type": the feedback eliminator's four sensitivity levels of the current unit
// (AfsSensitivity of its DeviceRecord: Speech, Music Low, Music Medium, Music High, 0..9), shown
// as "1".."10". Shown modally with the status poll running.
//
//   FrmEditAfsThr window(CurrentPanel());
//   ShowModal(window);
//
// OK asks first; on Yes the record takes the four levels and CmdSetAfsSensitivity sends them,
// and the window closes only when that succeeded (or nothing was sent). Cancel and the close
// box store and send nothing.
#pragma once

#include "ui/controls.h"

#include <QDialog>

class FrmEditAfsThr : public QDialog {
public:
    explicit FrmEditAfsThr(QWidget* parent = nullptr);

    ControlArray<Label> Label1;            // 0..3 "Speech Type" .. "Music HighType"
    ControlArray<ComboBox> Combo1;         // 0..3 the levels "1".."10"
    ControlArray<CommandButton> Command1;  // 0 "OK", 1 "Cancel"

private:
    void Load();
    void Accept();
};
