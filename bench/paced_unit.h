// What the link benchmarks share: a QApplication for the widgets they need, the wire floor of
// one exchange, and a simulated unit behind "COM1" in a folder of its own with the serial
// component open on it.
//
// The floor is a 13-byte request and a 13-byte reply on the wire at 57600 baud: 26 bytes of ten
// bits, 4.51 ms. Paced, the unit holds each reply back by that wire time.
#pragma once

#include "app/state.h"
#include "link/qt/SerialLib.h"
#include "sim/sim_com_link.h"
#include "sim/sim_pty_link.h"
#include "sim/sim_unit.h"

#include <QApplication>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

inline constexpr double WireByteMs = 10 * 1000.0 / 57600;
inline constexpr double ExchangeFloorMs = 26 * WireByteMs;

inline void EnsureApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tarvo_bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);  // lives until the process ends
}

inline double MsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// `prepare` runs on the unit before it starts serving (preloads).
struct PacedUnit {
    template <class Prepare>
    PacedUnit(bool paced, Prepare prepare)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tarvo-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data()) ? pattern : std::string();
        prepare(unit);
        link.Server().SetWirePacing(paced);
        ready = !folder.empty() && link.Start() && MakeComLink(folder, 1, link.SlavePath())
                && serial.SerialInit(13, 32) == 0;
        serial.SetAppFolder(folder);
        ready = ready && serial.SerialOpen("COM1", 57600) == 0;
    }
    explicit PacedUnit(bool paced) : PacedUnit(paced, [](SimUnit&) {}) {}
    ~PacedUnit()
    {
        if (SerialComponent == &serial)
            SerialComponent = nullptr;
        serial.SerialClose();
        link.Stop();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    PacedUnit(const PacedUnit&) = delete;
    PacedUnit& operator=(const PacedUnit&) = delete;

    // The program online on this unit, link failures reported.
    void Connect()
    {
        SerialComponent = &serial;
        Offline = False;
        PortOpen = True;
        SuspendSend = False;
        ReportLinkErrors = True;
    }

    std::string folder;
    SimUnit unit;
    SimPtyLink link{unit};
    SerialLib serial;
    bool ready = false;
};
