// Requests as the unit sees them, spelt out byte by byte for comparison with a simulated unit's
// log, and what a test compares of the shared tables.
#pragma once

#include "app/image.h"
#include "app/state.h"
#include "link/frame.h"
#include "sim/sim_unit.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <span>
#include <sstream>
#include <tuple>
#include <vector>

// 0xF0 0x13 device command P1..P8 0xF7, the data bytes not given 0.
inline DeviceFrame RequestFrame(uint8_t command, std::initializer_list<uint8_t> params = {},
                                uint8_t device = 0)
{
    DeviceFrame frame{0xF0, 0x13, device, command, 0, 0, 0, 0, 0, 0, 0, 0, 0xF7};
    int i = 4;
    for (const uint8_t p : params)
        frame[i++] = p;
    return frame;
}

inline uint8_t High(int address) { return static_cast<uint8_t>(address >> 8); }
inline uint8_t Low(int address) { return static_cast<uint8_t>(address & 0xFF); }

// Eight-byte read (0x16) and one-byte read (0x10) at an address.
inline DeviceFrame Read8Frame(int address, uint8_t device = 0)
{
    return RequestFrame(0x16, {High(address), Low(address), 8}, device);
}
inline DeviceFrame ReadByteFrame(int address, uint8_t device = 0)
{
    return RequestFrame(0x10, {High(address), Low(address)}, device);
}

// The requests in a unit's log, probes (command 0) left out when asked.
inline std::vector<DeviceFrame> LoggedRequests(const SimUnit& unit, bool withProbes = false)
{
    std::vector<DeviceFrame> frames;
    for (const SimExchange& exchange : unit.Log())
        if (withProbes || exchange.Request[3] != 0x00)
            frames.push_back(exchange.Request);
    return frames;
}

// Every field of a record, for comparing two records whole.
inline auto RecordFields(const DeviceRecord& r)
{
    return std::tie(r.GeqGainDb, r.GeqFreqHz, r.GeqQ, r.PeqGainDb, r.PeqFreqHz, r.PeqBandwidth,
                    r.PeqBypass, r.ChannelGainDb, r.MuteFlag, r.PolarityFlag, r.DelayUnit,
                    r.XoverFreqHz, r.XoverSlope, r.KeyLocked, r.PanelLocked, r.MemoryStatus,
                    r.MemoryNames, r.CurrentMemoryName, r.UserKey, r.LimiterUnit, r.TempUnit,
                    r.Temperature, r.AfsSensitivity);
}

inline bool SameImage(const DeviceImage& a, const DeviceImage& b)
{
    return ImageBytes(a) == ImageBytes(b);
}

// Two byte blocks alike; on a difference, the first few differing indexes and their bytes.
inline ::testing::AssertionResult SameBytes(std::span<const uint8_t> actual, std::span<const uint8_t> expected)
{
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "sizes " << actual.size() << " and " << expected.size();
    std::ostringstream diff;
    int shown = 0;
    for (std::size_t i = 0; i < actual.size() && shown < 8; ++i)
        if (actual[i] != expected[i]) {
            diff << " [" << i << "] " << int(actual[i]) << " != " << int(expected[i]);
            ++shown;
        }
    if (shown == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "differ at" << diff.str();
}
