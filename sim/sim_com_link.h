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

#include <string>

enum class ComLinkResult {
    Made,
    NoFolder,   // the folder does not exist and cannot be made, or is no folder
    Taken,      // an entry of that name exists that is not a left-over link
    Failed,     // the link could not be made (permissions, ...)
};

std::string ComLinkPath(const std::string& folder, int number);

// Whether the entry at `path` is a link to a pseudo-terminal (/dev/pts/N) that
// no longer exists: what a simulator that was killed leaves behind.
bool IsStaleTerminalLink(const std::string& path);

// One look at a COM entry: whether it exists, and whether it is a link left
// over (stale, or one to `ownTerminal`) that may be replaced, and where it led.
struct JudgedComEntry {
    bool Exists = false;
    bool LeftOver = false;
    std::string Target;
};
JudgedComEntry JudgeComEntry(const std::string& path, const std::string& ownTerminal);

// Replaces the entry at `path`, judged left over, by a link to `target` (this
// run's own terminal): Made, or Taken when what stands there is no longer such
// a link (it is put back) or another run made the name meanwhile.
ComLinkResult ReplaceJudgedEntry(const std::string& path, const JudgedComEntry& judged,
                                 const std::string& target);

// Makes folder/COM<number> a link to `target`, creating the folder if needed
// and replacing a left-over link of that name.
ComLinkResult PublishComLink(const std::string& folder, int number, const std::string& target);

// The lowest number --com takes (1..32) whose COM entry in `folder` is free or stale; 0 when
// there is none.
int FreeComNumber(const std::string& folder);

// Removes folder/COM<number> if it is still a link to `target`; true when
// it was removed.
bool RemoveComLink(const std::string& folder, int number, const std::string& target);
