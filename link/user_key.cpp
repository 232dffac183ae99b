/*
 * Compares three entered key numbers with the stored key, each stored number rounded through CInt,
 * and stops at the first mismatch.
 */
#include "link/user_key.h"

#include "app/numtext.h"

bool MatchesKey(const std::array<int32_t, 3>& entry, const std::array<double, 3>& key)
{
    for (std::size_t i = 0; i < entry.size(); ++i)
        if (entry[i] != CInt(key[i])) return false;
    return true;
}
