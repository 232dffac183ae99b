/*
 * Setters for channel delays, the units they are shown in and the temperature they depend on,
 * acting on the current window and unit. SendDelay packs the up-down values into the delay bytes
 * of ParamBlock and sends CmdSetDelay. SetDelayUnit and SetTemperatureUnit store one SysBlock byte
 * and send it with CmdWriteByte. SendTemperature sends the new temperature, then calls
 * SetDelayUnit with the unchanged unit so every delay box is redrawn at that temperature. In each,
 * the record and image are written before the send.
 */
#include "setters/qt/delay_setters.h"

#include "app/factory.h"
#include "app/image.h"
#include "app/numtext.h"
#include "app/state.h"
#include "link/commands.h"
#include "link/convert.h"
#include "link/qt/transaction.h"
#include "panel/qt/FrmCtrl.h"
#include "setters/delay_display.h"

#include <span>

namespace {

// A choice is stored as one byte, so only 0..255 passes.
bool IsByte(int16_t value) { return value >= 0 && value <= 255; }

// Reads the up-downs, not the image, so the box shows what the controls hold even if the send then
// fails.
void ShowDelay(FrmCtrl& window, const DeviceRecord& record, int ch)
{
    TextBox& box = window.Text2[ch];
    box.SetText(DelayText(window.UpDown2[ch].Value(), window.UpDown1[ch].Value(), record.DelayUnit,
                          record.Temperature, DecimalComma == 1));
    box.Refresh();
}

void ShowTemperature(FrmCtrl& window, const DeviceRecord& record)
{
    window.LabelTemp.SetCaption(TemperatureText(record.Temperature, record.TempUnit));
    window.LabelTemp.Refresh();
}

} // namespace

void SendDelay(int16_t ch)
{
    FrmCtrl* window = CurrentPanel();
    if (window == nullptr || ch < 0 || ch >= ChannelCount)
        return;
    const int16_t unit = CurrentDevice();
    DeviceImage& image = DeviceImages[unit];
    const int32_t coarse = window->UpDown2[ch].Value();
    const int32_t fine = window->UpDown1[ch].Value();
    // Shown before anything is stored or sent.
    ShowDelay(*window, DeviceRecords[unit], ch);

    // PutLongBE leaves coarse in AddressBuffer; its bytes 2 and 3 become the first two delay
    // bytes, and fine the third.
    PutLongBE(coarse);
    const int at = DelayIdx[ch];
    image.ParamBlock[at] = AddressBuffer[2];
    image.ParamBlock[at + 1] = AddressBuffer[3];
    image.ParamBlock[at + 2] = static_cast<uint8_t>(fine);
    // Views the bytes just written, so the request carries exactly the image's contents.
    const std::span<const uint8_t, DelayCodeSize> delay(&image.ParamBlock[at], DelayCodeSize);
    if (SendCurrentUnitCommand(CmdSetDelay, DelayParams(static_cast<uint8_t>(ch), delay)) != 0)
        return;
    // Updated only after success, at this channel's slot for the current unit.
    DelaySamples[ChannelUnitIndex(ch, unit)] = DelayInSamples(coarse, fine);
}

void SetDelayUnit(int16_t choice)
{
    FrmCtrl* window = CurrentPanel();
    if (window == nullptr || !IsByte(choice))
        return;
    const int16_t unit = CurrentDevice();
    DeviceRecord& record = DeviceRecords[unit];
    DeviceImage& image = DeviceImages[unit];
    record.DelayUnit = choice;
    image.SysBlock[SysDelayUnit] = static_cast<uint8_t>(choice);
    if (SendCurrentUnitCommand(CmdWriteByte, WriteByteParams(SysDelayUnit, image.SysBlock[SysDelayUnit]))
        != 0)
        return;
    // The delay frames sit at Frame3 indexes 2 and up, so channel k's frame is k + 2; all are
    // redrawn only after a successful write.
    for (int k = 0; k < ChannelCount; ++k) {
        ShowDelay(*window, record, k);
        window->Frame3[k + 2].SetCaption(DelayFrameCaption(record.DelayUnit));
    }
}

void SendTemperature()
{
    FrmCtrl* window = CurrentPanel();
    if (window == nullptr)
        return;
    const int16_t unit = CurrentDevice();
    DeviceRecord& record = DeviceRecords[unit];
    DeviceImage& image = DeviceImages[unit];
    const int32_t t = window->HScrollTemp.Value();
    // The record keeps the value as int16_t; the image below keeps only its low byte.
    record.Temperature = static_cast<int16_t>(t);
    ShowTemperature(*window, record);
    image.SysBlock[SysTemperature] = static_cast<uint8_t>(t);
    if (SendCurrentUnitCommand(CmdSetTemperature, TemperatureParams(image.SysBlock[SysTemperature])) != 0)
        return;
    // Writes the unchanged delay unit again so every delay box and frame is redrawn at the new
    // temperature; if that write fails, the boxes keep their old texts.
    SetDelayUnit(CInt(record.DelayUnit));
}

void SetTemperatureUnit(int16_t choice)
{
    FrmCtrl* window = CurrentPanel();
    if (window == nullptr || !IsByte(choice))
        return;
    const int16_t unit = CurrentDevice();
    DeviceRecord& record = DeviceRecords[unit];
    record.TempUnit = choice;
    ShowTemperature(*window, record);
    DeviceImages[unit].SysBlock[SysTempUnit] = static_cast<uint8_t>(choice);
    // The result is not checked, since nothing follows the send.
    SendCurrentUnitCommand(CmdWriteByte, WriteByteParams(SysTempUnit, static_cast<uint8_t>(choice)));
}
