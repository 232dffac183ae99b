/*
 * Lets the user pick the link type, serial port and unit identifiers, which are held in the
 * globals ComPortNumber and DeviceIds. Build lays out every control and Load fills them from the
 * files, then sets the starting state: USB, one device, the connection and ID frames disabled.
 * Each Choose handler runs when its control is clicked. A port choice is written to its file at
 * once, while the identifiers are written only by Confirm. Escape, the close box and "Exit" all go
 * through ConfirmLeave while askOnLeave_ is set, and a Yes there ends the program.
 */
#include "link/qt/FrmSelect.h"

#include <QCloseEvent>
#include <QFont>
#include <string>

#include "app/datafiles.h"
#include "app/qt/file_messages.h"
#include "app/state.h"
#include "link/device_select.h"

namespace {

// Two frames of ten positions each.
constexpr int ShownPositions = 20;
// All sizes are in twips.
constexpr double WindowHeight = 5400;
constexpr double OneDeviceWidth = 2805;
constexpr double TenDevicesWidth = 5190;
constexpr double TwentyDevicesWidth = 7600;

// The values are the Option1 indices, which differ from the order the options are shown in.
enum ConnectionChoice { OneDevice = 0, UpToTwenty = 1, UpToTen = 2, MoreDevices = 3 };

void FillIds(ComboBox& list)
{
    // The entry at index n reads n, so a combo's ListIndex is the identifier itself.
    for (int id = 0; id <= HighestDeviceId; ++id) list.AddItem(std::to_string(id));
}

// A value from a file outside the list counts as its first entry.
int32_t EntryOrFirst(int32_t value, int32_t last) { return value >= 0 && value <= last ? value : 0; }

}  // namespace

FrmSelect::FrmSelect(QWidget* parent) : QDialog(parent)
{
    setObjectName("FrmSelect");
    setWindowTitle("Select");
    // A narrow window: its option and label texts fit their places only in a narrow small font.
    QFont compact(QStringLiteral("DejaVu Sans Condensed"));
    compact.setPointSizeF(8);
    setFont(compact);
    Build();
    Load();
}

void FrmSelect::Build()
{
    Frame3.Move(120, 120, 2535, 975);
    Frame3.SetCaption("Communication Port");
    Option2.Add(0, Frame3.Widget()).Move(240, 300, 2000, 255);
    Option2[0].SetCaption("USB");
    Option2[0].onClick = [this] { ChooseUsb(); };
    Option2.Add(1, Frame3.Widget()).Move(240, 600, 2000, 255);
    Option2[1].SetCaption("TCP/IP");
    Option2[1].onClick = [this] { ChooseTcpIp(); };

    Frame4.Move(120, 1200, 2535, 735);
    Frame4.SetCaption("COM Select");
    Combo1.Move(240, 300, 2055, 315);
    Combo1.AddItem("NONE");
    for (int n = 1; n <= HighestPortChoice; ++n) Combo1.AddItem("COM " + std::to_string(n));
    Combo1.onClick = [this] { ChoosePort(); };

    Frame1.Move(120, 2040, 2535, 1455);
    Frame1.SetCaption("Connection");
    const char* connections[] = {"with one device", "with 2 or max 20 device", "with 2 or max 10 device",
                                 "with more device"};
    // Maps each option index to its row: index 1 (up to 20) goes in row 2 and index 2 (up to 10)
    // in row 1.
    const int rows[] = {0, 2, 1, 3};  // shown top to bottom: one, 10, 20, more
    for (int i = 0; i < 4; ++i) {
        OptionButton& option = Option1.Add(i, Frame1.Widget());
        // Rows are 300 twips apart; index 1 sits at 270 + 300·2 = 870.
        option.Move(120, 270 + 300 * rows[i], 2300, 255);
        option.SetCaption(connections[i]);
        option.onClick = [this, i] { ChooseConnection(i); };
    }

    Frame2.Move(120, 3600, 2535, 735);
    Frame2.SetCaption("ID Select");
    Combo2.Move(240, 300, 2055, 315);
    FillIds(Combo2);
    Combo2.onClick = [this] { ChooseId(); };

    for (int f = 0; f < 2; ++f) {
        // Frame 0 sits at x = 2805 and frame 1 at 2805 + 2385 = 5190. A window 5190 wide shows
        // frame 0 (ending at 5070), 7600 also shows frame 1 (ending at 7455), and 2805 shows
        // neither.
        Frame5.Add(f, this).Move(OneDeviceWidth + (TenDevicesWidth - OneDeviceWidth) * f, 120, 2265, 4755);
        Frame5[f].SetCaption("Set device ID");
    }
    for (int i = 0; i < ShownPositions; ++i) {
        // Positions 0..9 go in frame 0 and 10..19 in frame 1, each 420 twips below the one before.
        QWidget* frame = Frame5[i / 10].Widget();
        Label1.Add(i, frame).Move(120, 300 + 420 * (i % 10), 1335, 255);
        Label1[i].SetCaption("Device" + std::to_string(i + 1) + " with ID:");
        ComboBox& ids = Combo3.Add(i, frame);
        ids.Move(1500, 270 + 420 * (i % 10), 645, 315);
        FillIds(ids);
        ids.onClick = [this, i] { ChooseDeviceId(i); };
    }

    Command1.Add(0, this).Move(120, 4440, 1215, 435);
    Command1[0].SetCaption(">>");
    Command1[0].onClick = [this] { Confirm(); };
    Command1.Add(1, this).Move(1440, 4440, 1215, 435);
    Command1[1].SetCaption("Exit");
    Command1[1].onClick = [this] { ConfirmLeave(); };
}

