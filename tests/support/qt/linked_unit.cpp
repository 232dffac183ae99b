/*
 * Connects the program to a simulated unit through a pseudo-terminal. Start makes a temporary
 * folder, starts the pty link and links COM3 in that folder to the pty. It then opens the real
 * serial component on that port and sets the shared connection flags. The destructor closes the
 * port, stops the link and removes the folder.
 */
#include "linked_unit.h"

#include <cstdlib>
#include <filesystem>

#include "app/state.h"
#include "sim/pty/PtyServer.h"

LinkedUnit::LinkedUnit() = default;

LinkedUnit::~LinkedUnit()
{
    // Cleared only while it still points at this component, so that shared state never points at
    // the component after it is destroyed.
    if (SerialComponent == serial_.get()) SerialComponent = nullptr;
    if (serial_) serial_->SerialClose();
    link_.Stop();
    if (!folder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
}

bool LinkedUnit::Start(double timeoutScale)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "linked-unit-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, so pattern becomes the created folder's path.
    if (!mkdtemp(pattern.data())) return false;
    folder_ = pattern;
    if (!link_.Start() || !MakeComLink(folder_, PortNumber, link_.SlavePath())) return false;

    serial_ = std::make_unique<SerialLib>();
    if (serial_->SerialInit(13, 32) != 0) return false;
    serial_->SetAppFolder(folder_);
    serial_->SetTimeoutScale(timeoutScale);
    if (serial_->SerialOpen("COM" + std::to_string(PortNumber), 57600) != 0) return false;

    SerialComponent = serial_.get();
    AppFolder = folder_;
    ComPortNumber = PortNumber;
    Offline = False;
    PortOpen = True;
    LinkOk = True;
    Connected = 1;
    ReportLinkErrors = True;
    return true;
}

std::vector<SimFrame> LinkedUnit::Requests() const
{
    std::vector<SimFrame> requests;
    for (const SimExchange& exchange : unit.Log()) requests.push_back(exchange.Request);
    return requests;
}

// The fault starts at the next request: after 4 requests, the unit is silent from request 5 on.
void LinkedUnit::GoSilent() { unit.AddFault(SilentFrom(unit.RequestCount() + 1)); }
