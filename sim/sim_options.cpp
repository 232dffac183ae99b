/*
 * Turns the simulator's command-line arguments into a SimOptions value and then copies that value
 * onto a SimUnit. ParseSimOptions walks the arguments once and splits any '--opt=value' form. It
 * sorts each option into a flag, set through a pointer into the options, or a valued option,
 * handed to TakeValue, which parses and range-checks it with the number, list and room parsers.
 * Parsing stops at the first error. Rules that span several options are checked only after every
 * argument was taken. ApplySimOptions copies the parsed values onto a unit, and SimUsage and
 * SimPreloadedMemoryName supply the help text and the default memory names.
 */
#include "sim/sim_options.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <set>
#include <string_view>

#include "app/record_file.h"
#include "sim/sim_unit.h"

namespace {

// A whole argument as a number in [low, high]: decimal or 0x hexadecimal,
// no sign, no blanks, nothing after the digits.
std::optional<int> ParseNumber(std::string_view text, int low, int high)
{
    // Hex is taken only when digits follow the prefix. "0x" alone stays base 10, parses as 0 with
    // 'x' left over and is refused; "0x1F" becomes 31.
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    // from_chars accepts a leading '-' for integers, so signs are refused here explicitly. After a
    // 0x prefix this also refuses "0x-1".
    if (text.empty() || text.front() == '-' || text.front() == '+')
        return std::nullopt;
    int value = 0;
    // from_chars stops at the first non-digit and reports a value past int as an error, so a
    // trailing character and an out-of-int value are both refused.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The full-length check makes "12a" fail instead of reading 12; the range check is inclusive
    // at both ends.
    if (ec != std::errc{} || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

// Exactly N comma-separated numbers in [low, high].
template <std::size_t N>
std::optional<std::array<uint8_t, N>> ParseList(std::string_view text, int low, int high)
{
    std::array<uint8_t, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        // A comma must follow every number but the last, and the last must have none. For N = 3,
        // "1,2" fails at the third number, and "1,2,3,4" fails there too because a comma remains.
        const std::size_t comma = text.find(',');
        const bool last = i + 1 == N;
        if (last != (comma == std::string_view::npos))
            return std::nullopt;
        // substr(0, npos) takes the whole remainder for the last number; an empty piece, as in
        // "1,,3", fails in ParseNumber.
        const auto value = ParseNumber(text.substr(0, comma), low, high);
        if (!value)
            return std::nullopt;
        // The cast keeps the value because the callers pass a high of at most 255.
        values[i] = static_cast<uint8_t>(*value);
        if (!last)
            text.remove_prefix(comma + 1);
    }
    return values;
}

// A whole argument as a decimal number in [low, high], a fraction allowed.
std::optional<double> ParseDecimal(std::string_view text, double low, double high)
{
    // Empty text and a '+' sign are refused up front; a leading '-' passes, so negative dB values
    // parse.
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    double value = 0;
    // Fixed format reads plain decimals such as "-3.5" but no exponent, so "1e2" stops at 'e' and
    // fails the full-length check.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value,
                                           std::chars_format::fixed);
    // Written as !(inside) so that a NaN, which compares false with both bounds, is refused too.
    if (ec != std::errc{} || end != text.data() + text.size() || !(value >= low && value <= high))
        return std::nullopt;
    return value;
}

using RoomCurve = std::array<double, SimRoomBands>;

std::optional<double> ParseRoomDb(std::string_view text)
{
    // Each room value is a decimal dB within the declared room bounds, -40..40, fractions allowed.
    return ParseDecimal(text, SimOptionRoomLeastDb, SimOptionRoomMostDb);
}

// --room: exactly 28 comma-separated dB values.
std::optional<RoomCurve> ParseRoomList(std::string_view text)
{
    // Same comma rule as ParseList but with decimal values: exactly SimRoomBands pieces, the last
    // without a trailing comma.
    RoomCurve curve{};
    for (int b = 0; b < SimRoomBands; ++b) {
        const std::size_t comma = text.find(',');
        const bool last = b + 1 == SimRoomBands;
        if (last != (comma == std::string_view::npos))
            return std::nullopt;
        const auto value = ParseRoomDb(text.substr(0, comma));
        if (!value)
            return std::nullopt;
        curve[b] = *value;
        if (!last)
            text.remove_prefix(comma + 1);
    }
    return curve;
}

// A room file: 28 dB values separated by commas, blanks or line breaks
// (runs of them count as one).
std::optional<RoomCurve> ParseRoomText(std::string_view text)
{
    // Each token runs from a non-separator up to the next separator, so "1,, 2\n3" yields three
    // values and leading or trailing separators are ignored.
    constexpr std::string_view separators = ", \t\r\n";
    RoomCurve curve{};
    int count = 0;
    for (std::size_t at = text.find_first_not_of(separators); at != std::string_view::npos;
         at = text.find_first_not_of(separators, at)) {
        // find_first_of returns npos for the final token; min turns that into the text's end.
        const std::size_t end = std::min(text.find_first_of(separators, at), text.size());
        const auto value = ParseRoomDb(text.substr(at, end - at));
        // A value beyond the band count is refused before it is stored, so the array is never
        // written past its end; one bad token fails the whole file.
        if (!value || count == SimRoomBands)
            return std::nullopt;
        curve[count++] = *value;
        at = end;
    }
    // Too few values fail here, including an empty or all-blank file.
    if (count != SimRoomBands)
        return std::nullopt;
    return curve;
}

// The file's text; none when it is no regular file, cannot be read or is too long.
std::optional<std::string> ReadRoomFile(const std::string& path)
{
    // The buffer is one byte longer than the limit, so a read that fills it shows the file is over
    // the limit rather than exactly at it.
    std::string text(SimOptionMaxRoomFileBytes + 1, '\0');
    const auto count = ReadRecordFile(path, text.data(), text.size());
    if (!count || *count > SimOptionMaxRoomFileBytes)
        return std::nullopt;
    // Trimmed to what was read. The text may hold any bytes; ParseRoomText decides whether they
    // are numbers.
    text.resize(*count);
    return text;
}

bool IsMemoryName(std::string_view name)
{
    // A name has 1..16 characters, each printable ASCII from space to tilde; a name of only spaces
    // is accepted.
    if (name.empty() || name.size() > 16)
        return false;
    for (char c : name)
        if (c < 0x20 || c > 0x7E)
            return false;
    return true;
}

std::optional<SimMemoryName> ParseMemory(std::string_view text)
{
    // Split at the first colon, so the name may itself contain colons: "10:a:b" stores "a:b" at
    // position 10.
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    // The position is 1-based as the user sees it; ApplySimOptions turns it into a 0-based index.
    const auto position = ParseNumber(text.substr(0, colon), 1, SimMemoryCount);
    const std::string_view name = text.substr(colon + 1);
    if (!position || !IsMemoryName(name))
        return std::nullopt;
    return SimMemoryName{*position, std::string(name)};
}

std::string Range(int low, int high)
{
    // Renders bounds for messages, e.g. Range(1, 32) gives "1..32".
    return std::to_string(low) + ".." + std::to_string(high);
}

std::string RoomValues()
{
    // Shared wording of the --room and --room-file errors: the band count followed by "dB values
    // -40..40" from the declared bounds.
    return std::to_string(SimRoomBands) + " dB values " +
           Range(static_cast<int>(SimOptionRoomLeastDb), static_cast<int>(SimOptionRoomMostDb));
}

// Stores one option's value; the error text when the value is bad.
std::string TakeValue(SimOptions& o, const std::string& option, const std::string& value)
{
    // Every message names the option, what it wanted and the raw value, e.g. "--com: expected a
    // port number 1..32, got '40'".
    const auto bad = [&](const std::string& expected) {
        return option + ": expected " + expected + ", got '" + value + "'";
    };
    // Returns an empty string on success. An option not matched below, such as the flags, also
    // returns empty and changes nothing.
    if (option == "--memories") {
        const auto n = ParseNumber(value, 0, SimMemoryCount);
        if (!n)
            return bad("a count " + Range(0, SimMemoryCount));
        o.Memories = *n;
    } else if (option == "--memory") {
        const auto memory = ParseMemory(value);
        if (!memory)
            return bad("POSITION:NAME, position " + Range(1, SimMemoryCount) +
                       ", name 1..16 printable ASCII characters");
        // Each --memory appends, keeping the order given; repeated positions are all kept and all
        // applied.
        o.NamedMemories.push_back(*memory);
    } else if (option == "--key") {
        // Assigned straight from the parse, so a bad value leaves UserKey empty as well as
        // returning the error; --status works the same way.
        o.UserKey = ParseList<3>(value, 0, SimOptionMaxKeyNumber);
        if (!o.UserKey)
            return bad("three numbers " + Range(0, SimOptionMaxKeyNumber) + " as A,B,C");
    } else if (option == "--status") {
        o.Status = ParseList<8>(value, 0, 255);
        if (!o.Status)
            return bad("eight bytes 0..255 as b0,b1,...,b7");
    } else if (option == "--reply-delay-ms") {
        const auto ms = ParseNumber(value, 0, SimOptionMaxReplyDelayMs);
        if (!ms)
            return bad("milliseconds " + Range(0, SimOptionMaxReplyDelayMs));
        o.ReplyDelayMs = *ms;
    } else if (option == "--link-folder") {
        // Only emptiness is checked; whether the folder exists is not looked at during parsing.
        if (value.empty())
            return bad("a folder");
        o.LinkFolder = value;
    } else if (option == "--room") {
        o.Room = ParseRoomList(value);
        if (!o.Room)
            return bad(RoomValues() + " as DB0,DB1,...,DB27");
    } else if (option == "--room-file") {
        // The file is read during parsing, so an unreadable path is reported as a command-line
        // error.
        const auto text = ReadRoomFile(value);
        if (!text)
            return option + ": cannot read '" + value + "' (or it is over " +
                   std::to_string(SimOptionMaxRoomFileBytes) + " bytes)";
        // Either room option fills Room. The combination of both is refused after the loop in
        // ParseSimOptions, once both were parsed.
        o.Room = ParseRoomText(*text);
        if (!o.Room)
            return option + ": expected " + RoomValues() +
                   " separated by commas, blanks or line breaks in '" + value + "'";
    } else if (option == "--room-noise") {
        // Zero is allowed and means no deviation, since SimRoomDeviation returns 0 for NoiseDb 0.
        const auto db = ParseDecimal(value, 0, SimOptionMaxRoomNoiseDb);
        if (!db)
            return bad("dB 0.." + std::to_string(static_cast<int>(SimOptionMaxRoomNoiseDb)));
        o.RoomNoiseDb = *db;
    } else if (option == "--room-seed") {
        // The upper bound equals the largest int, so only the sign and the int range limit the
        // seed.
        const auto seed = ParseNumber(value, 0, SimOptionMaxRoomSeed);
        if (!seed)
            return bad("a seed " + Range(0, SimOptionMaxRoomSeed));
        o.RoomSeed = *seed;
    } else if (option == "--measure-polls") {
        const auto n = ParseNumber(value, 0, SimOptionMaxMeasurePolls);
        if (!n)
            return bad("a count " + Range(0, SimOptionMaxMeasurePolls));
        o.MeasurePolls = *n;
    } else if (option == "--measure-ms") {
        const auto ms = ParseNumber(value, 0, SimOptionMaxMeasureMs);
        if (!ms)
            return bad("milliseconds " + Range(0, SimOptionMaxMeasureMs));
        o.MeasureMs = *ms;
    } else if (option == "--com") {
        // ParseSimOptions later demands --link-folder alongside --com.
        const auto n = ParseNumber(value, SimOptionFirstCom, SimOptionLastCom);
        if (!n)
            return bad("a port number " + Range(SimOptionFirstCom, SimOptionLastCom));
        o.ComNumber = *n;
    }
    return {};
}

bool* FlagOf(SimOptions& o, const std::string& option)
{
    // Returns a pointer into `o` so the caller can set the flag without knowing which one it is;
    // nullptr for anything else.
    if (option == "--key-lock")
        return &o.KeyLock;
    if (option == "--panel-lock")
        return &o.PanelLock;
    if (option == "--pace")
        return &o.Pace;
    return nullptr;
}

bool TakesValue(const std::string& option)
{
    // Built once on first use. It must list every option TakeValue handles, or ParseSimOptions
    // rejects that option as unknown.
    static const std::set<std::string> options = {
        "--memories",   "--memory",    "--key",        "--status",     "--reply-delay-ms",
        "--link-folder", "--com",      "--room",       "--room-file",  "--room-noise",
        "--room-seed",  "--measure-polls", "--measure-ms"};
    return options.contains(option);
}

}  // namespace

