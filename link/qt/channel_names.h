// Sends the six output names to the unit and shows every channel name in the
// control window of the current slot: the tabs Label8(2..7), the view-mode
// options Option2(3p + 1, 3p + 2) and the overlay boxes Check4..Check8.
#pragma once

// For ch = 2..7: centres ChannelNames(ch) (SetChannelName), sends it
// (CmdSetChannelName) and captions its tab; then captions the view-mode
// options and the overlay boxes. While SendSuspended every request reports
// success, so a refresh only updates the captions.
//
// A failed request stops the sending: the outputs before it keep their new,
// sent names; the failed output and those after it get back the names their
// image holds (what the unit has), and the option and overlay captions show
// the names as they then stand.
void SendChannelNames();
