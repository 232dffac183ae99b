// The "COM<n>" entry through which the program finds the simulated unit: a
// symbolic link in the program's folder to the pseudo-terminal. Only a link
// left behind by an earlier run is ever replaced: one to a pseudo-terminal that
// is gone, or one to the very terminal this run was given (the killed run's
// number handed out again). A user's own entry of that name (a link to a real
// port, a file, a folder, or another simulator's live terminal) is left alone.
//
// The link is made in one step that fails where any entry stands, so of two
// runs publishing one name only one is told it was made; a left-over link is
// moved aside and removed only if it is still the entry that was judged.
#pragma once

#include <filesystem>
#include <string>

enum class ComLinkResult {
    Made,
    NoFolder,        // the folder does not exist and cannot be made, or is no folder
    Taken,           // an entry of that name exists that is not a left-over link
    TakenMeanwhile,  // the name was free, or its left-over link gone, yet another run's link came first
    Failed,          // the link could not be made (permissions, ...)
};

std::string ComLinkPath(const std::string& folder, int number);

// Whether the entry at `path` is a link to a pseudo-terminal (/dev/pts/N) that
// no longer exists: what a simulator that was killed leaves behind.
bool IsStaleTerminalLink(const std::string& path);

// One look at a COM entry: what it is (a link is not followed), whether it is
// a link left over (stale, or one to `ownTerminal`) that may be replaced, and
// where a link led.
struct JudgedComEntry {
    std::filesystem::file_type Type = std::filesystem::file_type::not_found;
    bool LeftOver = false;
    std::string Target;
    bool Exists() const { return std::filesystem::exists(std::filesystem::file_status(Type)); }
};
JudgedComEntry JudgeComEntry(const std::string& path, const std::string& ownTerminal);

// What publishing came to. The messages are made from it, never from a later
// look at the name, which another run may have changed by then.
struct ComLinkOutcome {
    ComLinkResult Result = ComLinkResult::Failed;
    JudgedComEntry Entry;    // Taken: the entry found under the name
    std::string MovedAside;  // not empty: that entry could not be put back and stands here
};

// Publishes the link to `target` (this run's own terminal) at `path`, as
// `judged` found it: made where the name was free, Taken where an entry that
// is not left over stands, else the judged left-over link is replaced.
ComLinkOutcome PublishOverJudgedEntry(const std::string& path, const JudgedComEntry& judged,
                                      const std::string& target);

// The entry that stood at `path`, judged left over and since moved to
// `aside`: removed and replaced by the link to `target` when it is still that
// link, else put back (an entry made under the name meanwhile is the user's)
// and Taken. When the name has been taken again in between, the entry stays
// at `aside` and the outcome says so.
ComLinkOutcome ReplaceMovedEntry(const std::string& path, const std::string& aside,
                                 const JudgedComEntry& judged, const std::string& target);

// Makes folder/COM<number> a link to `target`, creating the folder if needed
// and replacing a left-over link of that name.
ComLinkOutcome PublishComLink(const std::string& folder, int number, const std::string& target);

// The lowest number --com takes (1..32) whose COM entry in `folder` is free or stale; 0 when
// there is none.
int FreeComNumber(const std::string& folder);

// Removes folder/COM<number> if it is still a link to `target`; true when
// it was removed.
bool RemoveComLink(const std::string& folder, int number, const std::string& target);
