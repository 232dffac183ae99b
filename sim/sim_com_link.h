// The "COM<n>" entry through which the program finds the simulated unit: a
// symbolic link in the program's folder to the pseudo-terminal. Only links
// are ever replaced or removed; a file or folder of that name is left alone.
#pragma once

#include <string>

enum class ComLinkResult {
    Made,
    NoFolder,   // the folder does not exist or is no folder
    NotALink,   // an entry of that name exists and is not a symbolic link
    Failed,     // the link could not be made (permissions, ...)
};

std::string ComLinkPath(const std::string& folder, int number);

// Makes folder/COM<number> a link to `target`, replacing a link of that name.
ComLinkResult PublishComLink(const std::string& folder, int number, const std::string& target);

// Removes folder/COM<number> if it is still a link to `target`; true when
// it was removed.
bool RemoveComLink(const std::string& folder, int number, const std::string& target);
