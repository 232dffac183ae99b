// Saving through a new file beside the old one: a save that succeeds leaves the bytes that writing
// in place left (a record written over a longer file keeps its tail); a save on a full disk leaves
// the old file byte for byte and nothing beside it; permissions and owner, links, and entries that
// are no regular file.
#include "app/record_file.h"

#include "support/file_bytes.h"
#include "support/file_size_limit.h"
#include "support/lone_pipe.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

enum class Save { RecordOver, Whole };

constexpr int None = -1;  // no old file

std::vector<uint8_t> Pattern(std::size_t size, uint8_t seed)
{
    std::vector<uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 13 + i / 251);
    return bytes;
}

bool SaveBy(Save save, const std::string& path, const std::vector<uint8_t>& bytes)
{
    return save == Save::RecordOver ? WriteRecordOver(path, bytes.data(), bytes.size())
                                    : WriteWholeFile(path, bytes.data(), bytes.size());
}

// What writing in place gave: the new bytes, then (for a record) what a longer old file held past them.
std::vector<uint8_t> InPlace(Save save, const std::vector<uint8_t>& old, const std::vector<uint8_t>& bytes)
{
    std::vector<uint8_t> result = bytes;
    if (save == Save::RecordOver && old.size() > bytes.size()) result.insert(result.end(), old.begin() + bytes.size(), old.end());
    return result;
}

// Every name in the folder, hidden ones included, sorted.
std::vector<std::string> Names(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

mode_t ModeOf(const std::string& path)
{
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

TEST(FileReplace, ASaveLeavesTheBytesThatWritingInPlaceLeft)
{
    const struct {
        Save save;
        int oldSize;
        std::size_t newSize;
    } cases[] = {
        {Save::RecordOver, None, 24},  {Save::RecordOver, 10, 24},    {Save::RecordOver, 24, 24},
        {Save::RecordOver, 2000, 24},  {Save::RecordOver, 200003, 1315},  // a tail of several copy chunks
        {Save::Whole, None, 66},       {Save::Whole, 10, 66},         {Save::Whole, 2000, 66},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.save == Save::RecordOver ? "record over " : "whole ") << c.oldSize
                                        << " by " << c.newSize);
        TempFolder folder;
        const std::string path = folder.File("f.spf");
        const auto old = c.oldSize == None ? std::vector<uint8_t>() : Pattern(std::size_t(c.oldSize), 1);
        if (c.oldSize != None) WriteBytes(path, old);
        const auto bytes = Pattern(c.newSize, 100);

        ASSERT_TRUE(SaveBy(c.save, path, bytes));
        EXPECT_EQ(FileBytes(path), InPlace(c.save, old, bytes));
        EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"f.spf"}) << "nothing left beside";
    }
}

// The disk fills during the save (the new file cannot grow past the limit): the old file keeps
// every byte, and neither the new file nor an empty one is left.
TEST(FileReplace, OnAFullDiskTheOldFileStaysByteForByte)
{
    const struct {
        Save save;
        int oldSize;
        std::size_t newSize;
        rlim_t room;  // bytes a file may hold
    } cases[] = {
        {Save::RecordOver, 2000, 10608, 4096},   // a longer list over a shorter one
        {Save::Whole, 2000, 10608, 4096},
        {Save::RecordOver, 100000, 24, 50000},   // the old file's tail does not fit
        {Save::RecordOver, 20, 66, 20},          // an old file as long as the room
        {Save::Whole, 1, 2, 1},
        {Save::RecordOver, None, 1315, 0},       // a new file
        {Save::RecordOver, None, 1315, 1000},
        {Save::Whole, None, 66, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.save == Save::RecordOver ? "record over " : "whole ") << c.oldSize
                                        << " by " << c.newSize << " in " << c.room);
        TempFolder folder;
        const std::string path = folder.File("old.spf");
        const auto old = c.oldSize == None ? std::vector<uint8_t>() : Pattern(std::size_t(c.oldSize), 7);
        if (c.oldSize != None) WriteBytes(path, old);

        bool saved = true;
        {
            FileSizeLimit full(c.room);
            ASSERT_TRUE(full.Set());
            saved = SaveBy(c.save, path, Pattern(c.newSize, 200));
        }
        EXPECT_FALSE(saved);
        if (c.oldSize == None) {
            EXPECT_TRUE(Names(folder.Path()).empty()) << "no file, not even an empty one";
        } else {
            EXPECT_EQ(FileBytes(path), old);
            EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"old.spf"});
        }
    }
}

