// The refresh of the control window from a full image (every equaliser band, section and
// crossover filter set away from flat, no link), with sending suspended, as its callers run it:
// quietly (the graphs painted once, at its end, as after a connect or a recall) and painting as
// it goes (as after a preset file). Each reports its mean time per refresh ("mean_ms").
#include "bench/paced_unit.h"

#include "app/factory.h"
#include "app/image.h"
#include "link/unit_state.h"
#include "outputs/qt/refresh.h"
#include "panel/qt/FrmCtrl.h"

#include <benchmark/benchmark.h>

namespace {

// The factory image with every curve-bearing block in use.
void FillImage(DeviceImage& image)
{
    ParamBlock& block = image.ParamBlock;
    for (int b = 0; b < 56; ++b)
        block[GeqIdx[b]] = static_cast<uint8_t>((b * 7) % 49);
    for (int out = 2; out < 8; ++out)
        block[PeqBypIdx[out]] = 0;
    for (int s = 0; s < 18; ++s) {
        const int at = PeqIdx[s];
        const int hz = 100 + 400 * s;
        block[at + PeqTypePos] = static_cast<uint8_t>(s % 9 == 8 ? 0 : s % 9);
        block[at + PeqFreqPos] = static_cast<uint8_t>(hz >> 8);
        block[at + PeqFreqPos + 1] = static_cast<uint8_t>(hz & 0xFF);
        block[at + PeqStepPos] = static_cast<uint8_t>(5 + 3 * s);
        block[at + PeqGainPos] = static_cast<uint8_t>(s % 2 ? 36 : 12);
    }
    for (int f = 0; f < 12; ++f) {
        const int at = XoverIdx[f];
        const int hz = f % 2 ? 8000 - 300 * f : 40 + 30 * f;
        block[at + XoverFreqPos] = static_cast<uint8_t>(hz >> 8);
        block[at + XoverFreqPos + 1] = static_cast<uint8_t>(hz & 0xFF);
        block[at + XoverSlopePos] = static_cast<uint8_t>(1 + f % 8);
    }
    block[InputLinkIdx] = 0;
    block[OutputLinkBitsIdx] = 0;
}

FrmCtrl& Program()
{
    static FrmCtrl* window = nullptr;
    if (window != nullptr)
        return *window;
    EnsureApplication();
    Offline = True;
    InitDefaultDevice();
    TakeDeviceSlot(0);
    window = new FrmCtrl;  // lives until the process ends, as the application does
    ControlWindows[0] = window;
    window->Load();
    window->Timer1.SetEnabled(false);
    return *window;
}

void RunRefreshes(benchmark::State& state, int16_t noPlot)
{
    // Other benchmarks of this program take slot 0 and unit 0's image for their own window.
    ControlWindows[0] = &Program();
    CurrentSlot = 0;
    FillImage(DeviceImages[0]);
    double totalMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        NoPlot = noPlot;
        SuspendSend = True;
        LoadControlsFromImage();
        SuspendSend = False;
        totalMs += MsSince(start);
    }
    state.counters["mean_ms"] = state.iterations() ? totalMs / static_cast<double>(state.iterations()) : 0;
}

void BM_RefreshQuietly(benchmark::State& state) { RunRefreshes(state, 1); }
void BM_RefreshPaintingAsItGoes(benchmark::State& state) { RunRefreshes(state, 0); }

BENCHMARK(BM_RefreshQuietly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RefreshPaintingAsItGoes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
