// The setup wizard's "Cargar" against a unit paced at wire speed: the build, 8 mutes, 116 block
// writes, the apply, the fixed 1000 ms pause and the window's refresh. Reported against its floor,
// 125 exchanges on the wire plus the pause. Unpaced, the time less the pause is the program's own
// cost (the build, the link and the refresh).
#include "bench/paced_window.h"

#include "app/factory.h"
#include "app/image.h"
#include "link/unit_state.h"
#include "panel/qt/FrmCtrl.h"
#include "presets/bank_cache.h"
#include "presets/preset_capture.h"
#include "presets/qt/FrmSetupWizard.h"
#include "ui/production_services.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int LoadRequests = 8 + 116 + 1;
constexpr double ApplyPauseMs = 1000;

void FillCaches()
{
    ParamBlock factory{};
    std::copy(DefaultParamBlock.begin(), DefaultParamBlock.end(), factory.begin());
    FactorySpeakerCache[0] = CaptureSpeakerRecord(factory, 2);
    CompleteSpeakerRecord(FactorySpeakerCache[0], "Factory", false);
    FactoryAmpCache[0] = CaptureAmpRecord(factory, 2);
    CompleteAmpRecord(FactoryAmpCache[0], "Amp");
}

void BM_SetupWizardLoad(benchmark::State& state)
{
    EnsureApplication();
    const bool wirePaced = state.range(0) != 0;
    PacedUnit paced(wirePaced);
    if (!paced.ready) {
        state.SkipWithError("no simulated unit");
        return;
    }
    PacedControlWindow control(paced);
    FrmCtrl& window = control.window;
    FillCaches();
    ProductionServices services;
    InstallServices(&services);

    double totalMs = 0;
    for (auto _ : state) {
        FrmSetupWizard wizard(&window);
        for (int page = 0; page < 3; ++page) wizard.Command1.UserClick();
        const auto start = std::chrono::steady_clock::now();
        wizard.Command1.UserClick();  // "Cargar"
        totalMs += MsSince(start);
    }
    InstallServices(nullptr);
    ControlWindows[0] = nullptr;
    SerialComponent = nullptr;
    if (paced.unit.RequestCount() != static_cast<uint32_t>(LoadRequests * state.iterations()))
        state.SkipWithError("the load did not send its 125 requests");

    const double meanMs = state.iterations() ? totalMs / static_cast<double>(state.iterations()) : 0;
    state.counters["requests"] = LoadRequests;
    state.counters["mean_ms"] = meanMs;
    if (wirePaced)
        state.counters["vs_floor"] = meanMs / (LoadRequests * ExchangeFloorMs + ApplyPauseMs);
    else
        state.counters["own_ms"] = meanMs - ApplyPauseMs;
}
BENCHMARK(BM_SetupWizardLoad)
    ->ArgName("paced")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
