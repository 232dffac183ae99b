// "Select": the kind of connection, the serial port and the identifiers of up
// to 20 units on one link, kept in "TenDev.cfg" and "init.cfg"
// (link/device_select.h). Nothing in the program opens it.
//
//   FrmSelect window;  ShowModal(window);
#pragma once

#include "app/qt/file_messages.h"
#include "ui/controls.h"

#include <QDialog>

class FrmSelect : public QDialog {
public:
    explicit FrmSelect(QWidget* parent = nullptr);

    Frame Frame3{this};                   // "Communication Port"
    Frame Frame4{this};                   // "COM Select"
    Frame Frame1{this};                   // "Connection"
    Frame Frame2{this};                   // "ID Select"
    ControlArray<Frame> Frame5;           // 0..1 "Set device ID"
    ControlArray<OptionButton> Option2;   // 0 "USB", 1 "TCP/IP"
    ComboBox Combo1{Frame4.Widget()};     // "NONE", "COM 1".."COM 32"
    ControlArray<OptionButton> Option1;   // 0 one, 2 up to 10, 1 up to 20, 3 more devices
    ComboBox Combo2{Frame2.Widget()};     // "0".."32"
    ControlArray<Label> Label1;           // 0..19 "Device1 with ID:".."Device20 with ID:"
    ControlArray<ComboBox> Combo3;        // 0..19 "0".."32"
    ControlArray<CommandButton> Command1; // 0 ">>", 1 "Exit"

    // Escape and the close box ask the leave question like "Exit".
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Build();
    void Load();
    void ChooseUsb();
    void ChooseTcpIp();
    void ChoosePort();
    void ChooseId();
    void ChooseDeviceId(int position);
    void ChooseConnection(int index);
    void Confirm();
    // Asks before leaving; Yes ends the program. False: stay.
    bool ConfirmLeave();
    void SetWidthTwips(double twips);

    bool askOnLeave_ = false;
    RepeatedSaveReport portUnsaved_;  // "init.cfg", written at each choice of port
};
