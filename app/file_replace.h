// Saving a file whole or not at all.
//
// The new content goes into a new file beside the old one (same folder, under a hidden name
// ending in ".tmp", which no file list of the program shows), is flushed to the disk and only
// then takes the old file's name. A save that fails anywhere (a full disk, no room for a new
// file, an old file whose tail cannot be read) leaves the old file as it was and nothing beside
// it; a file that did not exist stays missing.
//
// The new file keeps the old one's permissions (and its owner, where the program may set it). A
// symbolic link at the path stays a link: the file it leads to is replaced, in that file's
// folder. Only a regular file is replaced: a folder, a pipe or a device at the path (or where its
// links lead) fails the save untouched, and so does a file the program may not write.
#pragma once

#include <cstddef>
#include <string>

// What becomes of the bytes of a longer old file past the new ones.
enum class OldTail {
    Dropped,  // the file holds the new bytes only
    Kept,     // they follow the new bytes, as when the start of the file is written over in place
};

// Saves `count` bytes as the start of the file at `path`, creating it when missing. False, with
// errno set, when the file was left as it was.
bool ReplaceFile(const std::string& path, const void* bytes, std::size_t count, OldTail tail);
