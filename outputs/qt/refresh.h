// The refresh of the current control window (ControlWindows(CurrentSlot)) from its unit's
// DeviceImage: every parameter control is set from the image with UpdatingControls True around
// each change, the records, side tables, link flags and captions follow, and the eight graphs
// are drawn once at the end. PollPaused is True while it runs. Callers hold SuspendSend True
// around the call (nothing reaches the unit) and set NoPlot to 1 before it; it leaves NoPlot 0.
#pragma once

void LoadControlsFromImage();

// The refresh as every caller runs it: NoPlot 1 and SuspendSend True around
// LoadControlsFromImage, so that nothing is sent and the graphs are painted once, at its end.
// SuspendSend is False afterwards.
void RefreshWindowQuietly();
