/*
 * Fills a temporary folder with COM1 to COM32 links that point to a missing device, and installs a
 * serial component on that folder. A port gets a pty to its own simulated unit the first time its
 * unit or server is asked for.
 */
#include "support/qt/sim_ports.h"

#include "app/state.h"
#include "sim/pty/PtyServer.h"

#include <stdexcept>

namespace {
constexpr int PortCount = 32;
}  // namespace

SimPorts::SimPorts(double timeoutScale)
{
    if (Folder().empty())
        throw std::runtime_error("no temporary folder");
    const std::string nowhere = Folder() + "/no-such-device";
    for (int n = 1; n <= PortCount; ++n)
        MakeComLink(Folder(), n, nowhere);
    serial_.SerialInit(13, PortCount);
    serial_.SetAppFolder(Folder());
    serial_.SetTimeoutScale(timeoutScale);
    SerialComponent = &serial_;
}

SimPorts::~SimPorts()
{
    if (SerialComponent == &serial_)
        SerialComponent = nullptr;
    serial_.SerialClose();
    ports_.clear();
}

SimUnit& SimPorts::Unit(int port)
{
    auto& slot = ports_[port];
    if (!slot) {
        slot = std::make_unique<Port>();
        // Created on first use only; later calls return the same unit. Any failure throws, so a
        // returned unit always has its pty.
        if (!slot->link.Start() || !MakeComLink(Folder(), port, slot->link.SlavePath()))
            throw std::runtime_error("no pty for COM" + std::to_string(port));
    }
    return slot->unit;
}

PtyServer& SimPorts::Server(int port)
{
    // Called for its side effect: the port then exists, so ports_[port] is never null below.
    Unit(port);
    return ports_[port]->link.Server();
}
