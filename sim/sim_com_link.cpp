/*
 * Publishes, finds and removes the "COM<n>" symbolic links that lead the program to the
 * simulator's pseudo-terminal. Publishing first tries a single symlink call that fails on any
 * existing entry, and only then judges the entry. A left-over link is renamed to a unique aside
 * name and judged again there. It is then either removed and replaced, or renamed back without
 * overwriting anything.
 */
#include "sim/sim_com_link.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "sim/sim_options.h"

namespace fs = std::filesystem;

namespace {

// Accepts "/dev/pts/" followed by at least one character, all of them digits: "/dev/pts/3" passes,
// while "/dev/pts/" and "/dev/pts/ptmx" do not.
bool IsTerminalPath(const fs::path& target)
{
    const std::string text = target.string();
    const std::string prefix = "/dev/pts/";
    if (text.size() <= prefix.size() || text.compare(0, prefix.size(), prefix) != 0)
        return false;
    return text.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
}

// No entry of that name, or only what a killed run left behind.
bool Usable(const std::string& entry)
{
    std::error_code ec;
    // symlink_status does not follow a link, so a dangling link still counts as existing here and
    // is usable only when it is a stale terminal link.
    return !fs::exists(fs::symlink_status(entry, ec)) || IsStaleTerminalLink(entry);
}

}  // namespace

std::string ComLinkPath(const std::string& folder, int number)
{
    return (fs::path(folder) / ("COM" + std::to_string(number))).string();
}

bool IsStaleTerminalLink(const std::string& path)
{
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec)))
        return false;
    const fs::path target = fs::read_symlink(path, ec);
    if (ec || !IsTerminalPath(target))
        return false;
    return fs::symlink_status(target, ec).type() == fs::file_type::not_found;
}

JudgedComEntry JudgeComEntry(const std::string& path, const std::string& ownTerminal)
{
    JudgedComEntry judged;
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    judged.Type = status.type();
    if (!fs::is_symlink(status))
        return judged;
    judged.Target = fs::read_symlink(path, ec).string();
    // A read error leaves LeftOver false, so an unreadable link is treated as someone else's
    // entry.
    judged.LeftOver = !ec && (judged.Target == ownTerminal || IsStaleTerminalLink(path));
    return judged;
}

namespace {

// A name beside `path` that no other run picks.
std::string AsideName(const std::string& path)
{
    static std::atomic<int> counter = 0;
    // The process id separates concurrent runs and the counter separates calls within one run,
    // e.g. "COM3.left-over.4711.1".
    return path + ".left-over." + std::to_string(getpid()) + "." + std::to_string(++counter);
}

ComLinkOutcome Outcome(ComLinkResult result, const JudgedComEntry& entry = {})
{
    ComLinkOutcome outcome;
    outcome.Result = result;
    outcome.Entry = entry;
    return outcome;
}

ComLinkResult MakeLink(const std::string& path, const std::string& target)
{
    if (symlink(target.c_str(), path.c_str()) == 0)
        return ComLinkResult::Made;
    // EEXIST is singled out because only an existing entry may be judged and perhaps replaced; any
    // other error is final.
    return errno == EEXIST ? ComLinkResult::Taken : ComLinkResult::Failed;
}

// The link made where the name was found free (or its left-over link gone): an entry there now
// came in since, another run's link.
ComLinkOutcome MakeLinkOnFreedName(const std::string& path, const std::string& target)
{
    const ComLinkResult made = MakeLink(path, target);
    return Outcome(made == ComLinkResult::Taken ? ComLinkResult::TakenMeanwhile : made);
}

// Moved aside first, under a name no one else uses, and judged again there: an entry made under
// the COM name since the first look is put back, never removed.
ComLinkOutcome ReplaceJudgedEntry(const std::string& path, const JudgedComEntry& judged,
                                  const std::string& target)
{
    const std::string aside = AsideName(path);
    // ENOENT means the entry vanished between the judgement and the rename, so the name is treated
    // as free.
    if (rename(path.c_str(), aside.c_str()) != 0)
        return errno == ENOENT ? MakeLinkOnFreedName(path, target) : Outcome(ComLinkResult::Failed);
    return ReplaceMovedEntry(path, aside, judged, target);
}

}  // namespace

ComLinkOutcome ReplaceMovedEntry(const std::string& path, const std::string& aside,
                                 const JudgedComEntry& judged, const std::string& target)
{
    const JudgedComEntry moved = JudgeComEntry(aside, target);
    // Removal requires the moved entry to be still left over and still to point where the first
    // look found it, so a link swapped in between that look and the rename survives.
    if (moved.LeftOver && moved.Target == judged.Target) {
        unlink(aside.c_str());
        return MakeLinkOnFreedName(path, target);
    }
    ComLinkOutcome taken = Outcome(ComLinkResult::Taken, moved);
    // RENAME_NOREPLACE puts the entry back only while the name is empty; if another entry took it
    // meanwhile, nothing is overwritten and the aside name is reported instead.
    if (renameat2(AT_FDCWD, aside.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) != 0)
        taken.MovedAside = aside;
    return taken;
}

ComLinkOutcome PublishOverJudgedEntry(const std::string& path, const JudgedComEntry& judged,
                                      const std::string& target)
{
    if (!judged.Exists())
        return MakeLinkOnFreedName(path, target);
    if (!judged.LeftOver)
        return Outcome(ComLinkResult::Taken, judged);
    return ReplaceJudgedEntry(path, judged, target);
}

ComLinkOutcome PublishComLink(const std::string& folder, int number, const std::string& target)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec))
        return Outcome(ComLinkResult::NoFolder);
    const std::string path = ComLinkPath(folder, number);
    // On a free name the link is made with no judgement; Made and Failed return at once.
    const ComLinkResult made = MakeLink(path, target);
    if (made != ComLinkResult::Taken)
        return Outcome(made);
    return PublishOverJudgedEntry(path, JudgeComEntry(path, target), target);
}

int FreeComNumber(const std::string& folder)
{
    for (int number = SimOptionFirstCom; number <= SimOptionLastCom; ++number)
        if (Usable(ComLinkPath(folder, number)))
            return number;
    return 0;
}

bool RemoveComLink(const std::string& folder, int number, const std::string& target)
{
    const fs::path link = ComLinkPath(folder, number);
    std::error_code ec;
    // A missing entry, a non-link, another target or a read error leaves the name alone and
    // returns false.
    if (!fs::is_symlink(fs::symlink_status(link, ec)) || fs::read_symlink(link, ec) != target || ec)
        return false;
    return fs::remove(link, ec);
}
