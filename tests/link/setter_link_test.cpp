// What every setter does when the unit stops answering, and the unit's working block after a
// series of edits through the setters.
#include "setters/qt/channel_setters.h"
#include "setters/qt/graphic_eq_setters.h"
#include "setters/qt/peq_setters.h"

#include "app/factory.h"
#include "support/qt/link_frames.h"
#include "support/qt/linked_panel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// One edit through one setter; `variant` picks a different value each time.
struct SetterCase {
    const char* name;
    // Applies one edit through the setter; each case turns `variant` into its own value, so for
    // SendGraphicEqBand variant 0 sets the slider to 10 and variant 1 sets it to 11.
    std::function<void(FrmCtrl&, int variant)> edit;
    // Left null for setters whose test checks no knob position; the silent-unit test then records
    // 0 and compares nothing.
    std::function<double(FrmCtrl&)> knob;  // the knob's Top, where the setter has one
    // Called only when set, before the unit goes silent.
    std::function<void(FrmCtrl&)> prepare = nullptr;  // run while the unit still answers
};

// One list feeds both the parameterised suite and the series test; as a function-local static it
// is built once, on first call.
const std::vector<SetterCase>& Cases()
{
    static const std::vector<SetterCase> cases = {
        {"SendGraphicEqBand",
         [](FrmCtrl& w, int v) { w.Slider3[30].SetValue(10 + v); SendGraphicEqBand(30); },
         [](FrmCtrl& w) { return w.Image3[30].Top(); }},
        {"SendEqBypass", [](FrmCtrl& w, int v) { w.Check14[3].SetValue(v % 2 == 0 ? 1 : 0); SendEqBypass(3); }, nullptr},
        {"FlattenEq", [](FrmCtrl&, int) { FlattenEq(0); }, [](FrmCtrl& w) { return w.Image3[0].Top(); },
         [](FrmCtrl& w) {
             w.Slider3[0].SetValue(0);  // the knob away from 0 dB, where the flattening would take it
             SendGraphicEqBand(0);
         }},
        {"SendPeqSection",
         [](FrmCtrl& w, int v) {
             w.Text4[5].SetText(std::to_string(700 + v));
             w.Slider2[5].SetValue(5 + v);
             SendPeqSection(5);
         },
         [](FrmCtrl& w) { return w.Image25[5].Top(); }},
        {"SendRouting", [](FrmCtrl& w, int v) { w.Combo3[2].SetListIndex(1 + v % 2); SendRouting(2); }, nullptr},
        {"SendChannelLevel",
         [](FrmCtrl& w, int v) { w.Slider1[6].SetValue(30 + v); SendChannelLevel(6); },
         [](FrmCtrl& w) { return w.Image19[6].Top(); }},
        {"SendMasterLevel",
         [](FrmCtrl& w, int v) { w.Slider31.SetValue(20 + v); SendMasterLevel(); },
         [](FrmCtrl& w) { return w.Image31.Top(); }},
        {"SendPhase", [](FrmCtrl& w, int v) { w.Check2[1].SetValue(v % 2 == 0 ? 1 : 0); SendPhase(1); }, nullptr},
        {"SendMute", [](FrmCtrl& w, int v) { w.Check1[0].SetValue(v % 2 == 0 ? 1 : 0); SendMute(0); }, nullptr},
    };
    return cases;
}

// Runs the silent-unit test once for each entry in Cases().
class SilentUnitSetterTest : public LinkedPanelTest, public ::testing::WithParamInterface<SetterCase> {};

TEST_P(SilentUnitSetterTest, ReportedOnceTheProgramGoesOfflineAndTheKnobStays)
{
    const SetterCase& c = GetParam();
    FrmCtrl& w = *panel;
    if (c.prepare)
        c.prepare(w);
    // Drains the requests sent during panel setup and by prepare, so the count taken after the
    // edit covers only that edit.
    TakeRequests();
    const double knob = c.knob ? c.knob(w) : 0;
    const auto unitBefore = linked.Unit().WorkingBlock();

    linked.GoSilent();
    // The first edit uses variant 0.
    c.edit(w, 0);

    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, " El sistema terminara la comunicacion con el equipo");
    EXPECT_EQ(services.messages[0].title, "Problema de comunicacion");
    EXPECT_EQ(Offline, True);
    EXPECT_EQ(w.Label20[9].Caption(), "Conectar");
    // Exactly one request reached the line: it got no answer and was not sent again.
    EXPECT_EQ(TakeRequests().size(), 1u) << "one request, not answered, not repeated";
    if (c.knob) {
        EXPECT_EQ(c.knob(w), knob) << "the knob stays";
    }

    // Variant 1 asks for a different value than variant 0, so any request sent now would carry a
    // new setting; the program is offline, so nothing should go out and no second message should
    // appear.
    c.edit(w, 1);
    EXPECT_TRUE(TakeRequests().empty()) << "offline: a later edit sends nothing";
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(linked.Unit().WorkingBlock(), unitBefore) << "and the unit keeps its setting";
}

// The name generator labels each instance after its case, such as SendMute.
INSTANTIATE_TEST_SUITE_P(EverySetter, SilentUnitSetterTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<SetterCase>& info) { return std::string(info.param.name); });

class SetterSeriesTest : public LinkedPanelTest {};

TEST_F(SetterSeriesTest, AfterASeriesOfEditsTheUnitHoldsWhatTheImageHolds)
{
    FrmCtrl& w = *panel;
    // Three rounds over every case with variants 0, 1 and 2, so the last value each setter sends
    // comes from variant 2; the PEQ and EQ edits below are not in Cases().
    for (int round = 0; round < 3; ++round)
        for (const SetterCase& c : Cases())
            c.edit(w, round);
    w.Combo4[8].SetListIndex(3);
    w.HScroll3[8].SetValue(40);
    TogglePeqBypass(7);
    SendPeqSection(8);
    FlattenEq(5);
    w.Slider3[50].SetValue(3);
    SendGraphicEqBand(50);
    // Every edit must have passed without a reported problem before the unit is compared with the
    // image.
    ASSERT_TRUE(services.messages.empty());

    EXPECT_TRUE(linked.UnitAgreesWithImage());
    const auto unit = linked.Unit().WorkingBlock();
    // The last master edit is from round 2: Slider31 at 20 + 2 = 22, so the expected value is 90 -
    // 22 = 68.
    EXPECT_EQ(unit[MasterLevelIdx], 90 - 22) << "the last master edit";
    EXPECT_EQ(unit[PeqBypIdx[5]], 7) << "Out4 flattened";
    EXPECT_EQ(unit[PeqBypIdx[4]], 2) << "Out3's second section bypassed";
}

}  // namespace
