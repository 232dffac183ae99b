// "Notch Filter": the notches the feedback eliminator has placed on both inputs, read from the
// current unit one input per tick of Timer1 (first after 200 ms, then every 2000 ms, the inputs
// alternating) and kept in the unit's image. Shown modally by "View Fbk", which pauses the
// control window's status poll meanwhile.
//
//   FrmFbkView view(CurrentPanel());
//   ShowModal(view);
//   // test: in the modal script, view.Timer1.Tick(); then read view.Label1[12].Caption()
//
// The input read first is the one after the last read completely (NotchViewNextInputA in
// setters/notch_view.h). Opened offline, the timer does not start and the boxes stay empty. A tick whose read fails
// ends at once, leaving "Reading" and the hourglass shown so the next tick reads the same input
// again; a tick that finds the program offline (no reply can come any more) reads nothing,
// stops the timer, hides "Reading" and restores the pointers, and the boxes keep what they show.
#pragma once

#include "ui/controls.h"

#include <QDialog>
#include <cstdint>

class FrmFbkView : public QDialog {
public:
    explicit FrmFbkView(QWidget* parent = nullptr);
    ~FrmFbkView() override;

    Frame Frame1{this};                 // "Notch Filter  Channel A"
    Frame Frame2{this};                 // "Notch Filter  Channel B"
    ControlArray<Label> Label2;         // 0..11 In A, 12..23 In B: "Notch Filter 1".. row titles
    ControlArray<Label> Label1;         // frequency boxes, same indexes
    ControlArray<Label> Label3;         // insert boxes ("ON" / "OFF"), same indexes
    ControlArray<Label> Label5;         // 0..1 column headings
    ControlArray<Label> Label4;         // 0..1 "Reading", shown while that input is read
    CommandButton Command1{this};       // "Salir"
    Timer Timer1;

    void reject() override;

protected:
    void closeEvent(class QCloseEvent* event) override;

private:
    void Load();
    void Tick();
    // Reads the notch bytes of `input` into the image; false when a read failed.
    bool ReadNotches(int input);
    void ShowNotches(int input);
    void EndReading();
    void Leave();
};
