/*
 * Renames the current unit. Load shows its entry in DeviceNames, and Confirm pads the text to 16
 * characters, stores it and writes it to the unit one byte at a time. The old name is put back
 * when any write fails.
 */
#include "link/qt/FrmNameDevice.h"

#include "app/state.h"
#include "link/address_map.h"
#include "link/commands.h"
#include "link/device_select.h"
#include "link/qt/transaction.h"

FrmNameDevice::FrmNameDevice(QWidget* parent) : QDialog(parent)
{
    setObjectName("FrmNameDevice");
    setWindowTitle("Name Device");
    setFixedSize(TwipsToPixels(3600), TwipsToPixels(1920));

    Label1.Move(240, 120, 3000, 285);
    Label1.SetCaption("Edit name device");
    Text1.Move(240, 480, 3000, 345);
    Text1.SetMaxLength(DeviceNameLength);
    Command1.Add(0, this).Move(240, 1080, 1335, 435);
    Command1[0].SetCaption("Confirm");
    Command1[0].onClick = [this] { Confirm(); };
    Command1.Add(1, this).Move(1905, 1080, 1335, 435);
    Command1[1].SetCaption("Cancel");
    Command1[1].onClick = [this] { done(Rejected); };

    Load();
}

void FrmNameDevice::Load() { Text1.SetText(DeviceNames.at(CurrentDevice())); }

void FrmNameDevice::Confirm()
{
    SetMousePointer(this, vbHourglass);
    std::string name = Text1.Text();
    // Padding ensures SendName can read 16 characters; a 5-letter name gets 11 blanks.
    if (name.size() < DeviceNameLength) name.append(DeviceNameLength - name.size(), ' ');

    std::string& shown = DeviceNames.at(CurrentDevice());
    const std::string old = shown;
    shown = name;
    // The name is stored before sending. A failed send restores the old name and leaves the window
    // open.
    const bool sent = SendName(name);
    SetMousePointer(this, vbDefault);
    if (!sent) {
        shown = old;
        return;
    }
    done(Accepted);
}

// The first 16 characters, one byte request each; false at the first that fails.
bool FrmNameDevice::SendName(const std::string& name)
{
    const int16_t unit = CurrentDevice();
    const uint8_t device = CommandDeviceByte(CmdWriteByte, unit, CurrentSlot);
    for (int i = 0; i < DeviceNameLength; ++i) {
        // Each character goes to its own address counted up from SysUnitNameAddress. A failure
        // partway leaves the earlier characters already sent.
        const auto address = static_cast<uint16_t>(SysUnitNameAddress + i);
        if (SendCommand(device, CmdWriteByte, WriteByteParams(address, static_cast<uint8_t>(name[i]))) != 0)
            return false;
    }
    return true;
}
