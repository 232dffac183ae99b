// The "COM<n>" entry through which the program finds the simulated unit: a
// symbolic link in the program's folder to the pseudo-terminal. Only a link
// left behind by an earlier run, one to a pseudo-terminal that is gone, is
// ever replaced; a user's own entry of that name (a link to a real port, a
// file, a folder, or another simulator's live terminal) is left alone.
#pragma once

#include <string>

enum class ComLinkResult {
    Made,
    NoFolder,   // the folder does not exist and cannot be made, or is no folder
    Taken,      // an entry of that name exists that is not a stale link
    Failed,     // the link could not be made (permissions, ...)
};

std::string ComLinkPath(const std::string& folder, int number);

// Whether the entry at `path` is a link to a pseudo-terminal (/dev/pts/N) that
// no longer exists: what a simulator that was killed leaves behind.
bool IsStaleTerminalLink(const std::string& path);

// Makes folder/COM<number> a link to `target`, creating the folder if needed
// and replacing a stale terminal link of that name.
ComLinkResult PublishComLink(const std::string& folder, int number, const std::string& target);

// The lowest number --com takes (1..32) whose COM entry in `folder` is free or stale; 0 when
// there is none.
int FreeComNumber(const std::string& folder);

// Removes folder/COM<number> if it is still a link to `target`; true when
// it was removed.
bool RemoveComLink(const std::string& folder, int number, const std::string& target);
