/*
 * Changes the user key. Spin boxes 0..2 take the current key and 3..5 the new key. Accept checks
 * the current key against the unit's record, and SendNewKey then writes the new key into
 * DeviceRecords and the unit's system block before sending it. Both copies are restored when the
 * unit does not take the request.
 */
#include "link/qt/FrmNewPassword.h"

#include "app/image.h"
#include "app/numtext.h"
#include "app/state.h"
#include "link/commands.h"
#include "link/qt/transaction.h"
#include "link/user_key.h"

FrmNewPassword::FrmNewPassword(QWidget* parent) : QDialog(parent)
{
    setObjectName("FrmNewPassword");
    setWindowTitle("Nueva clave de usuario");
    setFixedSize(TwipsToPixels(3720), TwipsToPixels(3600));

    Frame1.Move(120, 120, 3480, 1215);
    Frame1.SetCaption("Clave de usuario");
    Frame2.Move(120, 1440, 3480, 1215);
    Frame2.SetCaption("Nueva clave de usuario");
    for (int i = 0; i < 6; ++i) {
        // Entries 0..2 go in the current-key frame and 3..5 in the new-key frame, in three columns
        // each.
        Frame& frame = i < 3 ? Frame1 : Frame2;
        const int column = i % 3;
        Label& value = Label2.Add(i, frame.Widget());
        value.Move(360 + 1080 * column, 480, 495, 375);
        value.SetAlignment(2);
        UpDown& number = UpDown1.Add(i, frame.Widget());
        number.Move(855 + 1080 * column, 480, 255, 375);
        number.SetMin(0);
        number.SetMax(99);
        number.SetIncrement(1);
        // Each spin box updates only its own label, because i is captured by value.
        number.onChange = [this, i] { Label2[i].SetCaption(WholeText(UpDown1[i].Value())); };
    }
    Command1.Add(0, this).Move(240, 2880, 1455, 435);
    Command1[0].SetCaption("Aceptar");
    Command1[0].onClick = [this] { Accept(); };
    Command1.Add(1, this).Move(2025, 2880, 1455, 435);
    Command1[1].SetCaption("Cancelar");
    Command1[1].onClick = [this] { done(Rejected); };

    Load();
}

void FrmNewPassword::Load() { ResetEntries(0, 5); }

void FrmNewPassword::ResetEntries(int first, int last)
{
    for (int i = first; i <= last; ++i) {
        UpDown1[i].SetValue(0);
        Label2[i].SetCaption("0");
    }
}

void FrmNewPassword::Accept()
{
    const std::array<int32_t, 3> current = {UpDown1[0].Value(), UpDown1[1].Value(), UpDown1[2].Value()};
    if (!MatchesKey(current, DeviceRecords.at(CurrentDevice()).UserKey)) {
        MsgBox("Clave incorrecta", vbInformation, "Aceptar");
        // Only the current-key entries are cleared, so the new key already typed is kept.
        ResetEntries(0, 2);
        return;
    }
    if (SendNewKey()) done(Accepted);
}

// The new key into the record, the image and the unit; false (and the old key
// kept) when the unit did not take it.
bool FrmNewPassword::SendNewKey()
{
    const int16_t unit = CurrentDevice();
    DeviceRecord& record = DeviceRecords.at(unit);
    auto& sys = DeviceImages.at(unit).SysBlock;
    const auto oldKey = record.UserKey;
    std::array<uint8_t, 3> key{};
    // The old bytes are taken from the image rather than from record.UserKey, so each copy is
    // restored from its own former value.
    for (int i = 0; i < 3; ++i) key[i] = sys[SysUserKey + i];
    const auto oldBytes = key;

    for (int i = 0; i < 3; ++i) {
        // The spin box range of 0..99 keeps each value within one byte.
        key[i] = static_cast<uint8_t>(UpDown1[3 + i].Value());
        sys[SysUserKey + i] = key[i];
        record.UserKey[i] = key[i];
    }
    const uint8_t device = CommandDeviceByte(CmdUserKey, unit, CurrentSlot);
    if (SendCommand(device, CmdUserKey, UserKeyWriteParams(key)) != 0) {
        record.UserKey = oldKey;
        for (int i = 0; i < 3; ++i) sys[SysUserKey + i] = oldBytes[i];
        return false;
    }
    return true;
}
