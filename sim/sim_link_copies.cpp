/*
 * Applies the two link bytes to the working block, copying a pair's leading channel onto its
 * partner only when that pair becomes linked, then storing the new byte.
 */
#include "sim/sim_link_copies.h"

#include "app/factory.h"
#include "outputs/link_copy_fields.h"

namespace {

constexpr int OutputPairs = 3;

}  // namespace

void SimApplyInputLink(SimBlock block, uint8_t linkByte)
{
    if (linkByte == 1 && block[InputLinkIdx] != 1)
        CopyInputFieldsAToB(block);
    block[InputLinkIdx] = linkByte;
}

void SimApplyOutputLinks(SimBlock block, uint8_t linkBits)
{
    // The old bits decide which pairs are newly linked.
    const uint8_t before = block[OutputLinkBitsIdx];
    for (int pair = 0; pair < OutputPairs; ++pair)
        if (MaskBit(linkBits, pair) && !MaskBit(before, pair))
            CopyOutputFields(block, 2 * pair, 2 * pair + 1);
    block[OutputLinkBitsIdx] = linkBits;
}
