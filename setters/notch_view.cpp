/*
 * Holds which input the notch view reads next, and writes a notch's frequency and insert state
 * from the image block.
 */
#include "setters/notch_view.h"

int16_t NotchViewNextInputA = 0;

std::string NotchFrequencyText(const ParamBlock& block, int input, int notch)
{
    const int at = NotchTableAt(input) + NotchEntrySize * notch;
    return std::to_string(GetWordBE(block, at)) + " Hz";
}

std::string NotchInsertText(const ParamBlock& block, int input, int notch)
{
    return NotchInserted(block, input, notch) ? "ON" : "OFF";
}
