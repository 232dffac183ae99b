// The preset bank transfers against a unit on a pseudo-terminal that holds each reply back by its
// wire time at 57600 baud: reading the whole factory speaker bank (1200 requests, a full progress
// bar of 1201) and storing a whole user speaker bank (20 slots, 240 requests). Reported against
// the physical floor of one exchange, a 13-byte request and a 13-byte reply on the wire (26 bytes
// of ten bits: 4.51 ms). Unpaced, the time is the link's own cost.
#include "bench/paced_unit.h"
#include "presets/bank_cache.h"
#include "presets/qt/bank_transfer.h"
#include "sim/pty/PtyServer.h"
#include "ui/list_box.h"
#include "ui/progress_bar.h"
#include "ui/services.h"

#include <benchmark/benchmark.h>

#include <QWidget>

#include <functional>
#include <string>

namespace {

// Message boxes answer at once (the store's summary); nothing else is used.
class QuietServices : public Services {
public:
    QuietServices() : previous_(&CurrentServices()) { InstallServices(this); }
    ~QuietServices() override { InstallServices(previous_ == this ? nullptr : previous_); }
    int16_t ShowMessage(const std::string&, int32_t, const std::string&) override { return vbOK; }
    std::optional<std::string> OpenFileDialog(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> SaveFileDialog(const FileDialogRequest&) override { return std::nullopt; }
    void Sleep(int32_t) override {}
    void DoEvents() override {}
    bool RunsTimers() const override { return false; }
    void SetMousePointer(QWidget*, int16_t) override {}
    void EndProgram() override {}
    int ShowModal(QDialog&) override { return 0; }

private:
    Services* previous_;
};

void Report(benchmark::State& state, double totalMs, int requests, bool paced)
{
    const double meanMs = state.iterations() ? totalMs / static_cast<double>(state.iterations()) : 0;
    state.counters["requests"] = requests;
    state.counters["mean_ms"] = meanMs;
    state.counters["ms_per_request"] = meanMs / requests;
    if (paced)
        state.counters["vs_wire_floor"] = meanMs / (requests * ExchangeFloorMs);
}

// Runs `transfer` once per iteration against a fresh connection; checks the request count.
void RunTransfer(benchmark::State& state, int requests, const std::function<bool(PacedUnit&, ProgressBar&, ListBox&)>& transfer)
{
    EnsureApplication();
    const bool paced = state.range(0) != 0;
    PacedUnit bank(paced);
    if (!bank.ready) {
        state.SkipWithError("no simulated unit");
        return;
    }
    bank.Connect();
    AppFolder = bank.folder;  // the cache files go there
    QuietServices services;
    QWidget window;
    ProgressBar progress(&window);
    ListBox ticks(&window, true);
    window.show();  // the bar paints as it would on screen; the first paint is not timed
    QApplication::processEvents();
    progress.Refresh();
    double totalMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool done = transfer(bank, progress, ticks);
        totalMs += MsSince(start);
        if (!done) {
            state.SkipWithError("the transfer failed");
            break;
        }
    }
    if (bank.unit.RequestCount() != static_cast<uint32_t>(requests * state.iterations()))
        state.SkipWithError("not one request per step of the transfer");
    Report(state, totalMs, requests, paced);
}

void BM_ReadFactorySpeakerBank(benchmark::State& state)
{
    RunTransfer(state, 1200, [](PacedUnit&, ProgressBar& progress, ListBox&) {
        const bool read = ReadPresetBank(PresetBank::FactorySpeaker, SpeakerPresetList, progress);
        benchmark::DoNotOptimize(SpeakerPresetList);
        return read;
    });
}
BENCHMARK(BM_ReadFactorySpeakerBank)->ArgName("paced")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_StoreUserSpeakerBank(benchmark::State& state)
{
    RunTransfer(state, 240, [](PacedUnit&, ProgressBar& progress, ListBox& ticks) {
        ticks.Clear();
        for (int n = 0; n < UserBankSize; ++n) {
            SpeakerPresetList[n] = SpeakerPresetRecord{};
            SetSpeakerPresetName(SpeakerPresetList[n], "User " + std::to_string(n + 1));
            SpeakerPresetList[n].Bytes[SpkValid] = PresetPresent;
            ticks.AddItem(std::to_string(201 + n));
            ticks.SetSelected(n, true);
        }
        return StorePresetBank(PresetBank::UserSpeaker, ticks, SpeakerPresetList, progress, nullptr);
    });
}
BENCHMARK(BM_StoreUserSpeakerBank)->ArgName("paced")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
