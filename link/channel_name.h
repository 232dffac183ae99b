// Output channel names: six characters, centred, kept in the parameter image
// (NameIdx, app/factory.h) and in ChannelNames (app/state.h).
#pragma once

#include <cstdint>
#include <string>

// Centres `name` in place in six characters, the odd blank on the left
// ("Low" -> "  Low "); a name of six or more characters stays as it is. For
// an output (ch 2..7) the first six characters also go into the image of the
// current slot's unit.
void SetChannelName(std::string& name, int16_t ch);

// The six name bytes of output ch (2..7) in the current unit's image.
std::string ImageChannelName(int16_t ch);
