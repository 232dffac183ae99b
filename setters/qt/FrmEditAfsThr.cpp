/*
 * Modal dialog that shows the current unit's feedback-eliminator sensitivity levels, one list per
 * type, and writes them back. The constructor builds a label and a list for each type, with
 * entries "1" up to SensitivityLevels. It then centres the window and calls Load, which selects
 * each list's entry from the record's AfsSensitivity through SensitivityListIndex. OK runs Accept:
 * after a Yes it converts each list index with SensitivityByte, stores the bytes in the record and
 * sends them all in one CmdSetAfsSensitivity request.
 */
#include "setters/qt/FrmEditAfsThr.h"

#include "app/state.h"
#include "link/commands.h"
#include "link/qt/transaction.h"
#include "setters/feedback_codes.h"
#include "ui/services.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>

#include <array>
#include <string>

namespace {

// One caption per sensitivity type; row i of Label1 and Combo1 takes entry i.
constexpr std::array<const char*, SensitivityTypes> TypeNames = {"Speech Type", "Music Low Type",
                                                                 "Music Medium Type", "Music HighType"};

} // namespace

FrmEditAfsThr::FrmEditAfsThr(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("FrmEditAfsThr");
    setWindowTitle("Sensitivity Type");
    setFixedSize(TwipsToPixels(2595), TwipsToPixels(3345));
    // The window is narrow: its texts take the small dialog font so "Music Medium Type" fits
    // beside its list.
    QFont small = font();
    small.setPointSizeF(8);
    setFont(small);

    for (int i = 0; i < SensitivityTypes; ++i) {
        Label& name = Label1.Add(i, this);
        // Each row sits 600 units below the previous one, and its list starts 45 units higher than
        // its label: row 2 has the label at 1500 and the list at 1455.
        name.Move(90, 300 + 600 * i, 1650, 255);
        name.SetCaption(TypeNames[i]);
        ComboBox& level = Combo1.Add(i, this);
        level.Move(1785, 255 + 600 * i, 720, 330);
        // Entries count from 1, so list index k shows k + 1; how an index maps to a stored byte is
        // left to SensitivityListIndex and SensitivityByte.
        for (int shown = 1; shown <= SensitivityLevels; ++shown)
            level.AddItem(std::to_string(shown));
    }
    Command1.Add(0, this).Move(180, 2640, 1035, 435);
    Command1[0].SetCaption("OK");
    // OK goes through Accept, which can leave the window open; Cancel closes with Rejected and
    // touches neither the record nor the unit.
    Command1[0].onClick = [this] { Accept(); };
    Command1.Add(1, this).Move(1380, 2640, 1035, 435);
    Command1[1].SetCaption("Cancel");
    Command1[1].onClick = [this] { done(Rejected); };

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Must come after the lists are filled, since it selects entries by index.
    Load();
}

void FrmEditAfsThr::Load()
{
    const DeviceRecord& record = DeviceRecords[CurrentDevice()];
    for (int i = 0; i < SensitivityTypes; ++i)
        Combo1[i].SetListIndex(SensitivityListIndex(record.AfsSensitivity[i]));
}

void FrmEditAfsThr::Accept()
{
    // Any answer but Yes leaves the window open and the record unchanged.
    if (MsgBox("Update sensitivity type, are you sure ? ", vbYesNo, "Sensitivity Type") != vbYes)
        return;
    DeviceRecord& record = DeviceRecords[CurrentDevice()];
    // Holds the same bytes written to the record, so the request carries exactly what was stored.
    std::array<uint8_t, SensitivityTypes> levels{};
    for (int i = 0; i < SensitivityTypes; ++i) {
        levels[i] = SensitivityByte(Combo1[i].ListIndex());
        record.AfsSensitivity[i] = levels[i];
    }
    // A nonzero result keeps the window open; the record already holds the new levels either way.
    if (SendCurrentUnitCommand(CmdSetAfsSensitivity, AfsSensitivityParams(levels)) != 0)
        return;
    done(Accepted);
}
