// Opening a whole-unit preset file against a unit paced at wire speed: 116 block writes, the
// apply, the fixed 1000 ms pause, the window's refresh and the mute flags. Reported against its
// floor, 118 exchanges on the wire plus the pause.
#include "bench/paced_window.h"

#include "app/factory.h"
#include "app/image.h"
#include "link/unit_state.h"
#include "outputs/device_preset_file.h"
#include "outputs/qt/device_preset_files.h"
#include "panel/qt/FrmCtrl.h"
#include "ui/production_services.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int OpenRequests = 116 + 1 + 1;
constexpr double ApplyPauseMs = 1000;

// The program's own services, but the open dialog picks the benchmark's file.
class PickedFile : public ProductionServices {
public:
    explicit PickedFile(std::string path) : path_(std::move(path)) {}
    std::optional<std::string> OpenFileDialog(const FileDialogRequest&) override { return path_; }

private:
    std::string path_;
};

void BM_OpenDevicePresetFile(benchmark::State& state)
{
    EnsureApplication();
    PacedUnit paced(true);
    if (!paced.ready) {
        state.SkipWithError("no simulated unit");
        return;
    }
    PacedControlWindow control(paced);

    const std::string path = paced.folder + "/bench.TRV";
    WriteDevicePresetFile(path, DeviceImages[0]);
    PickedFile services(path);
    InstallServices(&services);

    double totalMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        OpenDevicePresetFile();
        totalMs += MsSince(start);
    }
    InstallServices(nullptr);
    ControlWindows[0] = nullptr;
    SerialComponent = nullptr;
    if (paced.unit.RequestCount() != static_cast<uint32_t>(OpenRequests * state.iterations()))
        state.SkipWithError("the opening did not send its 118 requests");

    const double meanMs = state.iterations() ? totalMs / static_cast<double>(state.iterations()) : 0;
    state.counters["requests"] = OpenRequests;
    state.counters["mean_ms"] = meanMs;
    state.counters["vs_floor"] = meanMs / (OpenRequests * ExchangeFloorMs + ApplyPauseMs);
}
BENCHMARK(BM_OpenDevicePresetFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
