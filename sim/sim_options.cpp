#include "sim/sim_options.h"

#include <charconv>
#include <chrono>
#include <set>
#include <string_view>

#include "sim/sim_unit.h"

namespace {

// A whole argument as a number in [low, high]: decimal or 0x hexadecimal,
// no sign, no blanks, nothing after the digits.
std::optional<int> ParseNumber(std::string_view text, int low, int high)
{
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty() || text.front() == '-' || text.front() == '+')
        return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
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
        const std::size_t comma = text.find(',');
        const bool last = i + 1 == N;
        if (last != (comma == std::string_view::npos))
            return std::nullopt;
        const auto value = ParseNumber(text.substr(0, comma), low, high);
        if (!value)
            return std::nullopt;
        values[i] = static_cast<uint8_t>(*value);
        if (!last)
            text.remove_prefix(comma + 1);
    }
    return values;
}

bool IsMemoryName(std::string_view name)
{
    if (name.empty() || name.size() > 16)
        return false;
    for (char c : name)
        if (c < 0x20 || c > 0x7E)
            return false;
    return true;
}

std::optional<SimMemoryName> ParseMemory(std::string_view text)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const auto position = ParseNumber(text.substr(0, colon), 1, SimMemoryCount);
    const std::string_view name = text.substr(colon + 1);
    if (!position || !IsMemoryName(name))
        return std::nullopt;
    return SimMemoryName{*position, std::string(name)};
}

std::string Range(int low, int high)
{
    return std::to_string(low) + ".." + std::to_string(high);
}

// Stores one option's value; the error text when the value is bad.
std::string TakeValue(SimOptions& o, const std::string& option, const std::string& value)
{
    const auto bad = [&](const std::string& expected) {
        return option + ": expected " + expected + ", got '" + value + "'";
    };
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
        o.NamedMemories.push_back(*memory);
    } else if (option == "--key") {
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
        if (value.empty())
            return bad("a folder");
        o.LinkFolder = value;
    } else if (option == "--com") {
        const auto n = ParseNumber(value, SimOptionFirstCom, SimOptionLastCom);
        if (!n)
            return bad("a port number " + Range(SimOptionFirstCom, SimOptionLastCom));
        o.ComNumber = *n;
    }
    return {};
}

bool* FlagOf(SimOptions& o, const std::string& option)
{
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
    static const std::set<std::string> options = {"--memories", "--memory",        "--key",
                                                  "--status",   "--reply-delay-ms", "--link-folder",
                                                  "--com"};
    return options.contains(option);
}

}  // namespace

SimOptionsParse ParseSimOptions(const std::vector<std::string>& args)
{
    SimOptionsParse result;
    SimOptions& o = result.Options;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string option = args[i];
        std::optional<std::string> value;
        if (const std::size_t eq = option.find('='); option.starts_with("--") && eq != std::string::npos) {
            value = option.substr(eq + 1);
            option.resize(eq);
        }
        if (option == "--help") {
            o.Help = true;
            return result;
        }
        bool* flag = FlagOf(o, option);
        if (!flag && !TakesValue(option)) {
            result.Error = "unknown argument '" + args[i] + "'";
            return result;
        }
        // --memory may name several memories; every other option is given once.
        if (option != "--memory" && !seen.insert(option).second) {
            result.Error = option + ": given twice";
            return result;
        }
        if (flag) {
            if (value) {
                result.Error = option + ": takes no value";
                return result;
            }
            *flag = true;
        } else {
            if (!value) {
                if (i + 1 == args.size()) {
                    result.Error = option + ": missing value";
                    return result;
                }
                value = args[++i];
            }
            result.Error = TakeValue(o, option, *value);
            if (!result.Ok())
                return result;
        }
    }
    if (seen.contains("--com") && o.LinkFolder.empty())
        result.Error = "--com: needs --link-folder";
    return result;
}

std::string SimUsage()
{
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
             "  --link-folder DIR    make DIR/COMn a link to the terminal (removed on exit);\n"
             "                       an existing link is replaced, any other file is kept\n"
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
             "  --help               this text\n"
             "\n"
             "Numbers are decimal or 0x-prefixed hexadecimal. Bad options exit with code 2.\n"
             "Example: tarvo-sim --link-folder ~/.local/share/tarvo-rta --com 1 \\\n"
             "           --memories 3 --memory 10:Concierto --key 1,2,3 --key-lock\n";
}

std::string SimPreloadedMemoryName(int position)
{
    const std::string number = std::to_string(position);
    return "Memoria " + std::string(number.size() < 2 ? 1 : 0, '0') + number;
}

void ApplySimOptions(const SimOptions& options, SimUnit& unit)
{
    for (int position = 1; position <= options.Memories; ++position)
        unit.PreloadMemory(position - 1, SimPreloadedMemoryName(position));
    for (const SimMemoryName& memory : options.NamedMemories)
        unit.PreloadMemory(memory.Position - 1, memory.Name);
    if (options.UserKey)
        unit.SetUserKey(*options.UserKey);
    if (options.KeyLock)
        unit.SetKeyLock(1);
    if (options.PanelLock)
        unit.SetPanelLock(1);
    if (options.Status)
        unit.SetStatus(*options.Status);
    unit.SetReplyDelay(std::chrono::milliseconds(options.ReplyDelayMs));
}
