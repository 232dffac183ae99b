/*
 * Reads the unit's status on each tick of Timer1 and paints the LED meters. StatusPollTick sends
 * the request and decodes ReplyBuffer byte 4 + ch of each of the 8 channels into MeterBarLevel and
 * ClipFlags. MeterMode chooses level or reduction decoding for each channel, and bit 0 lights LED
 * 6. A second pass paints LEDs 0..5 from the stored values through PaintLevelMeter or
 * PaintReductionMeter. The painters act only on whole bar values 0..6 and only on the window
 * CurrentPanel returns.
 */
#include "panel/qt/status_poll.h"

#include "panel/meter_state.h"
#include "panel/qt/FrmCtrl.h"

#include "app/state.h"
#include "app/tables.h"
#include "link/commands.h"
#include "link/qt/transaction.h"

#include <array>

namespace {

// The six painted LEDs (0 bottom .. 5 clip or top of the bar) of channel ch.
void PaintLeds(int16_t ch, const std::array<uint32_t, 6>& colours)
{
    // Without a panel nothing is painted, but the decoded levels stay stored.
    FrmCtrl* window = CurrentPanel();
    if (window == nullptr)
        return;
    for (int k = 0; k < 6; ++k)
        window->Shape1[7 * ch + k].SetBackColor(colours[k]);
}

// The bar value of ch as a row of the painters' tables, or -1 for any other value.
int BarRow(int16_t ch)
{
    const double v = MeterBarLevel.at(ChannelUnitIndex(ch, CurrentDevice()));
    // Only exact values 0..6 give a row; any other value gives -1, and the painter leaves the LEDs
    // as they were.
    for (int row = 0; row <= 6; ++row)
        if (v == row)
            return row;
    return -1;
}

void DecodeLevel(int16_t ch, uint8_t status, int16_t unit)
{
    const int at = ChannelUnitIndex(ch, unit);
    // Bit 1 is the clip flag. Bits 2..6 (0x7C) form the bar pattern looked up in MeterLevelMask.
    ClipFlags[at] = (status & 0x02) ? True : False;
    const int32_t bar = status & 0x7C;
    // The first matching mask wins; if none matches, MeterBarLevel keeps its former value.
    for (int k = 0; k <= 6; ++k) {
        if (MeterLevelMask[k] == bar) {
            MeterBarLevel[at] = k;
            break;
        }
    }
    if (DeviceRecords[unit].MuteFlag[ch] == 1)
        MeterBarLevel[at] = 0;
}

void DecodeReduction(int16_t ch, uint8_t status, int16_t unit)
{
    const int at = ChannelUnitIndex(ch, unit);
    for (int k = 0; k <= 5; ++k) {
        // Offline makes the first pass set 5 and stop, which on the reduction meter lights LED 5
        // alone.
        if (Offline == True) {
            MeterBarLevel[at] = 5;
            break;
        }
        // This compares bits 1..6 (0x7E), so bit 1 counts here too. k stops at 5, so no status
        // decodes to 6.
        if (MeterReductionMask[k] == (status & 0x7E)) {
            MeterBarLevel[at] = k;
            break;
        }
    }
    if (DeviceRecords[unit].MuteFlag[ch] == 1)
        MeterBarLevel[at] = 6;
}

} // namespace

void StatusPollTick(FrmCtrl& window)
{
    // With LinkOk False the request is skipped, but the interval is still set below.
    if (LinkOk != False) {
        if (PollPaused == True || SlotTable.at(CurrentSlot).InUse == False)
            return;
        const int16_t unit = CurrentDevice();
        // A failed request returns before the interval line, so Timer1 keeps its present interval.
        if (SendCommand(static_cast<uint8_t>(unit), CmdReadStatus, 0, 0, 0, 0, 0, 0, 0, 0) != 0)
            return;
        if (Offline == True)
            for (int i = 4; i <= 11; ++i)
                ReplyBuffer[i] = 0;
        FrmCtrl* panel = CurrentPanel();
        for (int16_t ch = 0; ch < 8; ++ch) {
            const uint8_t status = ReplyBuffer[4 + ch];
            if (MeterMode[ChannelUnitIndex(ch, unit)] == 0)
                DecodeLevel(ch, status, unit);
            else
                DecodeReduction(ch, status, unit);
            if (panel != nullptr)
                panel->Shape1[7 * ch + 6].SetBackColor((status & 0x01) ? LedYellow : LedOff);
        }
        // Painting waits until all 8 channels are decoded.
        for (int16_t ch = 0; ch < 8; ++ch) {
            if (MeterMode[ChannelUnitIndex(ch, unit)] == 1)
                PaintReductionMeter(ch);
            else
                PaintLevelMeter(ch);
        }
    }
    window.Timer1.SetInterval(CurrentTab == 8 ? 100 : 1000);
}

void PaintLevelMeter(int16_t ch)
{
    const int v = BarRow(ch);
    if (v < 0)
        return;
    const bool clip = ClipFlags.at(ChannelUnitIndex(ch, CurrentDevice())) == True;
    std::array<uint32_t, 6> colours{};
    // For example, v = 3 lights LEDs 0..2 green. v = 5 lights LEDs 0..3 green and LED 4 orange.
    // LED 5 turns red only at v = 6 or on clip.
    for (int k = 0; k <= 3; ++k)
        colours[k] = v > k ? LedGreen : LedOff;
    colours[4] = v >= 5 ? LedOrange : LedOff;
    colours[5] = v == 6 ? LedRed : (clip ? LedRed : LedOff);
    PaintLeds(ch, colours);
}

void PaintReductionMeter(int16_t ch)
{
    const int v = BarRow(ch);
    if (v < 0)
        return;
    // The bar grows down from LED 5: v = 6 - lit LEDs.
    const std::array<uint32_t, 6> lit = {LedGreen, LedGreen, LedGreen, LedGreen, LedOrange, LedRed};
    std::array<uint32_t, 6> colours{};
    for (int k = 0; k < 6; ++k)
        colours[k] = k >= v ? lit[k] : LedOff;
    PaintLeds(ch, colours);
}
