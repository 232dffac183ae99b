// A port whose device went away holds the terminal's last descriptor. Closing it must keep the
// terminal until the port's lock file is gone: a pseudo-terminal's number is handed out again as
// soon as its last descriptor closes, and a new terminal of that number, another program's, would
// meet the lock still naming it and not open.
//
// Every unlink of this test program passes through the hook below, which notes, at the moment the
// watched lock file goes, whether a descriptor of this program still has the terminal open.
#include "link/qt/SerialLib.h"
#include "sim/pty/PtyServer.h"
#include "support/qt/notifier_activity.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <dlfcn.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

struct LockWatch {
    std::string lockName;  // "LCK..pts_3"
    dev_t terminal;
    bool removed = false;
    bool terminalOpen = false;
};

LockWatch* watch = nullptr;

bool TerminalOpen(dev_t terminal)
{
    DIR* descriptors = ::opendir("/proc/self/fd");
    if (descriptors == nullptr)
        return false;
    bool open = false;
    while (const dirent* entry = ::readdir(descriptors)) {
        struct stat info {};
        if (entry->d_name[0] != '.' && ::fstat(std::atoi(entry->d_name), &info) == 0 && S_ISCHR(info.st_mode)
            && info.st_rdev == terminal)
            open = true;
    }
    ::closedir(descriptors);
    return open;
}

// Qt names a port's lock after its device: "/dev/pts/3" -> "LCK..pts_3".
std::string LockName(const std::string& device)
{
    std::string name = device.substr(std::string("/dev/").size());
    std::replace(name.begin(), name.end(), '/', '_');
    return "LCK.." + name;
}

}  // namespace

extern "C" int unlink(const char* path)
{
    using Unlink = int (*)(const char*);
    static const auto next = reinterpret_cast<Unlink>(::dlsym(RTLD_NEXT, "unlink"));
    if (watch && std::filesystem::path(path).filename() == watch->lockName) {
        watch->removed = true;
        watch->terminalOpen = TerminalOpen(watch->terminal);
    }
    return next(path);
}

namespace {

TEST(LockRelease, AVanishedTerminalIsHeldUntilThePortsLockIsGone)
{
    using Frame = PtyServer::Frame;
    const struct {
        const char* how;
        std::function<void(SerialLib&)> close;
    } cases[] = {
        {"closed by the program", [](SerialLib& serial) { serial.SerialClose(); }},
        {"closed by the transaction that finds it gone",
         [](SerialLib& serial) {
             Frame frame{0xF0, 0x13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF7};
             EXPECT_NE(serial.SerialTransact(frame, 200, -1, 0, 0), SerialOk);
         }},
        {"closed by the event loop", [](SerialLib&) { NotifierActivations(100); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        TempFolder folder{"lock-release"};
        PtyServer server([](const Frame& request) { return std::optional<Frame>(request); });
        ASSERT_TRUE(server.Start());
        ASSERT_TRUE(MakeComLink(folder.Path(), 1, server.SlavePath()));
        struct stat device {};
        ASSERT_EQ(::stat(server.SlavePath().c_str(), &device), 0);
        SerialLib serial;
        ASSERT_EQ(serial.SerialInit(13, 32), SerialOk);
        serial.SetAppFolder(folder.Path());
        ASSERT_EQ(serial.SerialOpen("COM1", 57600), SerialOk);
        server.Vanish();  // the port now has the terminal's last descriptor

        LockWatch seen{LockName(server.SlavePath()), device.st_rdev};
        watch = &seen;
        c.close(serial);
        watch = nullptr;
        EXPECT_EQ(serial.SerialIsOpen(), 0);
        ASSERT_TRUE(seen.removed) << "the port's lock file " << seen.lockName << " was not removed";
        EXPECT_TRUE(seen.terminalOpen) << "the terminal's number was free while the lock still named it";
    }
}

}  // namespace
