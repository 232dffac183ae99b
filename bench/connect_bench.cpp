// The connect read against a unit on a pseudo-terminal that holds each reply back by its wire
// time at 57600 baud: 99 requests plus two per stored memory, 159 with all 30 memories stored.
// Reported against the physical floor of one exchange, a 13-byte request and a 13-byte reply on
// the wire (26 bytes of ten bits: 4.51 ms). Unpaced, the time is the link's own cost.
#include "app/state.h"
#include "link/qt/SerialLib.h"
#include "link/qt/connect_read.h"
#include "sim/pty/PtyServer.h"
#include "sim/sim_pty_link.h"
#include "sim/sim_unit.h"
#include "ui/progress_bar.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int StoredMemories = 30;
constexpr int ConnectRequests = 99 + 2 * StoredMemories;
constexpr double ByteMs = 10 * 1000.0 / 57600;
constexpr double ExchangeFloorMs = 26 * ByteMs;

void EnsureApplication()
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

// A unit with 30 stored memories behind "COM1" in a folder of its own, and the serial
// component connected to it.
struct PacedUnit {
    explicit PacedUnit(bool paced)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "connect-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data()) ? pattern : std::string();
        for (int k = 0; k < StoredMemories; ++k)
            unit.PreloadMemory(k, "Memory " + std::to_string(k + 1));
        link.Server().SetWirePacing(paced);
        ready = !folder.empty() && link.Start() && MakeComLink(folder, 1, link.SlavePath())
                && serial.SerialInit(13, 32) == 0;
        serial.SetAppFolder(folder);
        ready = ready && serial.SerialOpen("COM1", 57600) == 0;
    }
    ~PacedUnit()
    {
        serial.SerialClose();
        link.Stop();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    std::string folder;
    SimUnit unit;
    SimPtyLink link{unit};
    SerialLib serial;
    bool ready = false;
};

void BM_ConnectRead(benchmark::State& state)
{
    EnsureApplication();
    const bool wirePaced = state.range(0) != 0;
    PacedUnit paced(wirePaced);
    if (!paced.ready) {
        state.SkipWithError("no simulated unit");
        return;
    }
    SerialComponent = &paced.serial;
    Offline = False;
    PortOpen = True;
    SuspendSend = False;
    ReportLinkErrors = True;
    QWidget host;
    ProgressBar progress(&host);

    double totalMs = 0;
    for (auto _ : state) {
        DeviceImage image{};
        DeviceRecord record{};
        const auto start = std::chrono::steady_clock::now();
        const bool read = ReadUnitState(image, record, progress);
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (!read) {
            state.SkipWithError("the read failed");
            break;
        }
        benchmark::DoNotOptimize(record);
    }
    SerialComponent = nullptr;
    if (paced.unit.RequestCount() != static_cast<uint32_t>(ConnectRequests * state.iterations()))
        state.SkipWithError("not one request per step of the read");

    const double meanMs = state.iterations() ? totalMs / static_cast<double>(state.iterations()) : 0;
    state.counters["requests"] = ConnectRequests;
    state.counters["mean_ms"] = meanMs;
    state.counters["ms_per_request"] = meanMs / ConnectRequests;
    if (wirePaced) {
        state.counters["vs_wire_floor"] = meanMs / (ConnectRequests * ExchangeFloorMs);
    }
}
BENCHMARK(BM_ConnectRead)->ArgName("paced")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
