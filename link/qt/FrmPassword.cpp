/*
 * Asks for three numbers and acts on them. The current unit's user key flips the key lock, the
 * service code toggles service mode, and anything else is reported and cleared. The lock flip goes
 * through FlipLock with a sender that issues CmdKeyLock, and only a taken request updates the
 * indicators and lock state.
 */
#include "link/qt/FrmPassword.h"

#include "app/image.h"
#include "app/numtext.h"
#include "app/state.h"
#include "link/commands.h"
#include "link/qt/lock_flip.h"
#include "link/qt/transaction.h"
#include "link/service_code.h"
#include "link/user_key.h"
#include "panel/qt/FrmCtrl.h"
#include "panel/qt/indicators.h"

FrmPassword::FrmPassword(QWidget* parent) : QDialog(parent)
{
    setObjectName("FrmPassword");
    setWindowTitle("Clave de usuario");
    setFixedSize(TwipsToPixels(3720), TwipsToPixels(2280));

    Frame1.Move(120, 120, 3480, 1215);
    Frame1.SetCaption("Clave de usuario");
    for (int i = 0; i < 3; ++i) {
        Label& value = Label2.Add(i, Frame1.Widget());
        value.Move(360 + 1080 * i, 480, 495, 375);
        value.SetAlignment(2);
        UpDown& number = UpDown1.Add(i, Frame1.Widget());
        number.Move(855 + 1080 * i, 480, 255, 375);
        number.SetMin(0);
        number.SetMax(99);
        number.SetIncrement(1);
        number.onChange = [this, i] { Label2[i].SetCaption(WholeText(UpDown1[i].Value())); };
    }
    Command1.Add(0, this).Move(240, 1560, 1455, 435);
    Command1[0].SetCaption("Aceptar");
    Command1[0].onClick = [this] { Accept(); };
    Command1.Add(1, this).Move(2025, 1560, 1455, 435);
    Command1[1].SetCaption("Salir");
    Command1[1].onClick = [this] { done(Rejected); };

    Load();
}

void FrmPassword::Load() { ResetEntries(); }

void FrmPassword::ResetEntries()
{
    for (int i = 0; i < 3; ++i) {
        UpDown1[i].SetValue(0);
        Label2[i].SetCaption("0");
    }
}

std::array<int32_t, 3> FrmPassword::Entry() const
{
    return {UpDown1[0].Value(), UpDown1[1].Value(), UpDown1[2].Value()};
}

void FrmPassword::Accept()
{
    // The user key is tried first, so if the service code equals it, the key lock flips and
    // service mode is never reached.
    const auto entry = Entry();
    if (MatchesKey(entry, DeviceRecords.at(CurrentDevice()).UserKey)) {
        // When the lock request is not taken, the window stays open with the entries as typed.
        if (ToggleKeyLock()) done(Accepted);
        return;
    }
    // The service code is read only after the user key has failed to match.
    const ServiceCode code = ReadServiceCode();
    if (entry[0] == code[0] && entry[1] == code[1] && entry[2] == code[2]) {
        ToggleServiceMode();
        done(Accepted);
        return;
    }
    MsgBox("Clave de usuario\r\nIncorrecta", vbExclamation, "Clave de usuario");
    ResetEntries();
}

// The unit's key lock flips; false (and nothing changed) when the unit did not take it.
bool FrmPassword::ToggleKeyLock()
{
    const int16_t unit = CurrentDevice();
    const uint8_t device = CommandDeviceByte(CmdKeyLock, unit, CurrentSlot);
    const bool taken = FlipLock(DeviceRecords.at(unit).KeyLocked,
                                DeviceImages.at(unit).SysBlock[SysKeyLock], [&](uint8_t locked) {
                                    // The sender returns SendCommand's status, with 0 meaning the
                                    // request went through.
                                    return SendCommand(device, CmdKeyLock, KeyLockWriteParams(locked));
                                });
    if (!taken)
        return false;
    ShowUserKeyState();
    ApplyLockState();
    return true;
}

void FrmPassword::ToggleServiceMode()
{
    // Flips between True (-1) and False (0). Any other nonzero value counts as set and becomes
    // False.
    ServiceMode = ServiceMode == False ? True : False;
    // The service frame shows exactly while ServiceMode is nonzero, and changes only when a
    // control window exists.
    if (FrmCtrl* panel = CurrentPanel()) panel->Frame29.SetVisible(ServiceMode != False);
}
