// The delay of a channel, the unit its delays are shown in and the ambient temperature, on the
// control window of CurrentSlot and its unit (CurrentDevice()).
//
// Each stores the record and image values and sends one request (SendTemperature two: it
// shows the delays again through SetDelayUnit). A failed request ends the setter there; what it
// had already written stays. While Offline or SuspendSend nothing is sent and every step runs,
// which the window refresh relies on.
#pragma once

#include <cstdint>

// Channel 0..7 (any other does nothing): the box Text2(ch) shows the delay of the up-downs
// (UpDown2 coarse, UpDown1 fine) in the record's DelayUnit, the three delay bytes go into the
// image and out with CmdSetDelay; after success DelaySamples takes coarse x 48 + fine.
void SendDelay(int16_t ch);

// choice 0 time, 1 distance: record DelayUnit and the image's SysDelayUnit take it and it goes
// to the unit's system address 18; after success the eight delay boxes show their delays again
// and the eight delay frames are captioned "Delay [m]" or "Delay [ms]". A choice that is no
// byte does nothing.
void SetDelayUnit(int16_t choice);

// HScrollTemp's value (degrees Celsius + 20) goes into the record, LabelTemp, the image's
// SysTemperature and out with CmdSetTemperature; after success SetDelayUnit(record DelayUnit)
// shows the delays at the new speed of sound.
void SendTemperature();

// choice 0 Celsius, 1 Fahrenheit: record TempUnit, LabelTemp, the image's SysTempUnit and the
// unit's system address 57. A choice that is no byte does nothing.
void SetTemperatureUnit(int16_t choice);
