// tarvo-sim: a simulated unit on a pseudo-terminal, for trying the program
// without hardware. Prints the terminal's path (after the COM link, if asked
// for, is in place) and serves until SIGINT, SIGTERM or SIGHUP.
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include <pthread.h>

#include "sim/sim_com_link.h"
#include "sim/sim_com_link_message.h"
#include "sim/sim_options.h"
#include "sim/sim_pty_link.h"
#include "sim/sim_unit.h"

namespace {

constexpr int ExitOk = 0;
constexpr int ExitFailed = 1;
constexpr int ExitBadOptions = 2;

// The signals that end the program. They are blocked in every thread (the
// server's thread inherits the mask) and taken by sigwait in main.
sigset_t StopSignals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    return set;
}

int Serve(const SimOptions& options)
{
    const sigset_t stopSignals = StopSignals();
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    SimUnit unit;
    ApplySimOptions(options, unit);
    SimPtyLink link(unit);
    link.Server().SetWirePacing(options.Pace);
    if (!link.Start()) {
        std::cerr << "tarvo-sim: cannot open a pseudo-terminal\n";
        return ExitFailed;
    }
    const std::string slave = link.SlavePath();

    const bool linked = !options.LinkFolder.empty();
    if (linked) {
        const ComLinkOutcome made = PublishComLink(options.LinkFolder, options.ComNumber, slave);
        if (made.Result != ComLinkResult::Made) {
            std::cerr << "tarvo-sim: "
                      << ComLinkMessage(made, options.LinkFolder, options.ComNumber) << '\n';
            link.Stop();
            return ExitFailed;
        }
    }
    std::cout << slave << std::endl;

    int signal = 0;
    sigwait(&stopSignals, &signal);

    if (linked)
        RemoveComLink(options.LinkFolder, options.ComNumber, slave);
    link.Stop();
    return ExitOk;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    const SimOptionsParse parsed = ParseSimOptions(args);
    if (!parsed.Ok()) {
        std::cerr << "tarvo-sim: " << parsed.Error << " (see --help)\n";
        return ExitBadOptions;
    }
    if (parsed.Options.Help) {
        std::cout << SimUsage();
        return ExitOk;
    }
    return Serve(parsed.Options);
}
