// A knob dragged through the gesture entry points against a unit paced at wire speed: 100 moves,
// each running the setter (one request), the curve and the mirror, on a graphic-EQ band and on the
// level of a linked output (two requests a move). Paced, the time is reported against the wire
// floor of the requests the drag sent; unpaced, it is the program's own cost of a move.
#include "bench/paced_window.h"

#include "app/factory.h"
#include "app/state.h"
#include "link/unit_state.h"
#include "panel/qt/FrmCtrl.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Moves = 100;

// Down and back up by 150 twips in turn (y is measured on the picture, which follows the
// pointer), so every move lands on another step.
float MoveY(int i) { return i % 2 == 0 ? 250.0F : -50.0F; }

void DragKnob(benchmark::State& state, Image& (*knob)(FrmCtrl&), bool linkOutputs)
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
    OutputLinked[0] = linkOutputs ? 1 : 0;

    Image& picture = knob(window);
    double totalMs = 0;
    uint32_t requests = 0;
    for (auto _ : state) {
        const uint32_t before = paced.unit.RequestCount();
        const auto start = std::chrono::steady_clock::now();
        picture.UserMouseDown(1, 0, 0, 100);
        for (int i = 0; i < Moves; ++i)
            picture.UserMouseMove(1, 0, 0, MoveY(i));
        picture.UserMouseUp(1, 0, 0, 100);
        totalMs += MsSince(start);
        requests += paced.unit.RequestCount() - before;
    }
    ControlWindows[0] = nullptr;
    SerialComponent = nullptr;
    OutputLinked[0] = 0;
    const uint32_t perMove = linkOutputs ? 2 : 1;
    if (requests != perMove * Moves * state.iterations())
        state.SkipWithError("the drag did not send one request per move and channel");

    const double floorMs = requests * ExchangeFloorMs;
    state.counters["requests"] = static_cast<double>(requests) / static_cast<double>(state.iterations());
    state.counters["mean_ms"] = totalMs / static_cast<double>(state.iterations());
    if (wirePaced)
        state.counters["vs_floor"] = floorMs > 0 ? totalMs / floorMs : 0;
}

void BM_GraphicEqKnobDrag(benchmark::State& state)
{
    DragKnob(state, [](FrmCtrl& w) -> Image& { return w.Image3[10]; }, false);
}
BENCHMARK(BM_GraphicEqKnobDrag)->ArgName("paced")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_LinkedOutputLevelKnobDrag(benchmark::State& state)
{
    DragKnob(state, [](FrmCtrl& w) -> Image& { return w.Image19[2]; }, true);
}
BENCHMARK(BM_LinkedOutputLevelKnobDrag)->ArgName("paced")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
