// The connect window: a small borderless box that, 200 ms after it loads, searches COM1..COM32
// for the unit, reads the unit's whole state into unit 0's tables and refreshes the control
// window, showing its progress; it closes itself when done or failed.
//
//   FrmConnect connect(panel);  ShowModal(connect);   // returns when the search is over
//
// Under test services no timer runs: the modal script calls Timer1.Tick() (or SearchPort()).
#pragma once

#include "ui/controls.h"

#include <QDialog>

class FrmConnect : public QDialog {
    Q_OBJECT
public:
    // Builds the window and loads it (the search timer starts).
    explicit FrmConnect(QWidget* parent = nullptr);

    // Searches, connects and refreshes, or reports "COM no encontrado"; closes the window.
    void SearchPort();

    Label Label1{this};
    ProgressBar ProgressBar1{this};
    Timer Timer1;

private:
    void Load();
    void ConnectUnit();
    void ShowStatus(const char* text);
    void CentreOnScreen();
};
