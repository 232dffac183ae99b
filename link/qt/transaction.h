// The one road to the unit: SendCommand sends one 13-byte request through the serial component
// (SerialComponent in app/state.h) and leaves the reply in ReplyBuffer; ProbeDevice asks whether a
// unit answers on the port just opened. Both block the user-interface thread until the reply or
// the command's time-out and pump no events.
//
// One request at a time: one that arrives while another is still in progress (from the event
// loop of a message box shown meanwhile) is not sent, like a request made while Offline.
#pragma once

#include "link/frame.h"

#include <cstdint>
#include <functional>

// Returns 0 when the reply came, when nothing was sent (Offline, no port, SuspendSend) and when a
// failure was not reported; -1 when a failure was reported (the program is then offline).
int16_t SendCommand(uint8_t device, uint8_t command, uint8_t p1, uint8_t p2, uint8_t p3,
                    uint8_t p4, uint8_t p5, uint8_t p6, uint8_t p7, uint8_t p8);
int16_t SendCommand(uint8_t device, uint8_t command, const CommandParams& params);

// Whether the last SendCommand got its reply: false when it failed and when nothing was sent
// (Offline, no port, SuspendSend, another request in progress). Readers that must not take stale
// reply bytes for fresh ones ask it.
bool LastRequestAnswered();

// SendCommand to `unit`, with the device byte the command carries (CommandDeviceByte in
// link/commands.h: the unit, 0 for the probe and the closing request, the window slot for the DSP
// writes).
int16_t SendUnitCommand(int16_t unit, uint8_t command, const CommandParams& params);
// The same for the unit of the current window slot (CurrentDevice()): the road of every setter.
int16_t SendCurrentUnitCommand(uint8_t command, const CommandParams& params);

// Run after a reported failure has taken the program offline, before its message box shows:
// the control window installs the repaint of its connection item here (the link knows no window).
extern std::function<void()> LinkLostHook;

// The eight bytes fill frame bytes 2..9 (device, command, P1..P6). True (-1) when a unit answered
// with 0x13 in reply byte 4, else False (0).
int16_t ProbeDevice(uint8_t b2, uint8_t b3, uint8_t b4, uint8_t b5, uint8_t b6, uint8_t b7,
                    uint8_t b8, uint8_t b9);
