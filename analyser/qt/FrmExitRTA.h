// "Salir": the analyser's leave dialog. "Aceptar" leaves, keeping the equaliser the analyser
// produced ("Mantener ajuste EQ actual") or restoring the one the unit had when the analyser
// opened ("Restablecer ajuste EQ"); "Cancelar", or Escape, stays. The answer is left in
// ExitAccepted and ExitRestoreEq (analyser/rta_state.h); closing the dialog otherwise (its close
// box) leaves them as they were.
#pragma once

#include "ui/controls.h"

#include <QDialog>

class FrmExitRTA : public QDialog {
public:
    explicit FrmExitRTA(QWidget* parent = nullptr);

    ControlArray<OptionButton> Option1;  // 0 "Mantener ajuste EQ actual", 1 "Restablecer ajuste EQ"
    ControlArray<Shape> Shape2;          // 0..1 faces of the two buttons
    ControlArray<Label> Label5;          // 0 "Aceptar", 1 "Cancelar"

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Click(int index);
};
