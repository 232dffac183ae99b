// Cost of one curve recomputation over the 576-point grid: a parametric
// section and a crossover filter through their sweeps (curve, sums and point
// completion, no drawing), and the floors: the same filter's magnitude and
// phase evaluated at the grid frequencies with nothing stored.
#include <cstdint>

#include <benchmark/benchmark.h>

#include "app/graph_geometry.h"
#include "graph/channel_sums.h"
#include "graph/peq_curve.h"
#include "graph/peq_response.h"
#include "graph/phase.h"
#include "graph/response_grid.h"
#include "graph/xover_curve.h"
#include "graph/xover_response.h"
#include "graph/qt/vector_state.h"

namespace {

OutputChannelState Out2()
{
    OutputChannelState out;
    out.delaySamples = 96;
    out.polarityFlag = 1.0;
    return out;
}

PeqSectionInputs BenchSection(int64_t type)
{
    PeqSectionInputs section;
    section.type = static_cast<int16_t>(type);
    section.gainDb = 6;
    section.freqHz = 1000;
    section.bandwidth = 1.4;
    section.gainCode = 36;
    return section;
}

// Arg: section type (0 "Peaking EQ", 2 "12 HiSHF", 8 "All Pass II");
// arg 2: 0 magnitude view, 1 phase view.
void BM_PeqSectionSweep(benchmark::State& state)
{
    ComputeGraphGeometry(1.0);
    const PeqSectionInputs section = BenchSection(state.range(0));
    const CurveView view = state.range(1) ? CurveView::Phase : CurveView::Magnitude;
    ClearUpperVectorState();  // Qt drawing earlier in this process may have left it dirty
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputePeqCurve(0, 4, section, Out2(), view));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * ResponseGridPoints);
}
BENCHMARK(BM_PeqSectionSweep)->Args({0, 0})->Args({2, 0})->Args({8, 1});

// Arg: section type, as above.
void BM_PeqSectionTypeFloor(benchmark::State& state)
{
    ComputeGraphGeometry(1.0);
    const PeqSectionInputs section = BenchSection(state.range(0));
    const GridFrequencies& grid = ResponseGridFrequencies();
    ClearUpperVectorState();  // Qt drawing earlier in this process may have left it dirty
    for (auto _ : state) {
        PeqQuadrantCount = 0;
        for (int16_t i = 0; i < ResponseGridPoints; ++i)
            benchmark::DoNotOptimize(PeqSectionResponse(section, grid[i]));
    }
    state.SetItemsProcessed(state.iterations() * ResponseGridPoints);
}
BENCHMARK(BM_PeqSectionTypeFloor)->Arg(0)->Arg(2)->Arg(8);

// "Bessel -24dB" low-pass at 1 kHz: the dearest slope code.
constexpr int16_t BenchSlope = 8;

void BM_CrossoverSweep(benchmark::State& state)
{
    ComputeGraphGeometry(1.0);
    const CurveView view = state.range(0) ? CurveView::Phase : CurveView::Magnitude;
    ClearUpperVectorState();  // Qt drawing earlier in this process may have left it dirty
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeCrossoverCurve(0, 3, {1000, BenchSlope}, Out2(), view));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * ResponseGridPoints);
}
BENCHMARK(BM_CrossoverSweep)->Arg(0)->Arg(1);

void BM_CrossoverFloor(benchmark::State& state)
{
    ComputeGraphGeometry(1.0);
    const GridFrequencies& grid = ResponseGridFrequencies();
    ClearUpperVectorState();  // Qt drawing earlier in this process may have left it dirty
    for (auto _ : state) {
        XoverQuadrantCount = 0;
        for (int16_t i = 0; i < ResponseGridPoints; ++i) {
            const CurvePoint p = XoverFilterResponse(BenchSlope, true, 1000, grid[i]);
            benchmark::DoNotOptimize(p);
        }
    }
    state.SetItemsProcessed(state.iterations() * ResponseGridPoints);
}
BENCHMARK(BM_CrossoverFloor);

}  // namespace
