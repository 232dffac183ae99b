// The refresh of the current control window (ControlWindows(CurrentSlot)) from its unit's
// DeviceImage: every parameter control is set from the image with UpdatingControls True around
// each change, the records, side tables, link flags and captions follow, and the eight graphs
// are drawn once at the end. PollPaused is True while it runs. Callers hold SuspendSend True
// around the call (nothing reaches the unit) and set NoPlot to 1 before it; it leaves NoPlot 0.
#pragma once

void LoadControlsFromImage();
