/*
 * Edits the names of outputs 2..7 of the current unit. Load copies them from ChannelNames into
 * text boxes 2..7 and makes them read-only under a lock. Accept asks for confirmation, validates
 * every box and only then writes the names back and sends them.
 */
#include "link/qt/FrmEditLabel.h"

#include <QLineEdit>

#include "app/state.h"
#include "link/memory_names.h"
#include "link/qt/channel_names.h"

namespace {

constexpr int16_t FirstOutput = 2;
constexpr int16_t LastOutput = 7;

bool PanelLocked()
{
    const DeviceRecord& record = DeviceRecords.at(CurrentDevice());
    // Either the key lock or the panel lock, each stored as 1.0 when set, makes the window
    // read-only.
    return record.KeyLocked == 1.0 || record.PanelLocked == 1.0;
}

}  // namespace

FrmEditLabel::FrmEditLabel(QWidget* parent) : QDialog(parent)
{
    setObjectName("FrmEditLabel");
    setWindowTitle("Editar Nombre");
    setFixedSize(TwipsToPixels(3240), TwipsToPixels(3600));

    for (int16_t ch = FirstOutput; ch <= LastOutput; ++ch) {
        // The row 0..5 sets the 420-twip vertical pitch, while the text boxes keep the channel
        // numbers 2..7 as their indexes.
        const int row = ch - FirstOutput;
        Label& label = Label3.Add(row, this);
        label.Move(240, 240 + 420 * row, 1215, 285);
        label.SetCaption("Output " + std::to_string(row + 1));
        TextBox& name = Text1.Add(ch, this);
        name.Move(1560, 200 + 420 * row, 1335, 345);
        name.SetMaxLength(6);
        if (auto* edit = qobject_cast<QLineEdit*>(name.Widget())) edit->setAlignment(Qt::AlignCenter);
    }
    Command1.Add(0, this).Move(240, 2880, 1215, 435);
    Command1[0].SetCaption("Aceptar");
    Command1[0].onClick = [this] { Accept(); };
    Command1.Add(1, this).Move(1680, 2880, 1215, 435);
    Command1[1].SetCaption("Cancelar");
    Command1[1].onClick = [this] { done(Rejected); };

    Load();
}

void FrmEditLabel::Load()
{
    const int16_t unit = CurrentDevice();
    for (int16_t ch = FirstOutput; ch <= LastOutput; ++ch) {
        Text1[ch].SetText(ChannelNames.at(ChannelUnitIndex(ch, unit)));
        Text1[ch].Refresh();
    }
    const bool editable = !PanelLocked();
    // Only the accept button is disabled along with the boxes, so a locked unit can still cancel
    // but cannot change names.
    for (int16_t ch = FirstOutput; ch <= LastOutput; ++ch) Text1[ch].SetEnabled(editable);
    Command1[0].SetEnabled(editable);
}

void FrmEditLabel::Accept()
{
    if (MsgBox("                Esta seguro? ", vbYesNo, "Editar nombre") != vbYes) return;
    // All six boxes are checked before any is stored, so one bad name leaves every channel name
    // unchanged; only that box is cleared.
    for (int16_t ch = FirstOutput; ch <= LastOutput; ++ch) {
        if (IsValidName(Text1[ch].Text()) == False) {
            MsgBox("Nombre no admitido!", vbInformation, "Editar Nombre");
            Text1[ch].SetText("");
            return;
        }
    }
    const int16_t unit = CurrentDevice();
    for (int16_t ch = FirstOutput; ch <= LastOutput; ++ch)
        ChannelNames.at(ChannelUnitIndex(ch, unit)) = Text1[ch].Text();
    SendChannelNames();
    done(Accepted);
}
