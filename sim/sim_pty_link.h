// The simulated unit served on a pseudo-terminal: each reply goes out with
// the length and the delay that the unit's faults give it (a Short fault
// sends fewer than 13 bytes, a reply delay holds the reply back).
#pragma once

#include <optional>
#include <string>

#include "sim/pty/PtyServer.h"
#include "sim/sim_unit.h"

class SimPtyLink {
public:
    explicit SimPtyLink(SimUnit& unit);

    bool Start() { return server_.Start(); }
    void Stop() { server_.Stop(); }
    std::string SlavePath() const { return server_.SlavePath(); }
    // The server itself, for wire pacing, waits and "port vanishing". Its
    // reply length and reply delay are set per reply from the unit's faults.
    PtyServer& Server() { return server_; }

private:
    std::optional<PtyServer::Frame> Answer(const PtyServer::Frame& request);

    SimUnit& unit_;
    PtyServer server_;
};