SimOptionsParse ParseSimOptions(const std::vector<std::string>& args)
{
    SimOptionsParse result;
    SimOptions& o = result.Options;
    // Option names already taken. They serve both the given-twice rule and the cross-option checks
    // after the loop.
    std::set<std::string> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string option = args[i];
        std::optional<std::string> value;
        // Only '--'-prefixed arguments are split, at their first '='. "--com=3" gives option
        // "--com" and value "3", and "--link-folder=a=b" keeps "a=b".
        if (const std::size_t eq = option.find('='); option.starts_with("--") && eq != std::string::npos) {
            value = option.substr(eq + 1);
            option.resize(eq);
        }
        // --help returns at once and ignores the rest of the line, including later bad arguments;
        // earlier ones have already passed their checks.
        if (option == "--help") {
            o.Help = true;
            return result;
        }
        bool* flag = FlagOf(o, option);
        if (!flag && !TakesValue(option)) {
            // The error quotes the argument as typed, value included.
            result.Error = "unknown argument '" + args[i] + "'";
            return result;
        }
        // --memory may name several memories; every other option is given once.
        if (option != "--memory" && !seen.insert(option).second) {
            result.Error = option + ": given twice";
            return result;
        }
        if (flag) {
            // "--pace=1" is refused; a flag is set only by its bare name.
            if (value) {
                result.Error = option + ": takes no value";
                return result;
            }
            *flag = true;
        } else {
            if (!value) {
                // A valued option as the last argument has nothing to take.
                if (i + 1 == args.size()) {
                    result.Error = option + ": missing value";
                    return result;
                }
                // The next argument is taken whatever it looks like, so "--link-folder --com"
                // makes "--com" the folder.
                value = args[++i];
            }
            // TakeValue's empty string leaves Error empty, so Ok() stays true and the loop goes
            // on.
            result.Error = TakeValue(o, option, *value);
            if (!result.Ok())
                return result;
        }
    }
    // These rules run after all arguments, so the order of options does not matter; only the first
    // failing rule is reported.
    if (seen.contains("--com") && o.LinkFolder.empty())
        result.Error = "--com: needs --link-folder";
    else if (seen.contains("--room") && seen.contains("--room-file"))
        result.Error = "--room-file: not together with --room";
    else if (seen.contains("--room-seed") && !seen.contains("--room-noise"))
        result.Error = "--room-seed: needs --room-noise";
    return result;
}

