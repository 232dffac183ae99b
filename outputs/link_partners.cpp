/*
 * Reads the link flags in app state to tell whether a channel's edits pass to its partner.
 */
#include "outputs/link_partners.h"

#include "app/state.h"

bool InputsLinked(int16_t unit) { return InputLinked.at(unit) == 1; }

// Example: channels 4 and 5 read OutputLinked[1]; only indexes 0..2 are reachable.
bool OutputPairLinked(int ch) { return ch >= 2 && ch <= 7 && OutputLinked[(ch - 2) / 2] == 1; }

bool ChannelLinked(int16_t unit, int ch) { return ch < 2 ? InputsLinked(unit) : OutputPairLinked(ch); }