void FrmSelect::Load()
{
    portUnsaved_.Rearm();
    ReportLinkErrors = False;
    ReadDeviceIds();
    for (int i = 0; i < ShownPositions; ++i)
        Combo3[i].SetListIndex(EntryOrFirst(DeviceIds[i], HighestDeviceId));
    Combo2.SetListIndex(0);
    ReadPortRecord();
    // Index 0 is "NONE" and index n is "COM n".
    Combo1.SetListIndex(EntryOrFirst(ComPortNumber, HighestPortChoice));
    Option2[0].SetValue(true);
    Option1[OneDevice].SetValue(true);
    Frame2.SetEnabled(false);
    Frame1.SetEnabled(false);
    // TCP/IP starts disabled, so only USB can be clicked.
    Option2[1].SetEnabled(false);
    askOnLeave_ = true;
}

void FrmSelect::ChooseUsb()
{
    Frame2.SetEnabled(false);
    Frame1.SetEnabled(false);
    Option1[OneDevice].SetValue(true);
    // USB with one device always uses identifier 0.
    if (Combo2.ListIndex() != 0) Combo2.SetListIndex(0);
}

void FrmSelect::ChooseTcpIp()
{
    Frame2.SetEnabled(true);
    Frame1.SetEnabled(true);
    // Under TCP/IP one device may not keep identifier 0, so it moves to 1.
    if (Option1[OneDevice].Value() && Combo2.ListIndex() == 0) Combo2.SetListIndex(1);
}

void FrmSelect::ChoosePort()
{
    ComPortNumber = static_cast<int16_t>(Combo1.ListIndex());
    // The choice is written at once; a failed write is reported through portUnsaved_.
    if (!WritePortRecord()) portUnsaved_.Failed(DataFilePath(PortRecordFileName));
}

void FrmSelect::ChooseId()
{
    // The same rule as ChooseTcpIp, applied when the ID is changed by hand.
    if (Option1[OneDevice].Value() && Option2[1].Value() && Combo2.ListIndex() == 0) Combo2.SetListIndex(1);
}

void FrmSelect::ChooseDeviceId(int position)
{
    // Position identifiers cannot be 0. DeviceIds changes here, but the file is written only by
    // Confirm.
    if (Combo3[position].ListIndex() == 0) Combo3[position].SetListIndex(1);
    DeviceIds[position] = static_cast<int16_t>(Combo3[position].ListIndex());
}

void FrmSelect::ChooseConnection(int index)
{
    // The ID Select frame is usable only with one device.
    const bool one = index == OneDevice;
    Frame2.SetEnabled(one);
    Combo2.SetEnabled(one);
    switch (index) {
    case OneDevice: SetWidthTwips(OneDeviceWidth); break;
    case UpToTwenty: SetWidthTwips(TwentyDevicesWidth); break;
    case UpToTen: SetWidthTwips(TenDevicesWidth); break;
    // "More devices" uses the narrow window, so no position frame shows.
    default: SetWidthTwips(OneDeviceWidth); break;
    }
}

void FrmSelect::Confirm()
{
    // Sets how many positions DeviceIdsDiffer checks: 10 or 20 for those options, and 0 for one
    // device or more devices.
    const int checked = Option1[UpToTen].Value() ? 10 : Option1[UpToTwenty].Value() ? 20 : 0;
    if (!DeviceIdsDiffer(checked)) {
        MsgBox("All ID must be different!", vbCritical, "");
        return;
    }
    // A failed write is reported, but the window still closes as accepted.
    if (!WriteDeviceIds()) ReportFileUnsaved(DataFilePath(DeviceIdsFileName));
    // Cleared so that closing through Confirm asks nothing.
    askOnLeave_ = false;
    done(Accepted);
}

bool FrmSelect::ConfirmLeave()
{
    if (MsgBox("               Are you sure ? ", vbYesNo, "Exit") != vbYes) return false;
    EndProgram();
    return true;
}

void FrmSelect::closeEvent(QCloseEvent* event)
{
    // With No, the event is ignored and the window stays open.
    if (askOnLeave_ && !ConfirmLeave()) {
        event->ignore();
        return;
    }
    event->accept();
    done(Rejected);
}

void FrmSelect::reject()
{
    // Escape goes through the same question as the close box.
    if (askOnLeave_ && !ConfirmLeave()) return;
    QDialog::reject();
}

void FrmSelect::SetWidthTwips(double twips)
{
    // Only the width changes; the height stays at 5400 twips.
    setFixedSize(TwipsToPixels(twips), TwipsToPixels(WindowHeight));
}