std::string SimUsage()
{
    // The default key is built from SimDefaultUserKey so that the help text follows it.
    const std::string key = std::to_string(SimDefaultUserKey[0]) + ","
                            + std::to_string(SimDefaultUserKey[1]) + ","
                            + std::to_string(SimDefaultUserKey[2]);
    return "Usage: tarvo-sim [options]\n"
           "Serves a simulated unit on a pseudo-terminal, prints the terminal's path\n"
           "and runs until interrupted (Ctrl+C or SIGTERM).\n"
           "\n"
           "Without options the unit holds the factory setting, all 30 memories are\n"
           "empty, the user key is "
           + key
           + ", neither lock is set, every status byte\n"
             "is 0 and replies go back at once.\n"
             "\n"
             "  --link-folder DIR    make DIR/COMn a link to the terminal (removed on exit),\n"
             "                       making DIR if it is missing; of an entry already named\n"
             "                       COMn only a link that a killed run left is replaced\n"
             "                       (its terminal gone, or handed to this run); any other\n"
             "                       entry is kept and the simulator stops\n"
             "  --com N              n of that link, 1..32 (default 1)\n"
             "  --memories N         store memories 1..N (0..30) as \"Memoria 01\"..\n"
             "                       (default 0: all empty)\n"
             "  --memory K:NAME      store memory K (1..30) under NAME (1..16 characters);\n"
             "                       may be given several times\n"
             "  --key A,B,C          user key, three numbers 0..99 (default "
           + key
           + ")\n"
             "  --key-lock           panel locked by the user key (default: not locked)\n"
             "  --panel-lock         panel locked (default: not locked)\n"
             "  --status b0,...,b7   status bytes of channels 0..7, 0..255 each\n"
             "                       (default 0,0,0,0,0,0,0,0)\n"
             "  --pace               hold replies back to what 57600 baud costs\n"
             "  --reply-delay-ms N   delay every reply by N ms (0..10000, default 0)\n"
             "  --room DB0,...,DB27  the room the analyser hears: 28 band levels in dB\n"
             "                       (-40..40, fractions allowed), 31.5 Hz first;\n"
             "                       default flat (all 0)\n"
             "  --room-file FILE     the same 28 values from a text file, separated by\n"
             "                       commas, blanks or line breaks\n"
             "  --room-noise DB      every analyser read deviates by up to +-DB (0..10;\n"
             "                       default 0: every read exact)\n"
             "  --room-seed N        seed of those deviations (0..2147483647, default 1)\n"
             "  --measure-polls N    a started measurement answers busy to N polls\n"
             "                       (0..1000, default 0)\n"
             "  --measure-ms N       ...and for N ms after its start (0..60000, default 0)\n"
             "  --help               this text\n"
             "\n"
             "The analyser (in analyser mode only) hears, per band:\n"
             "  level dB = room + graphic EQ + generator dBu\n"
             "where the EQ is that of the inputs that carry the generator (input not\n"
             "muted, generator feed not muted; with both, their gains averaged as power)\n"
             "and the generator is pink noise in every band or the tone in its band.\n"
             "Pink-noise bands read as power (raw 32767 x 10^(dB/10)), the tone and the\n"
             "microphone as amplitude (raw 32767 x 10^(dB/20)); the microphone hears all\n"
             "bands together. Raw values are held to 1..65535; 0 when nothing is heard.\n"
             "\n"
             "Links: a link byte that links a pair anew (\"Input Link\", \"Output 1&2 Link\"\n"
             "and the other pairs) copies the leading channel onto its partner, as the\n"
             "program does in its window: In A onto In B (source, level, delay, polarity,\n"
             "sub-harmonic, gate, compressor and its gain, EQ bypass, graphic EQ, feedback\n"
             "eliminator, meter mode), Out1, Out3, Out5 onto Out2, Out4, Out6 (level,\n"
             "limiter, crossover, EQ bypass, parametric EQ and its bypass, polarity, delay,\n"
             "meter mode). Mute, names, an output's routing and the notch tables stay;\n"
             "unlinking, the same byte again and \"Link ALL limiters\" copy nothing.\n"
             "\n"
             "Whole numbers are decimal or 0x-prefixed hexadecimal. Bad options exit with\n"
             "code 2.\n"
             "Example: tarvo-sim --link-folder ~/.local/share/tarvo-rta --com 1 \\\n"
             "           --memories 3 --memory 10:Concierto --key 1,2,3 --key-lock\n";
}

