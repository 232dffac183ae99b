// Cost of an edit's redraw: a parametric-section sweep and a crossover-filter sweep with their
// drawing into the graph, and the eight graphs repainted from the stored sums, each set beside
// the floor of the same filter: its magnitude and phase evaluated over the 576 points with no
// stores and no drawing. Each drawn benchmark reports its time per sweep ("us") and its ratio to
// the floor ("x_floor").
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdint>

#include <benchmark/benchmark.h>

#include "app/graph_geometry.h"
#include "app/state.h"
#include "graph/peq_response.h"
#include "graph/phase.h"
#include "graph/qt/plotting.h"
#include "graph/response_grid.h"
#include "graph/xover_response.h"
#include "panel/qt/FrmCtrl.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int16_t Section = 3;  // first section of "Out2"
constexpr int16_t Filter = 3;   // low-pass of "Out2"
constexpr int16_t Out2 = 3;
constexpr int16_t BenchSlope = 8;  // "Bessel -24dB", the dearest code

PeqSectionInputs BenchSection()
{
    PeqSectionInputs s;
    s.type = 0;  // "Peaking EQ"
    s.gainDb = 6;
    s.freqHz = 1000;
    s.bandwidth = 1.4;
    s.gainCode = 36;
    return s;
}

// The program's state for the benchmarks: an offscreen application, a control window in slot 0
// for unit 0, Out2 overlaid by Out1 and Out3 and a filled unit record. The application and the
// window live until the process ends (a QApplication destroyed by the exit handlers crashes).
void SetUpProgram()
{
    static FrmCtrl* panel = nullptr;
    if (panel) return;
    if (!QCoreApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "tarvo_bench";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
    ResetSharedState();
    ComputeGraphGeometry(1.0);
    panel = new FrmCtrl;
    ControlWindows[0] = panel;
    SlotTable[0] = {True, 0, 0};
    CurrentSlot = 0;
    UpdatingControls = True;
    for (int ch = 0; ch < ChannelCount; ++ch) panel->Option3[ch].SetValue(true);
    UpdatingControls = False;
    NoPlot = 0;

    DeviceRecord& rec = DeviceRecords[0];
    const PeqSectionInputs s = BenchSection();
    rec.PeqGainDb[Section] = s.gainDb;
    rec.PeqFreqHz[Section] = s.freqHz;
    rec.PeqBandwidth[Section] = s.bandwidth;
    panel->Slider2[Section].SetValue(48 - s.gainCode);
    rec.XoverFreqHz[Filter] = 1000;
    rec.XoverSlope[Filter] = BenchSlope;
    DelaySamples[ChannelUnitIndex(Out2, 0)] = 96;
    OverlayMatrix[2 * 8 + Out2] = 1;
    OverlayMatrix[4 * 8 + Out2] = 1;
    for (int band = 0; band < GeqBandCount; ++band) {
        rec.GeqGainDb[band] = band % 5 - 2;
        rec.GeqFreqHz[band] = 1000;
        rec.GeqQ[band] = 2.2;
        DrawGraphicEqCurve(static_cast<int16_t>(band));
    }
    for (int16_t k = 0; k < PeqSectionCount; ++k) DrawPeqCurve(k);
    for (int16_t k = 0; k < XoverFilterCount; ++k) DrawCrossoverCurve(k);
}

// The floors: the filter's own evaluation over the grid, nothing stored, nothing drawn.
void PeqFloorSweep()
{
    const PeqSectionInputs s = BenchSection();
    const double pxPerDecade = PlotPxPerDecade;
    PeqQuadrantCount = 0;
    for (int16_t i = 0; i < ResponseGridPoints; ++i)
        benchmark::DoNotOptimize(PeqSectionResponse(s, ResponseGridFrequency(i, pxPerDecade)));
}

void CrossoverFloorSweep()
{
    const double pxPerDecade = PlotPxPerDecade;
    XoverQuadrantCount = 0;
    for (int16_t i = 0; i < ResponseGridPoints; ++i)
        benchmark::DoNotOptimize(
            XoverFilterResponse(BenchSlope, true, 1000, ResponseGridFrequency(i, pxPerDecade)));
}

// Nanoseconds of one floor sweep: the best mean of a few batches, measured once.
template <class Sweep>
double FloorNs(Sweep sweep)
{
    double best = 1e300;
    for (int batch = 0; batch < 15; ++batch) {
        const auto start = Clock::now();
        for (int n = 0; n < 200; ++n) sweep();
        best = std::min(best, std::chrono::duration<double, std::nano>(Clock::now() - start).count() / 200);
    }
    return best;
}

double PeqFloorNs()
{
    static const double ns = FloorNs(PeqFloorSweep);
    return ns;
}

double CrossoverFloorNs()
{
    static const double ns = FloorNs(CrossoverFloorSweep);
    return ns;
}

// Runs body once per iteration and reports its mean time and its ratio to the floor.
template <class Body>
void RunAgainstFloor(benchmark::State& state, double floorNs, Body body)
{
    const auto start = Clock::now();
    for (auto _ : state) body();
    const double total = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    const double ns = total / static_cast<double>(state.iterations());
    state.counters["us"] = ns / 1000;
    state.counters["floor_us"] = floorNs / 1000;
    state.counters["x_floor"] = ns / floorNs;
}

void BM_PeqSectionFloor(benchmark::State& state)
{
    SetUpProgram();
    RunAgainstFloor(state, PeqFloorNs(), PeqFloorSweep);
}
BENCHMARK(BM_PeqSectionFloor);

// Arg: 0 magnitude view (with two overlays), 1 phase view.
void SetView(int64_t phase)
{
    FrmCtrl* panel = CurrentPanel();
    UpdatingControls = True;
    if (phase)
        panel->Option4[Out2].SetValue(true);
    else
        panel->Option3[Out2].SetValue(true);
    UpdatingControls = False;
}

void BM_PeqSectionDrawn(benchmark::State& state)
{
    SetUpProgram();
    SetView(state.range(0));
    RunAgainstFloor(state, PeqFloorNs(), [] { DrawPeqCurve(Section); });
    SetView(0);
}
BENCHMARK(BM_PeqSectionDrawn)->Arg(0)->Arg(1);

void BM_CrossoverFilterFloor(benchmark::State& state)
{
    SetUpProgram();
    RunAgainstFloor(state, CrossoverFloorNs(), CrossoverFloorSweep);
}
BENCHMARK(BM_CrossoverFilterFloor);

void BM_CrossoverFilterDrawn(benchmark::State& state)
{
    SetUpProgram();
    SetView(state.range(0));
    RunAgainstFloor(state, CrossoverFloorNs(), [] { DrawCrossoverCurve(Filter); });
    SetView(0);
}
BENCHMARK(BM_CrossoverFilterDrawn)->Arg(0)->Arg(1);

// The eight graphs repainted from the stored sums, against the crossover floor.
void BM_EightGraphsRedrawn(benchmark::State& state)
{
    SetUpProgram();
    RunAgainstFloor(state, CrossoverFloorNs(), [] {
        for (int16_t ch = 0; ch < ChannelCount; ++ch) DrawChannelResponse(ch);
    });
}
BENCHMARK(BM_EightGraphsRedrawn);

}  // namespace
