/*
 * Packs eight per-channel flags into one byte, flag n at bit n.
 */
#include "setters/channel_mask.h"

uint8_t MaskOfFlags(const std::array<double, 8>& flags)
{
    int mask = 0;
    for (int n = 0; n < 8; ++n)
        mask += static_cast<int>(flags[n]) << n;
    return static_cast<uint8_t>(mask);
}
