// Which element carries an edit to which partner, and which link flags count.
#include <gtest/gtest.h>

#include "app/state.h"
#include "outputs/link_partners.h"

namespace {

// Each partner function maps an index to the matching element of the paired channel and back.
// Bands move by 28, filters by 2 inside groups of four (1 to 3, 11 to 9), sections by 3 inside
// groups of six (2 to 5, 17 to 14), and channels swap within pairs such as 0 and 1 or 4 and 5.
TEST(LinkPartners, EveryElementHasItsPairPartner)
{
    struct Case {
        int (*partner)(int);
        int from;
        int to;
    };
    const Case cases[] = {
        {PartnerBand, 0, 28},     {PartnerBand, 27, 55},    {PartnerBand, 28, 0},     {PartnerBand, 55, 27},
        {PartnerFilter, 0, 2},    {PartnerFilter, 1, 3},    {PartnerFilter, 2, 0},    {PartnerFilter, 11, 9},
        {PartnerSection, 2, 5},   {PartnerSection, 3, 0},   {PartnerSection, 17, 14}, {PartnerSection, 6, 9},
        {PartnerChannel, 0, 1},   {PartnerChannel, 1, 0},   {PartnerChannel, 2, 3},   {PartnerChannel, 5, 4},
        {PartnerChannel, 7, 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.partner(c.from), c.to) << c.from;
}

// Flags of 2 and 255 do not link, only 1 does. OutputLinked[0] covers channels 2 and 3, and entry
// 3 is the all-limiters flag, which links no pair. ResetSharedTables runs at both ends so these
// flags reach no other test.
TEST(LinkPartners, OnlyAFlagOfExactlyOneLinks)
{
    ResetSharedTables();
    InputLinked[3] = 1;
    InputLinked[0] = 2;
    OutputLinked[0] = 1;
    OutputLinked[1] = 255;
    OutputLinked[3] = 1;  // all limiters: no pair
    EXPECT_TRUE(InputsLinked(3));
    EXPECT_FALSE(InputsLinked(0));
    EXPECT_TRUE(ChannelLinked(3, 1));
    EXPECT_FALSE(ChannelLinked(0, 0));
    EXPECT_TRUE(OutputPairLinked(2));
    EXPECT_TRUE(OutputPairLinked(3));
    EXPECT_FALSE(OutputPairLinked(4));
    EXPECT_FALSE(OutputPairLinked(7));
    EXPECT_FALSE(ChannelLinked(0, 6));
    EXPECT_FALSE(OutputPairLinked(1));
    ResetSharedTables();
}

} // namespace
