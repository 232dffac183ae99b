// Simulated units behind "COM<n>" links in a temporary application folder, and the serial
// component that the program uses, installed as SerialComponent with its time-outs scaled down.
//
//   SimPorts ports;                       // COM1..COM32 lead nowhere: no machine port is tried
//   SimUnit& unit = ports.Unit(5);        // a unit behind COM5
//   ports.Unit(1).AddFault(SilentFrom(1)); // COM1 opens, but nothing answers
//
// Destroying it stops the units and takes SerialComponent back to nullptr.
#pragma once

#include "link/qt/SerialLib.h"
#include "sim/sim_pty_link.h"
#include "sim/sim_unit.h"
#include "support/temp_folder.h"

#include <map>
#include <memory>
#include <string>

class SimPorts {
public:
    explicit SimPorts(double timeoutScale = 0.1);
    ~SimPorts();
    SimPorts(const SimPorts&) = delete;
    SimPorts& operator=(const SimPorts&) = delete;

    // The unit behind COM<port>, made and started on first use.
    SimUnit& Unit(int port);
    // The pty server of COM<port>'s unit (wire pacing, request counts).
    PtyServer& Server(int port);

    const std::string& Folder() const { return folder_.Path(); }
    SerialLib& Serial() { return serial_; }

private:
    struct Port {
        SimUnit unit;
        SimPtyLink link{unit};
    };

    TempFolder folder_{"sim-ports"};
    SerialLib serial_;
    std::map<int, std::unique_ptr<Port>> ports_;
};
