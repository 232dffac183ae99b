// The data files of the application folder that the start-up reads.
//
// A data file is opened for reading and writing, so opening a missing file
// creates it empty. It is read from its first byte as far as its destination
// needs; where the file has fewer bytes the destination keeps zeros, and a
// longer file is read only that far. A file that can neither be opened nor
// created (no write access to the folder, a folder of that name...) counts
// as missing. An existing file that cannot be opened for writing is still read.
// Only regular files are read: a named pipe, a device or a folder in a data
// file's place counts as missing and is neither read nor replaced.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// AppFolder joined with the file name, spelt exactly as given.
std::string DataFilePath(const std::string& name);

// Opens the file as described above and reads up to count bytes into dest.
// Returns the number of bytes read; dest beyond them is left as it was.
std::size_t ReadDataFileBytes(const std::string& path, uint8_t* dest, std::size_t count);

// "Target.ini" into TargetCurve (28 little-endian doubles), each held to the
// target's -4..+4 dB (NaN reads 0).
void ReadTargetFile();

// "Spfdb.ini", "Spudb.ini", "Pafdb.ini" and "Paudb.ini" into the bank caches,
// entry 0 first; the last entry of each cache is not read.
void ReadBankCaches();

// The five files above, one at a time, in this order: "Target.ini",
// "Spfdb.ini", "Spudb.ini", "Pafdb.ini", "Paudb.ini".
void ReadStartupDataFiles();
