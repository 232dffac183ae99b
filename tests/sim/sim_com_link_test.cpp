// The "COM<n>" link that the simulated-unit program publishes: made where the
// name is free, replacing only a link to a terminal that is gone, and removed
// only while it still leads to the program's own terminal; and what the
// program says when it is not made.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <latch>
#include <string>
#include <thread>

#include "sim/sim_com_link.h"
#include "sim/sim_com_link_message.h"

namespace {

namespace fs = std::filesystem;

class ComLinkTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "sim-com-link-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path Entry(int n) const { return folder_ / ("COM" + std::to_string(n)); }
    std::string ContentOf(const fs::path& path) const
    {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path folder_;
};

// Pseudo-terminal paths far beyond the kernel's limit of terminals, so they
// never exist however many terminals other tests hold open.
constexpr const char* GoneTerminal = "/dev/pts/999991";
constexpr const char* OtherGoneTerminal = "/dev/pts/999992";

TEST_F(ComLinkTest, MakesALinkAndReplacesOnlyAStaleTerminalLink)
{
    EXPECT_EQ(ComLinkPath(folder_.string(), 7), Entry(7).string());
    EXPECT_EQ(PublishComLink(folder_.string(), 7, GoneTerminal).Result, ComLinkResult::Made);
    EXPECT_EQ(fs::read_symlink(Entry(7)), GoneTerminal);
    // What a killed run left behind: its terminal is gone.
    EXPECT_TRUE(IsStaleTerminalLink(Entry(7).string()));
    EXPECT_EQ(PublishComLink(folder_.string(), 7, OtherGoneTerminal).Result, ComLinkResult::Made);
    EXPECT_EQ(fs::read_symlink(Entry(7)), OtherGoneTerminal);
    EXPECT_FALSE(fs::exists(Entry(1)));
}

TEST_F(ComLinkTest, LeavesEveryOtherEntryOfThatNameAlone)
{
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    const std::string liveTerminal = ptsname(terminal);

    std::ofstream(Entry(1)) << "user data";
    fs::create_directory(Entry(2));
    fs::create_symlink("/dev/null", Entry(3));
    fs::create_symlink("/dev/ttyUSB0", Entry(4));   // a user's adaptor, plugged in or not
    fs::create_symlink(liveTerminal, Entry(5));     // another simulator still serving
    fs::create_symlink("/tmp/pts/999991", Entry(6));
    const std::string kinds[] = {"a file", "a folder", "a link to /dev/null", "a link to /dev/ttyUSB0",
                                 "a link to " + liveTerminal, "a link to /tmp/pts/999991"};
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(IsStaleTerminalLink(Entry(n).string()));
        const ComLinkOutcome outcome = PublishComLink(folder_.string(), n, GoneTerminal);
        EXPECT_EQ(outcome.Result, ComLinkResult::Taken);
        EXPECT_EQ(ComLinkMessage(outcome, folder_.string(), n),
                  Entry(n).string() + " exists (" + kinds[n - 1]
                      + ") and is left alone; choose another number, e.g. --com 7");
    }
    EXPECT_EQ(ContentOf(Entry(1)), "user data");
    EXPECT_TRUE(fs::is_directory(Entry(2)));
    EXPECT_EQ(fs::read_symlink(Entry(3)), "/dev/null");
    EXPECT_EQ(fs::read_symlink(Entry(4)), "/dev/ttyUSB0");
    EXPECT_EQ(fs::read_symlink(Entry(5)), liveTerminal);
    EXPECT_EQ(fs::read_symlink(Entry(6)), "/tmp/pts/999991");
    close(terminal);
}

// A live pseudo-terminal, closed when the test ends.
class Terminal {
public:
    Terminal() : fd_(posix_openpt(O_RDWR | O_NOCTTY)) {}
    ~Terminal() { if (fd_ >= 0) close(fd_); }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    bool Open() const { return fd_ >= 0; }
    std::string Path() const { return ptsname(fd_); }

private:
    int fd_;
};

