// The one way the program opens a file by its path.
//
// Only a regular file (through links) is opened: a named pipe would hold the
// opening or the first read for ever, and a device or a folder is no file of
// ours. The check never waits: the path is opened without blocking, the open
// descriptor is examined, and only a regular file is handed back (in blocking
// mode again). A terminal met on the way never becomes the program's own.
#pragma once

#include <string>

enum class FileOpen {
    Read,       // reading only; a missing file stays missing
    ReadWrite,  // reading and writing; a missing file is created empty
    CreateNew,  // writing a file made now; fails (EEXIST) when anything, even a link, stands at the path
};

// The open descriptor, or -1 with errno set: ENOENT when nothing at all
// stands at the path (or a folder on the way is missing), EISDIR for a
// folder, EINVAL for a pipe, a device, a link that leads nowhere or anything
// else that is no regular file, or the error of the open itself (ELOOP for a
// loop of links, EACCES...).
int OpenRegularFile(const std::string& path, FileOpen mode);

// Whether nothing at all stands at the path, not even a link: the only case
// in which a file counts as not found. A link loop or a link to nowhere is
// there, though it cannot be read.
bool NoEntryAt(const std::string& path);

// Deletes the path only when it names a regular file; true when it did.
bool RemoveRegularFile(const std::string& path);
