/*
 * Takes one crossover filter's frequency and slope from the control window, stores them in the
 * current unit's record and image, and sends the filter's three bytes with CmdSetCrossover.
 * ChannelChangedHook is an empty function that other handlers call.
 */
#include "outputs/qt/crossover.h"

#include "app/flag_bracket.h"
#include "app/image.h"
#include "app/numtext.h"
#include "app/state.h"
#include "app/factory.h"
#include "link/commands.h"
#include "link/convert.h"
#include "link/qt/transaction.h"
#include "panel/qt/FrmCtrl.h"
#include "setters/frequency_code.h"
#include "setters/value_code.h"

#include <algorithm>
#include <optional>
#include <span>

void SendCrossoverFilter(int16_t k)
{
    FrmCtrl* window = CurrentPanel();
    if (window == nullptr || k < 0 || k >= XoverFilterCount)
        return;
    const int16_t unit = CurrentDevice();
    ParamBlock& block = DeviceImages[unit].ParamBlock;
    DeviceRecord& record = DeviceRecords[unit];
    const int at = XoverIdx[k];
    const bool comma = DecimalComma == 1;
    TextBox& box = window->Text8[k];
    ScrollBar& bar = window->HScroll1[k];

    std::optional<double> typed = NumberOfText(box.Text(), comma);
    // A text that is no number is replaced by the image's stored frequency, which is then parsed
    // in its place.
    if (!typed) {
        box.SetText(WholeText(GetWordBE(block, at + XoverFreqPos)));
        typed = NumberOfText(box.Text(), comma);
    }
    // Int comes first and the range hold second; example: a typed 5 is raised to FrequencyMin and
    // the box shows that value.
    const int hz = static_cast<int>(std::clamp(Int(*typed), double{FrequencyMin}, double{FrequencyMax}));
    box.SetText(WholeText(hz));
    box.Refresh();
    {
        // ScrollSync is held only for the bar's SetValue and is released when this block ends.
        FlagBracket sync(ScrollSync);
        bar.SetValue(hz);
    }
    record.XoverFreqHz[k] = hz;
    // The slope code comes from Combo2's list index through HeldCode, with XoverSlopeCodes - 1 as
    // the top.
    const int slope = HeldCode(window->Combo2[k].ListIndex(), XoverSlopeCodes - 1);
    record.XoverSlope[k] = slope;

    // Only AddressBuffer[2] and [3] are stored: the two bytes that the image's frequency word
    // holds.
    PutLongBE(record.XoverFreqHz[k]);
    block[at + XoverFreqPos] = AddressBuffer[2];
    block[at + XoverFreqPos + 1] = AddressBuffer[3];
    block[at + XoverSlopePos] = static_cast<uint8_t>(slope);
    // The send's result is ignored, so the record and the image keep the new values even if the
    // unit did not take them.
    SendCurrentUnitCommand(CmdSetCrossover,
                           CrossoverParams(static_cast<uint8_t>(k), std::span<const uint8_t, 3>(&block[at], 3)));
}

void ChannelChangedHook(int16_t) {}
