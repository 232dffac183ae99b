// The refresh of the current control window (ControlWindows(CurrentSlot)) from its unit's
// DeviceImage: block by block the parameter controls are set from the image (most with
// UpdatingControls True, so their handlers stay idle) and the block's setters run, so that the
// texts, knobs, records, side tables and curves follow; then the channel names, the graphs' view
// state, the link flags and captions, and the eight graphs are repainted at the end. Each image
// byte is held to its control's range first; only the controls (and what follows them: texts,
// knobs, records, curves) show the held value, while the image comes out holding the bytes it
// was given, as the unit does, but for the generator's type, always pink noise. The record takes
// the image's delay unit before the temperature (and with it the delays) is shown.
//
// PollPaused is True while it runs and False on every exit. Callers hold SuspendSend True around
// the call (nothing reaches the unit; the two link requests of its own included); a caller that
// sets NoPlot to 1 has the graphs painted once, at the end, which leaves NoPlot 0. A link request
// that fails (possible only with sending not suspended) ends it there.
#pragma once

void LoadControlsFromImage();

// The refresh as every caller runs it: NoPlot 1 and SuspendSend True around
// LoadControlsFromImage, so that nothing is sent and the graphs are painted once, at its end.
// SuspendSend is False afterwards.
void RefreshWindowQuietly();
