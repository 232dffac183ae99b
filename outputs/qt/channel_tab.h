// The page of the control window in front: a channel strip (tab 0..7) or "Global" (8).
#pragma once

#include <cstdint>

// Every other tab label turns light grey with the unselected tab picture; when `tab` differs
// from CurrentTab its label turns white, it gets the selected picture and its page comes to the
// front. CurrentTab := tab. Works on the window of CurrentSlot; sends nothing.
void SelectChannelTab(int16_t tab);
