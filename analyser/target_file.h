// The target curve's files.
//
// "Target.ini" (the confirmed curve, read at start-up): the 28 band levels as
// IEEE 754 doubles, little-endian, 224 bytes from offset 0.
//
// A target-curve file (*.trg, in the "Target" folder of the application
// folder): 28 records of 128 bytes, record k for band k; its first 8 bytes
// hold band k's level in dB (double, little-endian), the other 120 have no
// meaning (written as zeros, ignored on reading). A new file ends right after
// band 27's double: 27 x 128 + 8 = 3,464 bytes.
//
// Writing over an existing file rewrites the values in place and keeps a
// longer file's tail.
#pragma once

#include "analyser/target_curve.h"

#include <array>
#include <string>

using TargetLevels = std::array<double, TargetBandCount>;

inline constexpr const char* TargetIniName = "Target.ini";
inline constexpr const char* TargetFolderName = "Target";
inline constexpr const char* TargetFileFilter = "file preset (*.trg)|*.trg";
constexpr int TargetRecordBytes = 128;
constexpr int TargetCurveFileBytes = (TargetBandCount - 1) * TargetRecordBytes + 8;

// False when the file could not be opened or written, or is no regular file.
bool WriteTargetIni(const std::string& path, const TargetLevels& curve);
bool WriteTargetCurveFile(const std::string& path, const TargetLevels& curve);
// Reads an existing file; a record beyond its end reads 0 dB, every level is
// held to -4..+4 dB (NaN reads 0). False (curve untouched) when the file
// cannot be opened or read, or is no regular file.
bool ReadTargetCurveFile(const std::string& path, TargetLevels& curve);
