// The simulated-unit program's command line: good values land in the
// options, bad ones are refused with a message naming the option, and the
// parsed options preload a unit as the program would.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "link/commands.h"
#include "sim/sim_options.h"
#include "sim/sim_unit.h"
#include "support/lone_pipe.h"
#include "support/sim_request.h"
#include "support/temp_folder.h"

namespace {

using Args = std::vector<std::string>;

struct GoodCase {
    Args Line;
    SimOptions Expected;
};

SimOptions With(void (*edit)(SimOptions&))
{
    SimOptions options;
    edit(options);
    return options;
}

// 28 comma-separated values: `first` for band 0, band b = b - 14 + `offset`.
std::string RoomList(const std::string& first = "0", double offset = 0)
{
    // With offset 0 the int overload of std::to_string is used, so band 1 reads "-13". Any other
    // offset takes the double overload with six decimals, so offset 0.25 makes band 1 "-12.750000"
    // and band 27 "13.250000".
    std::string list = first;
    for (int b = 1; b < SimRoomBands; ++b)
        list += "," + (offset == 0 ? std::to_string(b - 14) : std::to_string(b - 14 + offset));
    return list;
}

// RoomValues holds the numbers that RoomList's text must parse to, built by the same formula, so a
// good case can compare the parsed Room with it directly.
std::array<double, SimRoomBands> RoomValues(double first, double offset = 0)
{
    std::array<double, SimRoomBands> room{};
    // Only band 0 takes `first`; bands 1..27 keep b - 14 + offset, the same as RoomList's text.
    room[0] = first;
    for (int b = 1; b < SimRoomBands; ++b)
        room[b] = b - 14 + offset;
    return room;
}

// The parse only needs to get the options to match: "--memories=0" gives the default, and repeated
// "--memory" entries are all kept in order, even a second memory 1. A name is split at its first
// colon only ("30:a:b" gives "a:b"), and its leading space is kept. Sixteen characters are
// accepted, "0x0A" is read as hex, and "064" is read as decimal 64.
const std::vector<GoodCase> GoodCases = {
    {{}, SimOptions{}},
    {{"--memories", "30"}, With([](SimOptions& o) { o.Memories = 30; })},
    {{"--memories=0"}, SimOptions{}},
    {{"--memory", "1:Escenario A", "--memory=30:a:b", "--memory", "1: x"},
     With([](SimOptions& o) { o.NamedMemories = {{1, "Escenario A"}, {30, "a:b"}, {1, " x"}}; })},
    {{"--memory", "12:0123456789ABCDEF"},
     With([](SimOptions& o) { o.NamedMemories = {{12, "0123456789ABCDEF"}}; })},
    {{"--key", "0,99,0x0A"}, With([](SimOptions& o) { o.UserKey = {{0, 99, 10}}; })},
    {{"--key-lock", "--panel-lock", "--pace"}, With([](SimOptions& o) {
         o.KeyLock = true;
         o.PanelLock = true;
         o.Pace = true;
     })},
    {{"--status", "124,0x7E,0,1,2,3,255,064"},
     With([](SimOptions& o) { o.Status = {{124, 126, 0, 1, 2, 3, 255, 64}}; })},
    {{"--reply-delay-ms", "10000"}, With([](SimOptions& o) { o.ReplyDelayMs = 10000; })},
    {{"--com", "32", "--link-folder", "/tmp/app"}, With([](SimOptions& o) {
         // "--com" comes before "--link-folder" on this line, so the "needs --link-folder" check
         // must look at the whole line, not only at the options already read.
         o.LinkFolder = "/tmp/app";
         o.ComNumber = 32;
     })},
    {{"--link-folder=/tmp/app"}, With([](SimOptions& o) { o.LinkFolder = "/tmp/app"; })},
    {{"--room", RoomList("-3.5")}, With([](SimOptions& o) { o.Room = RoomValues(-3.5); })},
    {{"--room=" + RoomList("40", 0.25)}, With([](SimOptions& o) { o.Room = RoomValues(40, 0.25); })},
    {{"--room", RoomList("-40")}, With([](SimOptions& o) { o.Room = RoomValues(-40); })},
    {{"--room-noise", "1.5", "--room-seed", "0x10"}, With([](SimOptions& o) {
         // The seed's hex text "0x10" is kept as 16.
         o.RoomNoiseDb = 1.5;
         o.RoomSeed = 16;
     })},
    {{"--room-noise=10", "--room-seed=2147483647"}, With([](SimOptions& o) {
         o.RoomNoiseDb = 10;
         o.RoomSeed = 2147483647;
     })},
    {{"--measure-polls", "1000", "--measure-ms=60000"}, With([](SimOptions& o) {
         o.MeasurePolls = 1000;
         o.MeasureMs = 60000;
     })},
    {{"--pace", "--help", "--bogus"}, With([](SimOptions& o) {
         // "--bogus" after "--help" does not fail the parse. Help is set and Pace is kept.
         o.Pace = true;
         o.Help = true;
     })},
};

// Options is compared as a whole with ==, so a field that a line does not name must still equal
// its default.
TEST(SimOptionsParse, GoodLinesGiveTheirOptions)
{
    for (const GoodCase& c : GoodCases) {
        const SimOptionsParse parsed = ParseSimOptions(c.Line);
        SCOPED_TRACE(testing::PrintToString(c.Line));
        EXPECT_TRUE(parsed.Ok()) << parsed.Error;
        EXPECT_TRUE(parsed.Options == c.Expected);
    }
}

// Message only has to be found inside Error. A short text such as "--memories" checks only that
// the option is named, while a longer one fixes the exact wording.
struct BadCase {
    Args Line;
    std::string Message;  // part of the error text
};

// The numbers refuse a sign, a leading space, trailing characters, empty text, a bare "0x" and a
// 20-digit overflow. Memory numbers run 1..30, names stop at 16 characters, and a tab or a
// non-ASCII byte is refused. "--memories --pace" gives "expected a count", not "missing value".
// Room values refuse a plus sign, an exponent, nan, inf and hex, and the range -40..40 is
// inclusive. Arguments are case-sensitive, and short flags are unknown.
const std::vector<BadCase> BadCases = {
    {{"--memories", "31"}, "--memories: expected a count 0..30, got '31'"},
    {{"--memories", "-1"}, "--memories"},
    {{"--memories", "+3"}, "--memories"},
    {{"--memories", " 3"}, "--memories"},
    {{"--memories", "3x"}, "--memories"},
    {{"--memories", ""}, "--memories"},
    {{"--memories", "0x"}, "--memories"},
    {{"--memories"}, "--memories: missing value"},
    {{"--memory", "0:A"}, "--memory"},
    {{"--memory", "31:A"}, "--memory"},
    {{"--memory", "5"}, "--memory"},
    {{"--memory", "5:"}, "--memory"},
    {{"--memory", ":A"}, "--memory"},
    {{"--memory", "5:0123456789ABCDEFG"}, "--memory"},
    {{"--memory", "5:Ca\xC3\xB1on"}, "--memory"},
    {{"--memory", "5:a\tb"}, "--memory"},
    {{"--key", "1,2"}, "--key: expected three numbers 0..99"},
    {{"--key", "1,2,3,4"}, "--key"},
    {{"--key", "1,,3"}, "--key"},
    {{"--key", "1,2,3,"}, "--key"},
    {{"--key", "1,2,100"}, "--key"},
    {{"--status", "1,2,3,4,5,6,7"}, "--status: expected eight bytes"},
    {{"--status", "1,2,3,4,5,6,7,256"}, "--status"},
    {{"--status", "0x100,2,3,4,5,6,7,8"}, "--status"},
    {{"--reply-delay-ms", "10001"}, "--reply-delay-ms"},
    {{"--reply-delay-ms", "99999999999999999999"}, "--reply-delay-ms"},
    {{"--link-folder", "d", "--com", "0"}, "--com: expected a port number 1..32"},
    {{"--link-folder", "d", "--com", "33"}, "--com"},
    {{"--com", "2"}, "--com: needs --link-folder"},
    {{"--link-folder", ""}, "--link-folder"},
    {{"--pace=1"}, "--pace: takes no value"},
    {{"--pace", "--pace"}, "--pace: given twice"},
    {{"--link-folder", "a", "--com", "2", "--com", "3"}, "--com: given twice"},
    {{"--memories", "--pace"}, "--memories: expected a count"},
    {{"--room", RoomList("0").substr(2)}, "--room: expected 28 dB values -40..40"},
    {{"--room", RoomList("0") + ",1"}, "--room"},
    {{"--room", RoomList("40.5")}, "--room"},
    {{"--room", RoomList("-40.01")}, "--room"},
    {{"--room", RoomList("+1")}, "--room"},
    {{"--room", RoomList("1e1")}, "--room"},
    {{"--room", RoomList("nan")}, "--room"},
    {{"--room", RoomList("inf")}, "--room"},
    {{"--room", RoomList(" 1")}, "--room"},
    {{"--room", RoomList("")}, "--room"},
    {{"--room", RoomList("0x1")}, "--room"},
    {{"--room-noise", "10.5"}, "--room-noise: expected dB 0..10"},
    {{"--room-noise", "-1"}, "--room-noise"},
    {{"--room-seed", "3"}, "--room-seed: needs --room-noise"},
    {{"--room-noise", "1", "--room-seed", "-1"}, "--room-seed: expected a seed"},
    {{"--room-noise", "1", "--room-seed", "1.5"}, "--room-seed"},
    {{"--measure-polls", "1001"}, "--measure-polls: expected a count 0..1000"},
    {{"--measure-ms", "60001"}, "--measure-ms: expected milliseconds 0..60000"},
    {{"--room", RoomList(), "--room", RoomList()}, "--room: given twice"},
    {{"--room-file", "/nonexistent/room.txt"}, "--room-file: cannot read '/nonexistent/room.txt'"},
    {{"COM1"}, "unknown argument 'COM1'"},
    {{"--Pace"}, "unknown argument"},
    {{"-p"}, "unknown argument"},
};

// Every line here must fail, and its error text must contain the case's Message.
TEST(SimOptionsParse, BadLinesAreRefusedNamingTheOption)
{
    for (const BadCase& c : BadCases) {
        const SimOptionsParse parsed = ParseSimOptions(c.Line);
        SCOPED_TRACE(testing::PrintToString(c.Line));
        EXPECT_FALSE(parsed.Ok());
        EXPECT_NE(parsed.Error.find(c.Message), std::string::npos) << parsed.Error;
    }
}

// "--key " and "--room " end in a space, so "--key-lock" or "--room-file" cannot satisfy them
// alone.
TEST(SimOptionsParse, UsageNamesEveryOption)
{
    const std::string usage = SimUsage();
    for (const char* option : {"--link-folder", "--com", "--memories", "--memory", "--key ",
                               "--key-lock", "--panel-lock", "--status", "--pace",
                               "--reply-delay-ms", "--room ", "--room-file", "--room-noise",
                               "--room-seed", "--measure-polls", "--measure-ms", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

// Someone trying the key windows must know what to type without reading the source.
TEST(SimOptionsParse, UsageStatesTheDefaults)
{
    const std::string usage = SimUsage();
    // The expected text is built from SimDefaultUserKey itself, so the usage must follow that
    // constant.
    const std::string key = std::to_string(SimDefaultUserKey[0]) + "," + std::to_string(SimDefaultUserKey[1])
                            + "," + std::to_string(SimDefaultUserKey[2]);
    for (const std::string& text : {"user key is " + key, "(default " + key + ")",
                                    std::string("all 30 memories are\nempty"),
                                    std::string("neither lock is set"),
                                    std::string("(default 0,0,0,0,0,0,0,0)")})
        EXPECT_NE(usage.find(text), std::string::npos) << text;
}

// Someone linking in the program must know that the unit copies too, and what.
TEST(SimOptionsParse, UsageTellsWhatALinkCopies)
{
    const std::string usage = SimUsage();
    for (const char* text : {"In A onto In B", "Out1, Out3, Out5 onto Out2, Out4, Out6",
                             "unlinking, the same byte again and \"Link ALL limiters\" copy nothing"})
        EXPECT_NE(usage.find(text), std::string::npos) << text;
}

// Someone pointing the simulator at a folder must know what it makes there and what it keeps.
TEST(SimOptionsParse, UsageTellsWhatTheLinkFolderGets)
{
    const std::string usage = SimUsage();
    for (const char* text : {"making DIR if it is missing", "only a link that a killed run left is replaced",
                             "any other\n                       entry is kept"})
        EXPECT_NE(usage.find(text), std::string::npos) << text;
    // The usage must not claim that any existing link is replaced, only one that a killed run
    // left.
    EXPECT_EQ(usage.find("an existing link is replaced"), std::string::npos);
}

TEST(SimOptionsParse, RoomFileGivesItsValues)
{
    TempFolder folder;
    // An empty path means the temporary folder could not be made; every file below needs it.
    ASSERT_FALSE(folder.Path().empty());
    // write makes the file and hands back its path, so each ParseSimOptions call can take the
    // result directly.
    const auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(folder.File(name), std::ios::binary) << text;
        return folder.File(name);
    };
    std::string mixed = "-3.5\n";
    // The separators vary, and b % 7 is tested first. So b = 7 writes "-7,\r\n", b = 8 writes
    // "-6\t " and b = 9 writes "-5, ". Commas, spaces, tabs, CR and LF must all separate values,
    // and the file ends with "13, ".
    for (int b = 1; b < SimRoomBands; ++b)
        mixed += std::to_string(b - 14) + (b % 7 == 0 ? ",\r\n" : b % 2 ? ", " : "\t ");
    const SimOptionsParse parsed = ParseSimOptions({"--room-file", write("mixed.txt", mixed)});
    ASSERT_TRUE(parsed.Ok()) << parsed.Error;
    EXPECT_EQ(parsed.Options.Room, RoomValues(-3.5));

    // The files are refused for too few values, 29 values, a word, 41 dB and no text. huge.txt has
    // good values, but padding of SimOptionMaxRoomFileBytes spaces pushes it past that size.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"short.txt", RoomList().substr(2)},
        {"long.txt", RoomList() + " 0"},
        {"word.txt", RoomList() + " x"},
        {"range.txt", RoomList("41")},
        {"empty.txt", ""},
        {"huge.txt", RoomList() + std::string(SimOptionMaxRoomFileBytes, ' ')},
    };
    for (const auto& [name, text] : bad) {
        const std::string path = write(name, text);
        const SimOptionsParse refused = ParseSimOptions({"--room-file", path});
        EXPECT_FALSE(refused.Ok()) << name;
        EXPECT_NE(refused.Error.find("--room-file"), std::string::npos) << refused.Error;
    }
    const SimOptionsParse both =
        ParseSimOptions({"--room", RoomList(), "--room-file", write("good.txt", RoomList())});
    // Giving both room sources is refused with its own message even when both are good.
    EXPECT_NE(both.Error.find("--room-file: not together with --room"), std::string::npos)
        << both.Error;
}

// A room file that is no file: a pipe refuses at once instead of holding the start-up until
// something writes into it, and a folder the same.
TEST(SimOptionsParse, ARoomFileThatIsNoFileIsRefusedAtOnce)
{
    TempFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    const std::string pipe = folder.File("room.pipe");
    ASSERT_TRUE(MakePipe(pipe));
    // Both result slots exist before the lambdas run, so each lambda can write its own entry.
    // returned[i] false would mean that call stayed held.
    std::vector<SimOptionsParse> parsed(2);
    const std::vector<bool> returned = ReturnBesideLonePipes({
        {pipe, [&] { parsed[0] = ParseSimOptions({"--room-file", pipe}); }},
        {pipe, [&] { parsed[1] = ParseSimOptions({"--room-file", folder.Path()}); }},
    });
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        SCOPED_TRACE(i == 0 ? "pipe" : "folder");
        EXPECT_TRUE(returned[i]) << "held by the pipe";
        EXPECT_FALSE(parsed[i].Ok());
        EXPECT_NE(parsed[i].Error.find("--room-file: cannot read"), std::string::npos) << parsed[i].Error;
    }
}

// What the connect read sees of the unit's memories: name and number byte.
std::string MemoryName(SimUnit& unit, int k)
{
    // The 16-byte name comes back as two 8-byte reads at the name offset and at 8 past it. The
    // data of each reply sits in bytes 4..11.
    std::string name;
    for (int part = 0; part < 2; ++part) {
        const int address = SimMemoryAddress(k) + MemoryNameIdx + 8 * part;
        const SimFrame reply = SimFullReply(unit, SimRequest(CmdReadBytes8, SimAddressed(address)));
        name.append(reply.begin() + 4, reply.begin() + 12);
    }
    return name;
}

int MemoryNumber(SimUnit& unit, int k)
{
    const int address = SimMemoryAddress(k) + MemoryNumberIdx;
    // Byte 8 of a single-byte read reply holds the byte read.
    return SimFullReply(unit, SimRequest(CmdReadByte, SimAddressed(address)))[8];
}

TEST(SimOptionsApply, PreloadsReachTheUnitsReplies)
{
    const SimOptionsParse parsed = ParseSimOptions(
        {"--memories", "3", "--memory", "2:Escenario", "--memory", "5:Sala", "--key", "7,8,99",
         "--key-lock", "--panel-lock", "--status", "124,126,0,1,2,3,255,64", "--reply-delay-ms", "250"});
    ASSERT_TRUE(parsed.Ok()) << parsed.Error;
    SimUnit unit;
    ApplySimOptions(parsed.Options, unit);

    // "--memories 3" fills memories 1..3 with names padded to 16 with spaces. "--memory 2" renames
    // the second, and "--memory 5" adds the fifth beyond the count. k is zero-based while option
    // numbers are one-based.
    EXPECT_EQ(MemoryName(unit, 0), "Memoria 01      ");
    EXPECT_EQ(MemoryName(unit, 1), "Escenario       ");
    EXPECT_EQ(MemoryName(unit, 2), "Memoria 03      ");
    EXPECT_EQ(MemoryName(unit, 4), "Sala            ");
    for (int k : {0, 1, 2, 4})
        EXPECT_EQ(MemoryNumber(unit, k), k) << "memory " << k;
    // Index 3 (memory 4) stays empty because only memories 1..3 and 5 were loaded.
    for (int k : {3, 5, 29})
        EXPECT_EQ(MemoryNumber(unit, k), SimEmptyMemoryNumber) << "memory " << k;

    const SimFrame key = SimFullReply(unit, SimRequest(CmdUserKey));
    EXPECT_EQ((std::array<int, 3>{key[9], key[10], key[11]}), (std::array<int, 3>{7, 8, 99}));
    EXPECT_EQ(SimFullReply(unit, SimRequest(CmdKeyLock))[11], 1);
    EXPECT_EQ(SimFullReply(unit, SimRequest(CmdReadByte, SimAddressed(SysPanelLock)))[8], 1);

    // Handle is called directly instead of SimFullReply so the reply's Delay can be checked as
    // well as its bytes.
    const auto status = unit.Handle(SimRequest(CmdReadStatus));
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(std::vector<uint8_t>(status->Bytes.begin() + 4, status->Bytes.begin() + 12),
              (std::vector<uint8_t>{124, 126, 0, 1, 2, 3, 255, 64}));
    EXPECT_EQ(status->Delay, std::chrono::milliseconds(250));
}

TEST(SimOptionsApply, RoomNoiseAndMeasurementReachTheAnalyser)
{
    const SimOptionsParse parsed = ParseSimOptions(
        {"--room", RoomList("2"), "--room-noise", "0.5", "--room-seed", "9", "--measure-polls", "2",
         "--measure-ms", "1500"});
    ASSERT_TRUE(parsed.Ok()) << parsed.Error;
    SimUnit unit;
    ApplySimOptions(parsed.Options, unit);

    const SimUnitState state = unit.State();
    // Room compares curve, noise dB and seed together.
    EXPECT_EQ(state.Room, (SimRoom{RoomValues(2), 0.5, 9}));
    EXPECT_EQ(state.MeasurementBusyPolls, 2);
    EXPECT_EQ(state.MeasurementBusyTime, std::chrono::milliseconds(1500));

    // Without noise the first band group reads the room exactly.
    SimUnit exact;
    ApplySimOptions(ParseSimOptions({"--room", RoomList("2")}).Options, exact);
    exact.Handle(SimRequest(CmdSetAnalyserMode, AnalyserModeParams(AnalyserModeChange::On)));
    const std::array<uint8_t, 4> pink = {1, 46, 0, 0};  // pink noise at 0 dBu
    exact.Handle(SimRequest(CmdSetGenerator, GeneratorParams(pink)));
    const SimFrame reply = SimFullReply(exact, SimRequest(CmdReadAnalyserBands, AnalyserBandsParams(0)));
    // Band b's raw value is bytes 4 + 2b (high) and 5 + 2b (low) of the first group's reply. With
    // a 0 dBu generator and no EQ, it is the power raw of the room value alone.
    for (int b = 0; b < 4; ++b)
        EXPECT_EQ(256 * reply[4 + 2 * b] + reply[5 + 2 * b], SimPowerRaw(RoomValues(2)[b]))
            << "band " << b;
}

TEST(SimOptionsApply, EmptyLineLeavesAFactoryUnit)
{
    // Both units are built with the same argument, so only ApplySimOptions could make them differ.
    SimUnit unit({1, 2, 3});
    ApplySimOptions(ParseSimOptions({}).Options, unit);
    const SimUnit fresh({1, 2, 3});
    EXPECT_EQ(unit.State().Memory, fresh.State().Memory);
    EXPECT_EQ(unit.State().Status, fresh.State().Status);
    EXPECT_EQ(unit.State().Room, SimRoom{});
    EXPECT_EQ(unit.State().MeasurementBusyPolls, 0);
    const auto reply = unit.Handle(SimRequest(CmdProbe));
    ASSERT_TRUE(reply.has_value());
    // With no "--reply-delay-ms", replies carry no delay.
    EXPECT_EQ(reply->Delay, std::chrono::microseconds(0));
}

TEST(SimOptionsApply, PreloadedNamesAreTwoDigitNumbered)
{
    // Numbers are zero-padded to two digits, so 9 gives "09" and 30 stays "30".
    EXPECT_EQ(SimPreloadedMemoryName(1), "Memoria 01");
    EXPECT_EQ(SimPreloadedMemoryName(9), "Memoria 09");
    EXPECT_EQ(SimPreloadedMemoryName(30), "Memoria 30");
}

}  // namespace
