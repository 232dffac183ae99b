// The command line of the simulated-unit program: what to preload into the
// unit, how to pace its replies and where to publish its port. Parsing is
// strict: every value is checked against its range, and anything unexpected
// is an error with a message for the user.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/sim_room.h"

class SimUnit;

// Bounds of the values the options take.
constexpr int SimOptionFirstCom = 1;
constexpr int SimOptionLastCom = 32;
constexpr int SimOptionMaxKeyNumber = 99;
constexpr int SimOptionMaxReplyDelayMs = 10000;
constexpr double SimOptionRoomLeastDb = -40;
constexpr double SimOptionRoomMostDb = 40;
constexpr double SimOptionMaxRoomNoiseDb = 10;
constexpr int SimOptionMaxRoomSeed = 2147483647;
constexpr int SimOptionMaxMeasurePolls = 1000;
constexpr int SimOptionMaxMeasureMs = 60000;
// A room file is read up to this size; a longer one is refused.
constexpr std::size_t SimOptionMaxRoomFileBytes = 65536;

// One stored memory by its position as the store window lists it (1..30).
struct SimMemoryName {
    int Position = 1;
    std::string Name;  // 1..16 printable ASCII characters
    bool operator==(const SimMemoryName&) const = default;
};

struct SimOptions {
    int Memories = 0;                         // positions 1..Memories stored as "Memoria 01"..
    std::vector<SimMemoryName> NamedMemories; // stored after those, in the order given
    std::optional<std::array<uint8_t, 3>> UserKey;
    bool KeyLock = false;
    bool PanelLock = false;
    std::optional<std::array<uint8_t, 8>> Status;
    bool Pace = false;                        // hold replies back to 57600-baud wire time
    int ReplyDelayMs = 0;
    std::string LinkFolder;                   // empty: no COM link is made
    int ComNumber = 1;
    std::optional<std::array<double, SimRoomBands>> Room;  // --room or --room-file
    double RoomNoiseDb = 0;
    int RoomSeed = 1;
    int MeasurePolls = 0;                     // a started measurement is busy for these polls
    int MeasureMs = 0;                        // and for this long
    bool Help = false;                        // --help: nothing else is looked at
    bool operator==(const SimOptions&) const = default;
};

struct SimOptionsParse {
    SimOptions Options;
    std::string Error;  // empty when the command line was good
    bool Ok() const { return Error.empty(); }
};

// The arguments after the program name. Options take their value as the next
// argument or after '=' ("--com 3", "--com=3"). Whole numbers are decimal or
// 0x-prefixed hexadecimal; dB values are decimal and may have a fraction.
// --room-file is read here.
SimOptionsParse ParseSimOptions(const std::vector<std::string>& args);

// The text --help prints.
std::string SimUsage();

// The name --memories gives the memory at `position`: "Memoria 01", ...
std::string SimPreloadedMemoryName(int position);

// The preloads, the room, the measurement's busy time and the reply delay
// onto the unit (pacing and the COM link belong to the server and the
// program).
void ApplySimOptions(const SimOptions& options, SimUnit& unit);
