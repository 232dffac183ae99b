// The program connected to a simulated unit over a pseudo-terminal, as the
// port search leaves it: a temporary application folder holding "COM3" (a
// link to the pty), the real serial component open on it with its time-outs
// scaled down, Offline cleared, PortOpen, Connected, and link errors
// reported. Destruction closes the port, stops the unit and removes the
// folder; the shared flags are left for the test's own reset.
//
//   LinkedUnit linked;
//   ASSERT_TRUE(linked.Start());
//   ... SendCommand(...) reaches linked.unit ...
//   linked.unit.AddFault(SilentFrom(linked.unit.RequestCount() + 1));  // the unit goes silent
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "link/qt/SerialLib.h"
#include "sim/sim_pty_link.h"
#include "sim/sim_unit.h"

class LinkedUnit {
public:
    // A failed request costs its time-out times this (5000 ms -> 250 ms).
    static constexpr double TimeoutScale = 0.05;
    static constexpr int PortNumber = 3;

    LinkedUnit();
    ~LinkedUnit();
    LinkedUnit(const LinkedUnit&) = delete;
    LinkedUnit& operator=(const LinkedUnit&) = delete;

    // False when the pty, the folder or the port could not be set up. A test whose unit must
    // answer in time on a loaded machine passes a larger scale (1.0: the program's own time-outs).
    bool Start(double timeoutScale = TimeoutScale);
    const std::string& Folder() const { return folder_; }

    // Every request the unit has seen since the last ClearLog, in order.
    std::vector<SimFrame> Requests() const;
    // The unit goes silent from its next request on.
    void GoSilent();

    SimUnit unit;

private:
    SimPtyLink link_{unit};
    std::unique_ptr<SerialLib> serial_;
    std::string folder_;
};
