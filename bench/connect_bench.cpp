// The connect read against a unit on a pseudo-terminal that holds each reply back by its wire
// time at 57600 baud: 99 requests plus two per stored memory, 159 with all 30 memories stored.
// Reported against the physical floor of one exchange, a 13-byte request and a 13-byte reply on
// the wire (26 bytes of ten bits: 4.51 ms). Unpaced, the time is the link's own cost.
#include "bench/paced_unit.h"
#include "link/qt/connect_read.h"
#include "sim/pty/PtyServer.h"
#include "ui/progress_bar.h"

#include <benchmark/benchmark.h>

#include <QWidget>

#include <string>

namespace {

constexpr int StoredMemories = 30;
constexpr int ConnectRequests = 99 + 2 * StoredMemories;

void BM_ConnectRead(benchmark::State& state)
{
    EnsureApplication();
    const bool wirePaced = state.range(0) != 0;
    PacedUnit paced(wirePaced, [](SimUnit& unit) {
        for (int k = 0; k < StoredMemories; ++k)
            unit.PreloadMemory(k, "Memory " + std::to_string(k + 1));
    });
    if (!paced.ready) {
        state.SkipWithError("no simulated unit");
        return;
    }
    paced.Connect();
    QWidget host;
    ProgressBar progress(&host);

    double totalMs = 0;
    for (auto _ : state) {
        DeviceImage image{};
        DeviceRecord record{};
        const auto start = std::chrono::steady_clock::now();
        const bool read = ReadUnitState(image, record, progress);
        totalMs += MsSince(start);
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
