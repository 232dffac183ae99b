// Cost of an edit's redraw: a parametric-section sweep and a crossover-filter sweep with their
// drawing into the graph, and the eight graphs repainted from the stored sums, each set beside
// the floor of the same filter: its magnitude and phase evaluated at the 576 grid frequencies
// with no stores and no drawing, timed beside it. Each benchmark reports its time per sweep
// ("us"), the floor's ("floor_us") and their ratio ("x_floor").
#include <QApplication>
#include <chrono>
#include <cstdint>

#include <benchmark/benchmark.h>

#include "app/graph_geometry.h"
#include "app/state.h"
#include "graph/peq_response.h"
#include "graph/phase.h"
#include "graph/qt/graph_boxes.h"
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

// Out1 and Out3 laid over Out2's graph, or nothing over it.
void SetOverlays(bool on)
{
    OverlayMatrix[2 * 8 + Out2] = on ? 1 : 0;
    OverlayMatrix[4 * 8 + Out2] = on ? 1 : 0;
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
    SetOverlays(true);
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
    const GridFrequencies& grid = ResponseGridFrequencies();
    PeqQuadrantCount = 0;
    for (int16_t i = 0; i < ResponseGridPoints; ++i) benchmark::DoNotOptimize(PeqSectionResponse(s, grid[i]));
}

void CrossoverFloorSweep()
{
    const GridFrequencies& grid = ResponseGridFrequencies();
    XoverQuadrantCount = 0;
    for (int16_t i = 0; i < ResponseGridPoints; ++i)
        benchmark::DoNotOptimize(XoverFilterResponse(BenchSlope, true, 1000, grid[i]));
}

double NsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::nano>(to - from).count();
}

// Runs body once per iteration, each time beside one sweep of the floor timed on its own so that
// both meet the same load on the machine, and reports the body's mean time ("us"), the floor's
// ("floor_us") and their ratio ("x_floor"). The benchmark's own time is the body's (manual time).
template <class Floor, class Body>
void RunAgainstFloor(benchmark::State& state, Floor floor, Body body)
{
    double bodyNs = 0;
    double floorNs = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        body();
        const auto drawn = Clock::now();
        floor();
        floorNs += NsBetween(drawn, Clock::now());
        const double ns = NsBetween(start, drawn);
        bodyNs += ns;
        state.SetIterationTime(ns / 1e9);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["us"] = bodyNs / n / 1000;
    state.counters["floor_us"] = floorNs / n / 1000;
    state.counters["x_floor"] = bodyNs / floorNs;
}

void BM_PeqSectionFloor(benchmark::State& state)
{
    SetUpProgram();
    RunAgainstFloor(state, PeqFloorSweep, PeqFloorSweep);
}
BENCHMARK(BM_PeqSectionFloor)->UseManualTime();

// What one edit of Out2 draws: its graph in magnitude view with or without the two overlays, or
// in phase view (which shows none). Returns false when the window does not show that view.
bool SetView(CurveView view, bool overlays)
{
    FrmCtrl* panel = CurrentPanel();
    UpdatingControls = True;
    if (view == CurveView::Phase)
        panel->Option4[Out2].SetValue(true);
    else
        panel->Option3[Out2].SetValue(true);
    UpdatingControls = False;
    SetOverlays(overlays);
    return GraphView(Out2) == view;
}

// Args: view (0 magnitude, 1 phase), overlays (0 none, 1 Out1 and Out3 over Out2's graph).
template <class Floor, class Draw>
void RunDrawn(benchmark::State& state, Floor floor, Draw draw)
{
    const CurveView view = state.range(0) ? CurveView::Phase : CurveView::Magnitude;
    if (SetView(view, state.range(1) != 0))
        RunAgainstFloor(state, floor, draw);
    else
        state.SkipWithError("the graph does not show the view");
    SetView(CurveView::Magnitude, true);
}

void BM_PeqSectionDrawn(benchmark::State& state)
{
    SetUpProgram();
    RunDrawn(state, PeqFloorSweep, [] { DrawPeqCurve(Section); });
}
BENCHMARK(BM_PeqSectionDrawn)
    ->ArgNames({"phase", "overlays"})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({1, 0})
    ->UseManualTime();

void BM_CrossoverFilterFloor(benchmark::State& state)
{
    SetUpProgram();
    RunAgainstFloor(state, CrossoverFloorSweep, CrossoverFloorSweep);
}
BENCHMARK(BM_CrossoverFilterFloor)->UseManualTime();

void BM_CrossoverFilterDrawn(benchmark::State& state)
{
    SetUpProgram();
    RunDrawn(state, CrossoverFloorSweep, [] { DrawCrossoverCurve(Filter); });
}
BENCHMARK(BM_CrossoverFilterDrawn)
    ->ArgNames({"phase", "overlays"})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({1, 0})
    ->UseManualTime();

// The eight graphs repainted from the stored sums, against the crossover floor.
void BM_EightGraphsRedrawn(benchmark::State& state)
{
    SetUpProgram();
    RunAgainstFloor(state, CrossoverFloorSweep, [] {
        for (int16_t ch = 0; ch < ChannelCount; ++ch) DrawChannelResponse(ch);
    });
}
BENCHMARK(BM_EightGraphsRedrawn)->UseManualTime();

}  // namespace
