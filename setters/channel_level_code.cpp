#include "setters/channel_level_code.h"

#include "app/numtext.h"

// Floored to a whole 0.1 dB step, then taken from 0 dB in tenths: code / 10 - 12 itself would
// show 0.1 dB as "0.0999999999999996".
std::string ChannelLevelText(int code, bool decimalComma)
{
    return DoubleText((Int(code / 10.0 * 10) - 120) / 10, decimalComma);
}
