// The two auto-EQ runs against the simulated unit and its room (no noise): the pink-noise run's
// requests, convergence and corrections, its stop and close guard, and its ends when the unit
// falls silent; the tone run's sweep and correction.
#include "analyser/auto_eq_state.h"
#include "analyser/qt/FrmRTAWizard.h"
#include "analyser/qt/band_editor.h"
#include "analyser/rta_settings.h"
#include "analyser/rta_state.h"
#include "analyser/target_curve.h"
#include "analyser/tone_level.h"
#include "app/datafiles.h"
#include "app/image.h"
#include "app/state.h"
#include "app/factory.h"
#include "link/commands.h"
#include "link/qt/SerialLib.h"
#include "outputs/snapping.h"
#include "sim/sim_faults.h"
#include "support/qt/auto_eq_run_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

namespace {

// The pink-noise run worked out on its own: each measurement reads room + EQ about its mean, half
// the error goes into the running gain, which is sent rounded to 0.1 dB and snapped to 0.5 dB.
struct PinkModel {
    // Counts the cycles that measured, including the one that found the bands converged.
    int measurements = 0;
    // Per-band gain codes, two per dB around 24: the level below reads code / 2 - 12 dB, so 24 is
    // flat, 20 is -2 dB and 18 is -3 dB.
    std::array<int, 28> codes{};
};
// room gives each band's dB, cycles caps the measurements and tolerance is the largest error in dB
// that still counts as converged.
PinkModel ModelPinkRun(const Room& room, int cycles, double tolerance)
{
    PinkModel model;
    // Every band starts flat at code 24 (0 dB).
    model.codes.fill(24);
    // The running gain in dB, kept apart from the codes so the rounding and snapping of what is
    // sent do not feed back into the sum.
    std::array<double, 28> running{};
    for (int c = 0; c < cycles; ++c) {
        ++model.measurements;
        std::array<double, 28> level{};
        double mean = 0;
        for (int b = 0; b < 28; ++b) {
            // What the analyser would read is the room plus the EQ now on the unit; only the
            // spread about the mean matters, so a constant offset drops out.
            level[b] = room[b] + model.codes[b] / 2.0 - 12;
            mean += level[b] / 28;
        }
        bool converged = true;
        std::array<double, 28> error{};
        for (int b = 0; b < 28; ++b) {
            // The error is the correction that would level the band, so a band 4 dB above the mean
            // gets an error near -4.
            error[b] = -(level[b] - mean);
            if (std::fabs(error[b]) > tolerance) converged = false;
        }
        // The check comes before the correction, so the converging measurement is counted but
        // changes no code; when cycles run out first, the last correction is applied and never
        // measured.
        if (converged) break;
        for (int b = 0; b < 28; ++b) {
            // Half the error is added each cycle and the total stays within ±6 dB, so a large peak
            // can settle no lower than code 12.
            running[b] = std::clamp(running[b] + error[b] / 2, -6.0, 6.0);
            // Band 10 at +4 dB: the mean is 4/28, the error -3.86, running -1.93, sent -1.9,
            // snapped -2, code 20; the next cycle's error of -1.93 takes running to -2.89, sent
            // -3, code 18.
            const double sent = SnapEqGain(std::nearbyint(running[b] * 10) / 10);
            model.codes[b] = static_cast<int>(24 + 2 * sent);
        }
    }
    return model;
}

TEST_F(AutoEqRunTest, OneRaisedBandConvergesInTheMeasurementsItsArithmeticGives)
{
    const Room room = RoomWith({{10, 4}});
    linked.Unit().SetRoomCurve(room);
    struct Case {
        int precision;
        int cyclesItem;
        int measurements;
        int band10Code;
    } const cases[] = {
        {2, 8, 3, 18},  // High: -2 dB then -3 dB, converged at the third measurement
        {0, 8, 2, 20},  // Low: one correction of -2 dB, converged at the second
        {2, 0, 2, 18},  // "Cyclos max." 2: two measurements, the second correction never measured
    };
    for (const Case& c : cases) {
        // precision * 10 + cyclesItem gives 28, 8 and 2, one trace value per case.
        SCOPED_TRACE(c.precision * 10 + c.cyclesItem);
        // The page's items map to the model's inputs: cycles are the item plus two (item 0 gives
        // two, item 8 gives ten), and precision 2 gives a 1 dB tolerance and precision 0 gives 3
        // dB.
        const PinkModel model = ModelPinkRun(room, c.cyclesItem + 2, 3 - c.precision);
        ASSERT_EQ(model.measurements, c.measurements);
        ASSERT_EQ(model.codes[10], c.band10Code);
        // Only band 10 moves in the model; every other band stays at code 24.
        for (int b = 0; b < 28; ++b) EXPECT_EQ(b == 10 ? model.codes[b] : 24, model.codes[b]);

        FrmRTAWizard& w = OpenPinkPage(c.precision, c.cyclesItem);
        int progressMax = -1;
        // Records ProgressBar2's maximum at each pump, so the check below sees the value in force
        // during the run.
        onPump = [&](int) { progressMax = w.ProgressBar2.Max(); };
        ASSERT_TRUE(w.Label5[4].UserClick());

        EXPECT_EQ(CountOf(CmdStartMeasurement), c.measurements);
        // Seven band reads follow each measurement.
        EXPECT_EQ(CountOf(CmdReadAnalyserBands), 7 * c.measurements);
        // Each measurement but the converging one is followed by a correction; with cyclesItem 0
        // the run stops on its cycle limit instead, so the case has two corrections for two
        // measurements.
        const int corrections = c.measurements - (c.cyclesItem == 0 ? 0 : 1);
        const auto bands = SentOf(CmdSetGeqBand);
        // 56 frames per correction: 28 bands, each sent once to In A and once to In B.
        ASSERT_EQ(static_cast<int>(bands.size()), 56 * corrections) << "every band to In A and In B each cycle";
        for (int i = 0; i < corrections * 28; ++i) {
            // Frames come in pairs: byte 4 is the input (0 then 1), byte 5 the band in order
            // 0..27, and byte 11 is the same in both frames of a pair.
            EXPECT_EQ(bands[2 * i][4], 0);
            EXPECT_EQ(bands[2 * i + 1][4], 1);
            EXPECT_EQ(bands[2 * i][5], i % 28);
            EXPECT_EQ(bands[2 * i + 1][11], bands[2 * i][11]);
        }
        for (int input = 0; input < 2; ++input)
            for (int b = 0; b < 28; ++b) EXPECT_EQ(UnitBand(input, b), model.codes[b]) << input << " " << b;
        // The band's box shows the final gain in dB: -3 for code 18 and -2 for code 20.
        EXPECT_EQ(w.Text3[10].Text(), c.band10Code == 18 ? "-3" : "-2");
        EXPECT_EQ(progressMax, 9);
        EXPECT_EQ(w.Label20.Caption(), "Medicion: " + std::to_string(c.measurements));
        ExpectRunEnded(w);

        FlattenWizardEq(w);  // the next case starts from a flat equaliser again
    }
}

// A damaged "RtaPar.ini" (100, 5, -3, 7, 40, -5, ...: the band range upside down) is read as the
// defaults with the range put right, 31.5 to 63 Hz: two cycles at "Low" precision correct that
// range, and a band raised 12 dB in it goes down to the run's -6 dB.
TEST_F(AutoEqRunTest, ADamagedSettingsFileGivesARunThatCorrectsItsRange)
{
    linked.Unit().SetRoomCurve(RoomWith({{1, 12}}));
    const std::array<uint8_t, RtaSettingsBytes> damaged = {100, 0, 5, 0, 0xFD, 0xFF, 7, 0, 40, 0, 0xFB, 0xFF,
                                                           9,   0, 2, 0, 0xFF, 0xFF, 6, 0, 0xFF, 0xFF, 0xFF, 0x7F};
    ASSERT_TRUE(WriteRtaSettingsFile(DataFilePath(RtaSettingsFileName), RtaSettingsFromBytes(damaged.data(), damaged.size())));
    // The wizard is built after the file is written, so it starts from the damaged record.
    wizard = std::make_unique<FrmRTAWizard>(panel);
    FrmRTAWizard& w = *wizard;
    ASSERT_TRUE(w.Label5[0].UserClick());
    ASSERT_TRUE(w.Label5[2].UserClick());
    // Clearing the log after the page is opened leaves only the run's own requests to count.
    linked.ClearLog();

    ASSERT_TRUE(w.Label5[4].UserClick());

    EXPECT_EQ(CountOf(CmdStartMeasurement), 2);
    const auto bands = SentOf(CmdSetGeqBand);
    // 16 frames: four bands times two inputs times two cycles.
    ASSERT_EQ(bands.size(), 16u) << "bands 0..3 to In A and In B, each of the two cycles";
    // Each band's pair comes together, and bands 0..3 repeat in each cycle: i = 9 is pair 4, band
    // 0 of the second cycle.
    for (std::size_t i = 0; i < bands.size(); ++i) EXPECT_EQ(bands[i][5], (i / 2) % 4);
    for (int input = 0; input < 2; ++input) {
        // +12 dB asks for more than the clamp allows, so both cycles leave the band at -6 dB, code
        // 12.
        EXPECT_EQ(UnitBand(input, 1), 12) << input;
        // Band 1 lifts the range's mean, so flat band 0 lies below it and is raised.
        EXPECT_GT(UnitBand(input, 0), 24) << input;
        // Band 4 lies outside the range and is never sent, so it stays flat.
        EXPECT_EQ(UnitBand(input, 4), 24) << input;
    }
    ExpectRunEnded(w);
}

TEST_F(AutoEqRunTest, ARunSendsItsStartAndEndRequestsInOrder)
{
    linked.Unit().SetRoomCurve(RoomWith({}));
    // Precision 0 and item 0 (two cycles); a flat room makes both values irrelevant.
    FrmRTAWizard& w = OpenPinkPage(0, 0);
    ASSERT_TRUE(w.Label5[4].UserClick());
    const auto sent = linked.Sent();
    ASSERT_GE(sent.size(), 6u);
    EXPECT_EQ(sent[0], Request(CmdSetGenerator, {0, 0, 0, 0, ImageBuffer.ParamBlock[GeneratorIdx + GeneratorToneBandPos],
                                                 ToneCode, NoiseCode, 1}));
    EXPECT_EQ(sent[1], Request(CmdWriteDspSetting, {14, 0, 0x01, 0xFC, 0x00, 0x80, 0x00, 0}));
    EXPECT_EQ(sent[2], Request(CmdWriteDspSetting, {14, 0, 0x01, 0xFA, 0x00, 0x40, 0x00, 0}));
    EXPECT_EQ(sent[3], Request(CmdSetAnalyserSetup, {0, 0, 3, 5, 0, 4, 0, 2}));
    EXPECT_EQ(sent[4], Request(CmdSetMute, {0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(sent[5], Request(CmdSetMute, {1, 0, 0, 0, 0, 0, 0, 0}));
    // The run waits once, for 2000, after its start requests and before measuring.
    EXPECT_EQ(services.sleeps, std::vector<int32_t>{2000});
    ASSERT_GE(sent.size(), 11u);
    // The run's last 11 requests are its end steps; EndRequests builds them around the analyser
    // setup the end restores.
    const std::vector<DeviceFrame> end(sent.end() - 11, sent.end());
    EXPECT_EQ(end, EndRequests({0, 0, 1, 5, 0, 4, 0, 2}));
    EXPECT_EQ(CountOf(CmdSetGeqBand), 0) << "a flat room converges at once";
    EXPECT_EQ(w.Combo6.ListIndex(), 1) << "the generator is left on pink noise";
    // The analyser inputs are left muted after the run.
    EXPECT_EQ(AnalyserInputsMuted, True);
    EXPECT_EQ(w.Label1[0].Caption(), "-20");
}

TEST_F(AutoEqRunTest, TheEndSendsTheLivePresetFromEachHiddenSelectorAndSavesIt)
{
    linked.Unit().SetRoomCurve(RoomWith({}));
    struct Case {
        int preset;  // Combo12: 0 "Slow", 1 "Fast"
        CommandParams setup;
        std::array<int16_t, 6> codes;  // M0, M1, M2, S0, S1, S2
    } const cases[] = {
        {1, {0, 0, 0, 4, 0, 2, 0, 0}, {0, 0, 0, 4, 2, 0}},
        {0, {0, 0, 1, 5, 0, 4, 0, 2}, {1, 0, 0, 5, 4, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        ASSERT_TRUE(wizard->Combo12.UserSelect(c.preset));
        FrmRTAWizard& w = OpenPinkPage(0, 0);
        ASSERT_TRUE(w.Label5[4].UserClick());

        const auto sent = linked.Sent();
        ASSERT_GE(sent.size(), 11u);
        EXPECT_EQ(std::vector<DeviceFrame>(sent.end() - 11, sent.end()), EndRequests(c.setup));
        const std::array<int16_t, 6> codes = {RtaSettings.Measures[0],   RtaSettings.Measures[1],
                                              RtaSettings.Measures[2],   RtaSettings.SampleSize[0],
                                              RtaSettings.SampleSize[1], RtaSettings.SampleSize[2]};
        EXPECT_EQ(codes, c.codes);
        // Reading the file back proves the end wrote the same record that is live in memory.
        EXPECT_EQ(ReadRtaSettingsFile(DataFilePath(RtaSettingsFileName)), RtaSettings) << "the record saved";
        ExpectRunEnded(w);
    }
}

TEST_F(AutoEqRunTest, SeveralDeviationsConvergeToTheCodesTheirArithmeticGives)
{
    const Room room = RoomWith({{3, 5}, {8, -3}, {15, 2.5}, {21, -4.5}, {26, 7.5}});
    linked.Unit().SetRoomCurve(room);
    // Tolerance 2 dB and up to ten cycles, the same as precision 1 and item 8 on the page below.
    const PinkModel model = ModelPinkRun(room, 10, 2);
    ASSERT_LT(model.measurements, 10) << "the model converges";
    FrmRTAWizard& w = OpenPinkPage(1, 8);
    ASSERT_TRUE(w.Label5[4].UserClick());
    EXPECT_EQ(CountOf(CmdStartMeasurement), model.measurements);
    for (int input = 0; input < 2; ++input)
        for (int b = 0; b < 28; ++b) EXPECT_EQ(UnitBand(input, b), model.codes[b]) << input << " " << b;
    // 7.5 - 7.5/28 is just over 7.2 dB above the mean; the model ends 5.5 dB down, code 24 - 11 =
    // 13.
    EXPECT_EQ(model.codes[26], 13) << "+7.5 dB cut by 5.5 dB";
    EXPECT_GT(model.codes[8], 24) << "a dip is raised";
    EXPECT_GT(model.measurements, 2);
    ExpectRunEnded(w);
}

TEST_F(AutoEqRunTest, UsuarioBlendsTheTargetWithTheFirstMeasurement)
{
    linked.Unit().SetRoomCurve(RoomWith({{10, 4}}));
    FrmRTAWizard& w = OpenPinkPage(0, 8);
    // List item 1 of Combo5[3] selects the target blending the test name describes.
    w.Combo5[3].SetListIndex(1);
    linked.ClearLog();
    ASSERT_TRUE(w.Label5[4].UserClick());
    // The target takes half of the first measurement's +3.9 dB: an error of -1.9 dB is within 3 dB.
    EXPECT_EQ(CountOf(CmdStartMeasurement), 1);
    EXPECT_EQ(CountOf(CmdSetGeqBand), 0);
    // 4 - 4/28 is band 10's deviation from the mean at the first measurement; the target holds
    // half of it, about 1.93 dB.
    EXPECT_NEAR(NormTargetDb[10], (4 - 4 / 28.0) / 2, 0.01);
    ExpectRunEnded(w);
}

TEST_F(AutoEqRunTest, StopAsksAndEndsTheRunCleanly)
{
    linked.Unit().SetRoomCurve(RoomWith({{10, 4}}));
    FrmRTAWizard& w = OpenPinkPage(2, 8);
    bool refused = false;
    // At the first pump, Stop is answered No, the window is asked to close, then Stop is answered
    // Yes.
    onPump = [&](int pump) {
        if (pump != 1) return;
        services.answers.push_back(vbNo);
        ASSERT_TRUE(w.Label5[6].UserClick());
        EXPECT_EQ(AutoEqStop, False);
        w.close();  // refused silently while the run is active
        // The close counts as refused when it opened no modal window.
        refused = services.modalWindows.empty();
        services.answers.push_back(vbYes);
        ASSERT_TRUE(w.Label5[6].UserClick());
    };
    ASSERT_TRUE(w.Label5[4].UserClick());
    EXPECT_TRUE(refused);
    ASSERT_EQ(services.messages.size(), 2u);
    for (const auto& m : services.messages) {
        EXPECT_EQ(m.text, "                Esta seguro?");
        EXPECT_EQ(m.title, "Detener");
        EXPECT_EQ(m.buttons, vbYesNo);
    }
    EXPECT_EQ(CountOf(CmdStartMeasurement), 0) << "stopped during the idle wait";
    EXPECT_EQ(CountOf(CmdSetGeqBand), 0);
    EXPECT_EQ(SentOf(CmdWriteDspSetting).size(), 4u) << "the start and end pairs";
    EXPECT_EQ(AnalyserInputsMuted, True);
    // The stop flag is cleared again once the run has ended.
    EXPECT_EQ(AutoEqStop, False);
    ExpectRunEnded(w);
    EXPECT_TRUE(w.QueryUnload()) << "closable again";
}

TEST_F(AutoEqRunTest, AStopDuringTheMeasurementEndsItWithoutCorrection)
{
    linked.Unit().SetRoomCurve(RoomWith({{10, 4}}));
    // The measurement stays busy for five polls, so pump 4 falls inside it.
    linked.Unit().SetMeasurementBusyPolls(5);
    FrmRTAWizard& w = OpenPinkPage(2, 8);
    onPump = [&](int pump) {
        if (pump == 4) {
            services.answers.push_back(vbYes);
            w.Label5[6].UserClick();
        }
    };
    ASSERT_TRUE(w.Label5[4].UserClick());
    EXPECT_EQ(CountOf(CmdStartMeasurement), 1);
    // Stopping before the measurement finished means no bands are read, so nothing can be
    // corrected.
    EXPECT_EQ(CountOf(CmdReadAnalyserBands), 0);
    EXPECT_EQ(CountOf(CmdSetGeqBand), 0);
    ExpectRunEnded(w);
}

// A silent unit at the run's first own request, in the middle of a measurement and at its end
// request: the run ends through its end steps, evaluates and corrects nothing more, and leaves
// the window closable.
TEST_F(AutoEqRunTest, ASilentUnitEndsTheRunAtItsStartMidRunAndAtItsEnd)
{
    linked.Unit().SetRoomCurve(RoomWith({{10, 4}}));
    enum Where { Start, MidRun, End };
    // The same run is silenced at three points, each on a freshly opened page.
    for (const Where where : {Start, MidRun, End}) {
        SCOPED_TRACE(where);
        FrmRTAWizard& w = OpenPinkPage(2, 8);
        // From the first DSP write on, the unit answers nothing, which comes right after the
        // generator request.
        if (where == Start) SilenceFromNow(CmdWriteDspSetting);
        onPump = [&](int pump) {
            // At pump 3 the run is in its measuring phase, and the whole link goes silent.
            if (where == MidRun && pump == 3) linked.GoSilent();
            // After the first pump the start writes have gone, so the next DSP write is the end
            // step's, after the run has converged.
            if (where == End && pump == 1) SilenceFromNow(CmdWriteDspSetting);
        };
        // Reset so the Start case can prove no pump happened at all.
        pumps = 0;
        ASSERT_TRUE(w.Label5[4].UserClick());
        ASSERT_FALSE(services.messages.empty());
        EXPECT_EQ(services.messages.back().title, "Problema de comunicacion");
        EXPECT_EQ(Offline, True);
        if (where == Start) {
            EXPECT_EQ(pumps, 0) << "no measurement";
        }
        if (where == MidRun) {
            // -100 is the level left when no bands were read.
            EXPECT_EQ(RtaMeasuredDb[10], -100) << "no levels read";
            EXPECT_EQ(w.Text3[10].Text(), "0") << "nothing corrected from stale levels";
        }
        if (where == End) {
            EXPECT_EQ(w.Text3[10].Text(), "-3") << "the run had converged";
        }
        ExpectRunEnded(w);
        EXPECT_TRUE(w.QueryUnload());

        // Reinstalls the pump hook before reopening: it counts pumps, ticks both wizard timers and
        // calls onPump.
        services.onDoEvents = [this] {
            ++pumps;
            wizard->Timer1.Tick();
            wizard->Timer2.Tick();
            if (onPump) onPump(pumps);
        };
        ASSERT_NO_FATAL_FAILURE(ReopenAfterLostLink());
    }
}

TEST_F(AutoEqRunTest, ToneRunReadsEightyFourValuesAndCorrectsARaisedBand)
{
    linked.Unit().SetRoomCurve(RoomWith({{10, 6}}));
    // Sets every entry of the tone reference table to 20 before the sweep.
    ToneLevel.fill(20);
    FrmRTAWizard& w = *wizard;
    w.Label5[1].onClick();  // the opener lies beyond the window's edge
    w.Check2[0].SetValue(1);
    w.Check2[1].SetValue(1);
    w.Combo3.SetListIndex(0);  // one sweep
    linked.ClearLog();
    double progressMax = 0;
    // Keeps the largest value ProgressBar1 reaches during the sweep.
    onPump = [&](int) { progressMax = std::max(progressMax, double(w.ProgressBar1.Value())); };
    ASSERT_TRUE(w.Label5[3].UserClick());

    // The sweep reads 84 values and never starts or polls a measurement, which sets it apart from
    // the pink-noise run.
    EXPECT_EQ(CountOf(CmdReadAnalyserBands), 84);
    EXPECT_EQ(progressMax, 83) << "the dwell of the 84th reading";
    EXPECT_EQ(CountOf(CmdStartMeasurement), 0);
    EXPECT_EQ(CountOf(CmdPollMeasurement), 0);
    EXPECT_EQ(BandFirst, 0);
    EXPECT_EQ(BandLast, 27);
    // No band in the full 0..27 range is skipped, including those beside the raised band.
    for (int b : {0, 9, 11, 27}) EXPECT_EQ(ToneBandSkipped[b], False) << b;
    for (int input = 0; input < 2; ++input)
        for (int b = 0; b < 28; ++b) EXPECT_EQ(UnitBand(input, b), b == 10 ? 14 : 24) << input << " " << b;
    EXPECT_EQ(w.Text3[10].Text(), "-5");
    EXPECT_EQ(AutoEqRunActive, False);
    EXPECT_EQ(AnalyserPollPaused, False);
    EXPECT_TRUE(w.Label5[3].Visible());
    EXPECT_FALSE(w.Label5[5].Visible());
    EXPECT_FALSE(w.Frame3[3].Visible());
    EXPECT_EQ(w.Combo9.ListIndex(), 15) << "the generator is left on 1 kHz";
    const auto dsp = SentOf(CmdWriteDspSetting);
    ASSERT_EQ(dsp.size(), 4u);
    // The last DSP write is the end step's; its value differs from the pink-noise run's end.
    EXPECT_EQ(dsp[3], Request(CmdWriteDspSetting, {14, 0, 0x01, 0xFA, 0x00, 0x01, 0x00, 0}));
    const auto generator = SentOf(CmdSetGenerator);
    ASSERT_FALSE(generator.empty());
    EXPECT_EQ(generator.back(), Request(CmdSetGenerator, {0, 0, 0, 0, 15, ToneCode, NoiseCode, 0}));
}

// The band captions of the tone run show each level in 0.1 dB steps as written, 16 dB up: bands
// heard at -15.75 and -16.65 dBu (a -10 dBu tone) read "0,2" and "-0,7" under a decimal comma.
TEST_F(AutoEqRunTest, ToneRunCaptionsShowTheirTenthsAsWritten)
{
    linked.Unit().SetRoomCurve(RoomWith({{10, -5.75}, {12, -6.65}}));
    FrmRTAWizard& w = *wizard;
    w.Label5[1].onClick();
    w.Combo3.SetListIndex(0);  // one sweep
    DecimalComma = 1;
    std::array<std::string, 28> read;
    onPump = [&](int) {
        // A caption is recorded once it differs from "6", the value it shows before the band is
        // read.
        for (int b : {10, 12})
            if (w.Label1[b].Caption() != "6") read[b] = w.Label1[b].Caption();
    };
    ASSERT_TRUE(w.Label5[3].UserClick());

    EXPECT_EQ(read[10], "0,2") << "while the band is read";
    EXPECT_EQ(read[12], "-0,7");
    EXPECT_EQ(w.Label1[10].Caption(), "0,2") << "the band's level after the sweep";
    EXPECT_EQ(w.Label1[12].Caption(), "-0,7");
    // Band 11 was not raised, and its caption keeps its "6".
    EXPECT_EQ(w.Label1[11].Caption(), "6");
}

TEST_F(AutoEqRunTest, ToneRunStoppedDuringADwellCorrectsNothing)
{
    linked.Unit().SetRoomCurve(RoomWith({{10, 6}}));
    FrmRTAWizard& w = *wizard;
    w.Label5[1].onClick();
    linked.ClearLog();
    onPump = [&](int pump) {
        // Pump 5 falls within a dwell of the sweep, where Stop is answered Yes.
        if (pump == 5) {
            services.answers.push_back(vbYes);
            w.Label5[5].UserClick();
        }
    };
    ASSERT_TRUE(w.Label5[3].UserClick());
    EXPECT_EQ(services.messages.back().title, "Detener");
    EXPECT_EQ(CountOf(CmdSetGeqBand), 0);
    EXPECT_EQ(AutoEqRunActive, False);
    EXPECT_EQ(SentOf(CmdWriteDspSetting).size(), 4u) << "start and end pairs";
}

TEST_F(AutoEqRunTest, ASilentUnitEndsTheToneRunAtItsStartOrMidSweepWithoutCorrection)
{
    linked.Unit().SetRoomCurve(RoomWith({{10, 6}}));
    for (const bool atStart : {true, false}) {
        SCOPED_TRACE(atStart);
        FrmRTAWizard& w = *wizard;
        w.Label5[1].onClick();
        linked.ClearLog();
        pumps = 0;
        // From the first DSP write on the unit answers nothing, so the sweep never starts.
        if (atStart) SilenceFromNow(CmdWriteDspSetting);
        onPump = [&](int pump) {
            // At pump 10 the sweep is underway when the link drops.
            if (!atStart && pump == 10) linked.GoSilent();
        };
        ASSERT_TRUE(w.Label5[3].UserClick());
        EXPECT_EQ(services.messages.back().title, "Problema de comunicacion");
        if (atStart) {
            EXPECT_EQ(pumps, 0) << "no sweep";
        }
        EXPECT_EQ(CountOf(CmdSetGeqBand), 0) << "nothing corrected from a broken sweep";
        EXPECT_EQ(w.Text3[10].Text(), "0");
        ExpectToneRunEnded();
        EXPECT_TRUE(w.QueryUnload());

        // The wizard has to be reopened after the lost link before the next case.
        ASSERT_NO_FATAL_FAILURE(ReopenAfterLostLink());
    }
}

TEST_F(AutoEqRunTest, EqOnTheTonePageOpensTheToneLevelWindow)
{
    FrmRTAWizard& w = *wizard;
    w.Label5[1].onClick();
    // Command1 is the page's EQ button; it opens FrmEqTone modally.
    ASSERT_TRUE(w.Command1.UserClick());
    EXPECT_EQ(services.modalWindows, std::vector<std::string>{"FrmEqTone"});
}

}  // namespace
