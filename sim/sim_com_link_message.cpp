/*
 * Turns a publishing outcome into the user's message, describing the entry from the outcome's own
 * judgement and suggesting a number from a fresh scan of the folder.
 */
#include "sim/sim_com_link_message.h"

namespace {

std::string EntryKind(const JudgedComEntry& entry)
{
    switch (entry.Type) {
    case std::filesystem::file_type::symlink:
        return "a link to " + entry.Target;
    case std::filesystem::file_type::directory:
        return "a folder";
    default:
        // Any other type is called a file.
        return "a file";
    }
}

std::string TakenAdvice(const std::string& folder)
{
    // FreeComNumber returns 0 when every number is taken, which switches the advice to freeing a
    // name or using another folder.
    const int free = FreeComNumber(folder);
    if (free == 0)
        return "remove one of COM1..COM32 there, or link into another folder";
    return "choose another number, e.g. --com " + std::to_string(free);
}

std::string TakenMessage(const ComLinkOutcome& outcome, const std::string& path)
{
    const std::string kind = " (" + EntryKind(outcome.Entry) + ")";
    if (!outcome.MovedAside.empty())
        return path + kind + " could not be put back after another entry took its name; it is now "
               + outcome.MovedAside;
    return path + " exists" + kind + " and is left alone";
}

}  // namespace

std::string ComLinkMessage(const ComLinkOutcome& outcome, const std::string& folder, int number)
{
    const std::string path = ComLinkPath(folder, number);
    switch (outcome.Result) {
    case ComLinkResult::NoFolder:
        return "cannot make the folder for " + path;
    case ComLinkResult::Taken:
        return TakenMessage(outcome, path) + "; " + TakenAdvice(folder);
    case ComLinkResult::TakenMeanwhile:
        return path + " was taken meanwhile by another run and is left alone; " + TakenAdvice(folder);
    // Failed, and any result not listed above, gets the generic message.
    default:
        return "cannot create the link " + path;
    }
}