// A killed run's terminal number is handed to the next run, so the link it left leads to the
// new run's own terminal.
TEST_F(ComLinkTest, ReplacesALeftLinkThatLeadsToItsOwnTerminal)
{
    Terminal own;
    ASSERT_TRUE(own.Open());
    fs::create_symlink(own.Path(), Entry(4));
    EXPECT_EQ(PublishComLink(folder_.string(), 4, own.Path()).Result, ComLinkResult::Made);
    EXPECT_EQ(fs::read_symlink(Entry(4)), own.Path());
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(ComLinkTest, OfTwoRunsPublishingOneNameOnlyOneIsToldItWasMade)
{
    Terminal first;
    Terminal second;
    ASSERT_TRUE(first.Open() && second.Open());
    for (int round = 0; round < 300; ++round) {
        fs::remove(Entry(1));
        fs::create_symlink(GoneTerminal, Entry(1));
        ComLinkResult results[2]{};
        const std::string targets[2] = {first.Path(), second.Path()};
        std::latch start(2);
        auto publish = [&](int i) {
            start.arrive_and_wait();
            results[i] = PublishComLink(folder_.string(), 1, targets[i]).Result;
        };
        std::thread a(publish, 0);
        std::thread b(publish, 1);
        a.join();
        b.join();
        SCOPED_TRACE(round);
        const int made = (results[0] == ComLinkResult::Made) + (results[1] == ComLinkResult::Made);
        ASSERT_EQ(made, 1);
        const int winner = results[0] == ComLinkResult::Made ? 0 : 1;
        ASSERT_TRUE(results[1 - winner] == ComLinkResult::Taken ||
                    results[1 - winner] == ComLinkResult::TakenMeanwhile);
        ASSERT_EQ(fs::read_symlink(Entry(1)), targets[winner]);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

// An entry made between the look at a left-over link and its replacement is the user's.
TEST_F(ComLinkTest, KeepsAnEntryMadeAfterTheLeftLinkWasJudged)
{
    fs::create_symlink(GoneTerminal, Entry(2));
    const JudgedComEntry judged = JudgeComEntry(Entry(2).string(), OtherGoneTerminal);
    ASSERT_TRUE(judged.Exists() && judged.LeftOver);
    fs::remove(Entry(2));
    std::ofstream(Entry(2)) << "user data";
    const ComLinkOutcome kept = PublishOverJudgedEntry(Entry(2).string(), judged, OtherGoneTerminal);
    EXPECT_EQ(kept.Result, ComLinkResult::Taken);
    EXPECT_EQ(kept.MovedAside, "");
    EXPECT_EQ(ContentOf(Entry(2)), "user data");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);

    // The judged link itself is replaced.
    fs::remove(Entry(2));
    fs::create_symlink(GoneTerminal, Entry(2));
    const JudgedComEntry again = JudgeComEntry(Entry(2).string(), OtherGoneTerminal);
    EXPECT_EQ(PublishOverJudgedEntry(Entry(2).string(), again, OtherGoneTerminal).Result,
              ComLinkResult::Made);
    EXPECT_EQ(fs::read_symlink(Entry(2)), OtherGoneTerminal);
}

// That entry was moved aside with the left-over link, and another run's link took the name before
// it could go back: it stays where it was moved, and the message says where.
TEST_F(ComLinkTest, SaysWhereAnEntryStaysThatCouldNotBePutBack)
{
    Terminal winner;
    ASSERT_TRUE(winner.Open());
    fs::create_symlink(GoneTerminal, Entry(2));
    const JudgedComEntry judged = JudgeComEntry(Entry(2).string(), OtherGoneTerminal);
    ASSERT_TRUE(judged.LeftOver);
    fs::remove(Entry(2));
    const fs::path aside = folder_ / "COM2.moved";
    std::ofstream(aside) << "user data";
    fs::create_symlink(winner.Path(), Entry(2));

    const ComLinkOutcome outcome =
        ReplaceMovedEntry(Entry(2).string(), aside.string(), judged, OtherGoneTerminal);
    EXPECT_EQ(outcome.Result, ComLinkResult::Taken);
    EXPECT_EQ(outcome.MovedAside, aside.string());
    EXPECT_EQ(ContentOf(aside), "user data");
    EXPECT_EQ(fs::read_symlink(Entry(2)), winner.Path());
    EXPECT_EQ(ComLinkMessage(outcome, folder_.string(), 2),
              Entry(2).string() + " (a file) could not be put back after another entry took its name; "
                  "it is now " + aside.string() + "; choose another number, e.g. --com 1");
}

// The name was free at the look, and another run's link came in before this run's: that run
// took it; no entry of the user's is in the way.
TEST_F(ComLinkTest, TellsTheRunThatFoundTheNameFreeThatAnotherRunTookIt)
{
    Terminal winner;
    ASSERT_TRUE(winner.Open());
    const JudgedComEntry judged = JudgeComEntry(Entry(1).string(), OtherGoneTerminal);
    ASSERT_FALSE(judged.Exists());
    fs::create_symlink(winner.Path(), Entry(1));

    const ComLinkOutcome outcome = PublishOverJudgedEntry(Entry(1).string(), judged, OtherGoneTerminal);
    EXPECT_EQ(outcome.Result, ComLinkResult::TakenMeanwhile);
    EXPECT_EQ(fs::read_symlink(Entry(1)), winner.Path());
    EXPECT_EQ(ComLinkMessage(outcome, folder_.string(), 1),
              Entry(1).string()
                  + " was taken meanwhile by another run and is left alone; choose another number, e.g. --com 2");
}

TEST_F(ComLinkTest, MakesAMissingFolderButNotOneWhereAFileStands)
{
    const fs::path missing = folder_ / "new" / "home";
    EXPECT_EQ(PublishComLink(missing.string(), 1, GoneTerminal).Result, ComLinkResult::Made);
    EXPECT_EQ(fs::read_symlink(missing / "COM1"), GoneTerminal);

    std::ofstream(Entry(1)) << "user data";
    EXPECT_EQ(PublishComLink(Entry(1).string(), 1, GoneTerminal).Result, ComLinkResult::NoFolder);
    EXPECT_EQ(ContentOf(Entry(1)), "user data");
}

TEST_F(ComLinkTest, FreeNumberPassesOverTakenEntries)
{
    EXPECT_EQ(FreeComNumber(folder_.string()), 1);
    fs::create_symlink("/dev/null", Entry(1));
    std::ofstream(Entry(2)) << "";
    fs::create_symlink(GoneTerminal, Entry(3));
    EXPECT_EQ(FreeComNumber(folder_.string()), 3);
    fs::remove(Entry(3));
    for (int n = 3; n <= 32; ++n)
        std::ofstream(Entry(n)) << "";
    EXPECT_EQ(FreeComNumber(folder_.string()), 0);
}

TEST_F(ComLinkTest, RemovesOnlyItsOwnLink)
{
    ASSERT_EQ(PublishComLink(folder_.string(), 3, "/dev/pts/41").Result, ComLinkResult::Made);
    // Another run took the name over meanwhile: its link stays.
    fs::remove(Entry(3));
    fs::create_symlink("/dev/pts/50", Entry(3));
    EXPECT_FALSE(RemoveComLink(folder_.string(), 3, "/dev/pts/41"));
    EXPECT_EQ(fs::read_symlink(Entry(3)), "/dev/pts/50");
    EXPECT_TRUE(RemoveComLink(folder_.string(), 3, "/dev/pts/50"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(Entry(3))));
    EXPECT_FALSE(RemoveComLink(folder_.string(), 3, "/dev/pts/50"));

    std::ofstream(Entry(4)) << "user data";
    EXPECT_FALSE(RemoveComLink(folder_.string(), 4, "/dev/pts/41"));
    EXPECT_EQ(ContentOf(Entry(4)), "user data");
}

}  // namespace
