// The 13-byte frame of the serial link. A request is
//   0xF0 0x13 device command P1..P8 0xF7
// and the unit's reply comes back in the same 13 bytes, its data in bytes
// 4..11. The shared RequestBuffer and ReplyBuffer (app/state.h) hold frames of
// this shape.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "app/state.h"

using DeviceFrame = std::array<uint8_t, 13>;
using DeviceReply = DeviceFrame;

// The eight data bytes P1..P8; index 0 is P1.
using CommandParams = std::array<uint8_t, 8>;

// Byte positions within a frame.
constexpr int FrameStart = 0;
constexpr int FrameId = 1;
constexpr int FrameDevice = 2;
constexpr int FrameCommand = 3;
constexpr int FrameParams = 4;  // P1; P8 is at 11
constexpr int FrameEnd = 12;

constexpr uint8_t FrameStartByte = 0xF0;
constexpr uint8_t FrameIdByte = 0x13;
constexpr uint8_t FrameEndByte = 0xF7;

// The request for the unit with this device byte.
DeviceFrame BuildFrame(uint8_t device, uint8_t command, const CommandParams& params);

// The probe's frame: its eight bytes fill frame bytes 2..9 (device, command,
// P1..P6); P7 and P8 are 0.
DeviceFrame BuildProbeFrame(const std::array<uint8_t, 8>& bytes);

// A probe is answered when reply byte 4 is 0x13.
constexpr int ProbeAnswerByte = 4;
constexpr uint8_t ProbeAnswerValue = 0x13;
bool IsProbeAnswer(const DeviceReply& reply);

// Where the data of a read lies in the reply.
constexpr int ReplyReadByte = 8;          // CmdReadByte
constexpr int ReplyReadBytes8 = 4;        // CmdReadBytes8, CmdReadPresetBytes8: 4..11
constexpr int ReplyReadBytes4 = 6;        // CmdReadBytes4: 6..9
constexpr int ReplyStatus = 4;            // CmdReadStatus: channels 0..7 in 4..11
constexpr int ReplyKeyLock = 11;          // CmdKeyLock read
constexpr int ReplyUserKey = 9;           // CmdUserKey read: 9..11
constexpr int ReplyMicLevel = 4;          // CmdReadMicLevel: 16-bit in 4..5
constexpr int ReplyAnalyserBands = 4;     // CmdReadAnalyserBands: four 16-bit in 4..11
constexpr int ReplyMeasurementBusy = 11;  // CmdPollMeasurement

// A 16-bit reply value, high byte at `at`; `at` is held to 4..10 so the pair
// stays within the data bytes.
uint16_t ReplyWord(const DeviceReply& reply, int at);

// The data of a reply, named by the request it answers.
uint8_t ReadByteReply(const DeviceReply& reply);                         // CmdReadByte
std::span<const uint8_t, 8> ReadBytes8Reply(const DeviceReply& reply);   // CmdReadBytes8, CmdReadPresetBytes8
std::span<const uint8_t, 4> ReadBytes4Reply(const DeviceReply& reply);   // CmdReadBytes4
uint8_t KeyLockReply(const DeviceReply& reply);                          // CmdKeyLock read
std::span<const uint8_t, 3> UserKeyReply(const DeviceReply& reply);      // CmdUserKey read
