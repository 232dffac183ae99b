// The program as its start-up leaves it, without the main frame: unit 0 offline with the factory
// setting and its offline defaults, window slot 0 taken for it, and the slot's control window
// built and loaded (so link failures are reported from then on).
//
//   ScriptedServices services;
//   SharedStateReset reset;                       // before anything sets shared state
//   SimPorts ports;
//   auto panel = OpenOfflinePanel(ports.Folder());
#pragma once

#include "panel/qt/FrmCtrl.h"

#include <memory>
#include <string>

// The whole program state back to its start (ResetSharedState), on construction and at the end.
struct SharedStateReset {
    SharedStateReset();
    ~SharedStateReset();
    SharedStateReset(const SharedStateReset&) = delete;
    SharedStateReset& operator=(const SharedStateReset&) = delete;
};

// `appFolder` becomes AppFolder; the window is ControlWindows[0] until it is destroyed.
std::unique_ptr<FrmCtrl> OpenOfflinePanel(const std::string& appFolder);