std::string SimPreloadedMemoryName(int position)
{
    const std::string number = std::to_string(position);
    // Pads to two digits: 3 gives "Memoria 03" and 12 gives "Memoria 12".
    return "Memoria " + std::string(number.size() < 2 ? 1 : 0, '0') + number;
}

void ApplySimOptions(const SimOptions& options, SimUnit& unit)
{
    // Numbered preloads come first and named ones after, so a --memory at a position that
    // --memories also fills is written last. Positions turn 0-based here.
    for (int position = 1; position <= options.Memories; ++position)
        unit.PreloadMemory(position - 1, SimPreloadedMemoryName(position));
    for (const SimMemoryName& memory : options.NamedMemories)
        unit.PreloadMemory(memory.Position - 1, memory.Name);
    // Optional values reach the unit only when given; otherwise the unit keeps its own defaults.
    if (options.UserKey)
        unit.SetUserKey(*options.UserKey);
    if (options.KeyLock)
        unit.SetKeyLock(1);
    if (options.PanelLock)
        unit.SetPanelLock(1);
    if (options.Status)
        unit.SetStatus(*options.Status);
    // A room is set only when a curve or noise was given; with noise alone the curve stays at
    // SimRoom's default. The seed is applied only in this branch, and the parser refuses a seed
    // without noise.
    if (options.Room || options.RoomNoiseDb != 0) {
        SimRoom room;
        if (options.Room)
            room.CurveDb = *options.Room;
        room.NoiseDb = options.RoomNoiseDb;
        room.NoiseSeed = static_cast<uint64_t>(options.RoomSeed);
        unit.SetRoom(room);
    }
    // These three are set every time, to 0 by default.
    unit.SetMeasurementBusyPolls(options.MeasurePolls);
    unit.SetMeasurementBusyTime(std::chrono::milliseconds(options.MeasureMs));
    unit.SetReplyDelay(std::chrono::milliseconds(options.ReplyDelayMs));
}
