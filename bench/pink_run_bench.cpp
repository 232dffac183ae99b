// A pink-noise auto-EQ run of three measurements against a unit on a pseudo-terminal that holds
// each reply back by its wire time and measures for as long as the run's analyser setup takes on
// the unit: four averaged measures of 32768 samples, one of 16384 and one of 4096 at 48 kHz
// (3.157 s). The room has one band 4 dB up; at the high precision the run converges at its third
// measurement. Real services and timers: the one-second measurement tick, the 2 s pause after the
// inputs are released, the event pumping.
#include "analyser/qt/FrmRTAWizard.h"
#include "analyser/rta_state.h"
#include "app/image.h"
#include "app/state.h"
#include "bench/paced_unit.h"
#include "link/commands.h"
#include "link/unit_state.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>

namespace {

constexpr int SampleRate = 48000;
constexpr int MeasuredSamples = 4 * 32768 + 16384 + 4096;
constexpr auto MeasuringTime = std::chrono::milliseconds(1000LL * MeasuredSamples / SampleRate);

void BM_PinkRunOfThreeMeasurements(benchmark::State& state)
{
    EnsureApplication();
    PacedUnit paced(true, [](SimUnit& unit) {
        std::array<double, 28> room{};
        room[10] = 4;
        unit.SetRoomCurve(room);
        unit.SetMeasurementBusyTime(MeasuringTime);
    });
    if (!paced.ready || !LoadFactoryImage(0)) {
        state.SkipWithError("no simulated unit");
        return;
    }
    AppFolder = paced.folder;
    DeviceImages[0].ParamBlock[GeneratorIdx + GeneratorNoiseLevelPos] = 26;  // -20 dBu
    paced.Connect();

    double totalMs = 0;
    uint32_t measurements = 0;
    for (auto _ : state) {
        FrmRTAWizard wizard;
        wizard.Label5[0].onClick();  // analyser mode
        wizard.Label5[2].onClick();  // the pink-noise page
        wizard.Combo5[1].SetListIndex(27);
        wizard.Combo5[0].SetListIndex(0);
        wizard.Combo5[2].SetListIndex(2);  // High: +-1 dB
        wizard.Combo4.SetListIndex(1);     // 3 cycles
        const auto start = std::chrono::steady_clock::now();
        wizard.Label5[4].onClick();
        totalMs += MsSince(start);
        if (Offline == True) {
            state.SkipWithError("the link failed");
            break;
        }
        measurements = 0;
        for (const SimExchange& e : paced.unit.Log())
            if (e.Request[3] == CmdStartMeasurement) ++measurements;
    }
    SerialComponent = nullptr;
    state.counters["measurements"] = measurements;
    state.counters["measuring_s"] = MeasuringTime.count() / 1000.0;
    state.counters["run_s"] = state.iterations() ? totalMs / 1000.0 / static_cast<double>(state.iterations()) : 0;
}
BENCHMARK(BM_PinkRunOfThreeMeasurements)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
