// Cost of one curve recomputation over the 576-point grid: a parametric
// section and a crossover filter through their sweeps (curve, sums and point
// completion, no drawing), and the floor: the same filter's magnitude and
// phase evaluated over the grid with nothing stored.
#include <cstdint>

#include <benchmark/benchmark.h>

#include "app/graph_geometry.h"
#include "graph/channel_sums.h"
#include "graph/peq_curve.h"
#include "graph/phase.h"
#include "graph/response_grid.h"
#include "graph/xover_curve.h"
#include "graph/xover_response.h"

namespace {

OutputChannelState Out2()
{
    OutputChannelState out;
    out.delaySamples = 96;
    out.polarityFlag = 1.0;
    return out;
}

// Arg: section type (0 "Peaking EQ", 2 "12 HiSHF", 8 "All Pass II");
// arg 2: 0 magnitude view, 1 phase view.
void BM_PeqSectionSweep(benchmark::State& state)
{
    ComputeGraphGeometry(1.0);
    PeqSectionInputs section;
    section.type = static_cast<int16_t>(state.range(0));
    section.gainDb = 6;
    section.freqHz = 1000;
    section.bandwidth = 1.4;
    section.gainCode = 36;
    const CurveView view = state.range(1) ? CurveView::Phase : CurveView::Magnitude;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputePeqCurve(0, 4, section, Out2(), view));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * ResponseGridPoints);
}
BENCHMARK(BM_PeqSectionSweep)->Args({0, 0})->Args({2, 0})->Args({8, 1});

// "Bessel -24dB" low-pass at 1 kHz: the dearest slope code.
constexpr int16_t BenchSlope = 8;

void BM_CrossoverSweep(benchmark::State& state)
{
    ComputeGraphGeometry(1.0);
    const CurveView view = state.range(0) ? CurveView::Phase : CurveView::Magnitude;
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
    const double pxPerDecade = PlotPxPerDecade;
    for (auto _ : state) {
        XoverQuadrantCount = 0;
        for (int16_t i = 0; i < ResponseGridPoints; ++i) {
            const CurvePoint p = XoverFilterResponse(BenchSlope, true, 1000, ResponseGridFrequency(i, pxPerDecade));
            benchmark::DoNotOptimize(p);
        }
    }
    state.SetItemsProcessed(state.iterations() * ResponseGridPoints);
}
BENCHMARK(BM_CrossoverFloor);

}  // namespace
