#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Fixed-size records kept at the start of a file. A save writes the start of
// the file and keeps a longer file's tail, whole or not at all: the old file
// stays as it was when the save fails (app/file_replace.h). Only regular files
// are read or written (app/regular_file.h): anything else fails as a file that
// cannot be opened.

// Writes `count` bytes over the start of the file at `path`, creating it when
// missing; the bytes of a longer file past them stay. False when it could not.
bool WriteRecordOver(const std::string& path, const void* bytes, std::size_t count);

// Writes `count` bytes as the file's whole content, creating it when missing.
bool WriteWholeFile(const std::string& path, const void* bytes, std::size_t count);

// Reads up to `count` bytes from the start of the open file `fd`: the count read,
// or nothing on a read error (the bytes read before it are kept).
std::optional<std::size_t> ReadRecordAt(int fd, void* bytes, std::size_t count);

// Reads up to `count` bytes from the start of the regular file at `path`: the
// count read, or nothing when it is no regular file or cannot be read.
std::optional<std::size_t> ReadRecordFile(const std::string& path, void* bytes, std::size_t count);
