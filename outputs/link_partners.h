// Which channel, band, filter or section carries an edit over to its linked partner, and
// whether the link that makes them partners is on. A link counts only when its flag is exactly 1;
// "Link ALL limiters" (OutputLinked[3]) never makes a partner.
#pragma once

#include <cstdint>

// Inputs: In A <-> In B while InputLinked of the unit is 1.
bool InputsLinked(int16_t unit);
// Output channel 2..7: the pair Int((ch - 2) / 2) linked.
bool OutputPairLinked(int ch);
// Channel 0..7: the inputs' link for 0 and 1, the pair link for 2..7.
bool ChannelLinked(int16_t unit, int ch);

// The partner of channel 0..7: the other input, or the other output of the pair.
constexpr int PartnerChannel(int ch)
{
    if (ch < 2)
        return 1 - ch;
    return ch % 2 == 0 ? ch + 1 : ch - 1;
}
// Graphic-EQ band 0..55: the same band of the other input.
constexpr int PartnerBand(int band) { return band < 28 ? band + 28 : band - 28; }
// Crossover filter 0..11: the same filter of the other output of the pair.
constexpr int PartnerFilter(int filter) { return filter % 4 < 2 ? filter + 2 : filter - 2; }
// Parametric section 0..17: the same section of the other output of the pair.
constexpr int PartnerSection(int section) { return section % 6 < 3 ? section + 3 : section - 3; }