TEST(FileReplace, TheNewFileKeepsTheOldOnesPermissions)
{
    for (const mode_t mode : {0600, 0640, 0604, 0755, 0444}) {
        SCOPED_TRACE(testing::Message() << std::oct << mode);
        TempFolder folder;
        const std::string path = folder.File("f");
        WriteBytes(path, Pattern(100, 1));
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        if (mode == 0444 && ::geteuid() != 0) {
            EXPECT_FALSE(WriteRecordOver(path, "ab", 2)) << "a file the program may not write stays";
            EXPECT_EQ(FileBytes(path), Pattern(100, 1));
            continue;
        }
        ASSERT_TRUE(WriteRecordOver(path, "ab", 2));
        EXPECT_EQ(ModeOf(path), mode);
    }

    // A new file gets what the creation mask leaves of read and write for all, as before.
    TempFolder folder;
    const mode_t mask = ::umask(027);
    const bool saved = WriteWholeFile(folder.File("new"), "ab", 2);
    ::umask(mask);
    ASSERT_TRUE(saved);
    EXPECT_EQ(ModeOf(folder.File("new")), 0640u);
}

TEST(FileReplace, TheNewFileKeepsTheOldOnesOwner)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser gives a file to another owner";
    TempFolder folder;
    const std::string path = folder.File("f");
    WriteBytes(path, Pattern(10, 1));
    ASSERT_EQ(::chown(path.c_str(), 1234, 4321), 0);
    ASSERT_TRUE(WriteWholeFile(path, "ab", 2));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 1234u);
    EXPECT_EQ(info.st_gid, 4321u);
}

// A link at the path stays: the file it leads to takes the new bytes, in its own folder.
TEST(FileReplace, ALinkStaysALinkAndTheFileItLeadsToIsReplaced)
{
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // link, what it holds ("@" stands for the folder)
        const char* file;  // where the bytes land
        bool existed;
    } cases[] = {
        {"relative", {{"list.spf", "sub/real.spf"}}, "sub/real.spf", true},
        {"relative from a subfolder", {{"sub/list.spf", "../real.spf"}}, "real.spf", true},
        {"absolute", {{"list.spf", "@/sub/real.spf"}}, "sub/real.spf", true},
        {"chain", {{"list.spf", "one.spf"}, {"one.spf", "sub/real.spf"}}, "sub/real.spf", true},
        {"to nowhere yet", {{"list.spf", "sub/real.spf"}}, "sub/real.spf", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        fs::create_directory(folder.File("sub"));
        const auto old = Pattern(100, 3);
        if (c.existed) WriteBytes(folder.File(c.file), old);
        for (const auto& [link, target] : c.links) {
            std::string to = target;
            if (to.starts_with("@")) to = folder.Path() + to.substr(1);
            fs::create_symlink(to, folder.File(link));
        }
        const auto before = Names(folder.Path());
        const std::string path = folder.File(c.links.front().first);

        ASSERT_TRUE(WriteRecordOver(path, "abcd", 4));

        for (const auto& [link, target] : c.links) EXPECT_TRUE(fs::is_symlink(folder.File(link))) << link;
        std::vector<uint8_t> expected = {'a', 'b', 'c', 'd'};
        if (c.existed) expected.insert(expected.end(), old.begin() + 4, old.end());
        EXPECT_EQ(FileBytes(folder.File(c.file)), expected);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.File(c.file))));
        EXPECT_EQ(Names(folder.Path()), before) << "nothing left beside";
        if (!c.existed) {
            EXPECT_EQ(Names(folder.File("sub")), std::vector<std::string>{"real.spf"});
        }
    }
}

// A folder, a pipe or a link loop at the path, or where its link leads, fails the save and stays.
TEST(FileReplace, WhatIsNoRegularFileIsLeftAsItIs)
{
    TempFolder folder;
    fs::create_directory(folder.File("folder"));
    fs::create_symlink("folder", folder.File("to-folder"));
    ASSERT_TRUE(MakePipe(folder.File("pipe")));
    fs::create_symlink("pipe", folder.File("to-pipe"));
    fs::create_symlink("loop-b", folder.File("loop-a"));
    fs::create_symlink("loop-a", folder.File("loop-b"));
    fs::create_symlink("self", folder.File("self"));
    const auto before = Names(folder.Path());

    for (const char* name : {"folder", "to-folder", "pipe", "to-pipe", "loop-a", "self"})
        for (const Save save : {Save::RecordOver, Save::Whole}) {
            SCOPED_TRACE(name);
            bool saved = true;
            // A save that took the pipe for a file would wait for a reader: the call runs bounded.
            const auto returned = ReturnBesideLonePipes(
                {{folder.File("pipe"), [&] { saved = SaveBy(save, folder.File(name), Pattern(10, 1)); }}});
            EXPECT_TRUE(returned[0]) << "held by the pipe";
            EXPECT_FALSE(saved);
        }
    EXPECT_EQ(Names(folder.Path()), before);
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(folder.File("folder"))));
    EXPECT_TRUE(fs::is_empty(folder.File("folder")));
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(folder.File("pipe"))));
    for (const char* link : {"to-folder", "to-pipe", "loop-a", "loop-b", "self"})
        EXPECT_TRUE(fs::is_symlink(folder.File(link))) << link;
}

}  // namespace
