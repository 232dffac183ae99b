// Decimals typed into the control window's entry boxes while the C library's locale writes a
// decimal comma (as Qt sets it at start-up from LANG=es_ES.UTF-8), with either separator choice
// of the program and either key: the unit gets the value, the box shows it whole, nothing is
// refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/flag_bracket.h"
#include "app/state.h"
#include "link/commands.h"
#include "panel/qt/FrmCtrl.h"
#include "setters/qt/peq_setters.h"
#include "support/c_locale.h"
#include "support/qt/link_frames.h"
#include "support/qt/linked_panel.h"

namespace {

using Frames = std::vector<DeviceFrame>;

constexpr int16_t S = 7;  // Out3, its second section
constexpr uint8_t Out3 = 4;

DeviceFrame SectionFrame(uint8_t step)
{
    return RequestFrame(CmdSetPeqSection, {Out3, 1, 0, 0, 1000 >> 8, 1000 & 0xFF, step, 24});
}

std::string InLocale(std::string pointText, int32_t comma)
{
    if (comma == 1)
        for (char& c : pointText)
            if (c == '.') c = ',';
    return pointText;
}

class DecimalLocaleLinkTest : public LinkedPanelTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(spanish.WritesDecimalComma());
        LinkedPanelTest::SetUp();
        w = panel;
        // A peaking section at 1000 Hz, 1 octave, 0 dB.
        WithFlag(UpdatingControls, [&] {
            w->Combo4[S].SetListIndex(0);
            w->Text4[S].SetText("1000");
        });
    }

    CLocaleScope spanish{"es_ES.UTF-8"};  // before the window loads, as at start-up
    FrmCtrl* w = nullptr;
};

// One box, typed into from the same starting point each time.
struct TypedCase {
    const char* name;
    void (*start)(FrmCtrl&);  // the controls as they stand before the typing, set quietly
    TextBox& (*box)(FrmCtrl&);
    const char* typed;
    const char* shown;         // with a point; a comma where the program writes one
    TextBox& (*other)(FrmCtrl&);  // a box the Enter rewrites too, or null
    const char* otherShown;
    Frames sent;
};

const TypedCase TypedCases[] = {
    {"In A 31.5 Hz band", [](FrmCtrl& w) { w.Slider3[0].SetValue(24); },
     [](FrmCtrl& w) -> TextBox& { return w.Text3[0]; }, "1.5", "1.5", nullptr, nullptr,
     {RequestFrame(CmdSetGeqBand, {0, 0, 0, 0, 0, 0, 0, 27})}},
    {"In A level", [](FrmCtrl& w) { w.Slider1[0].SetValue(60); },
     [](FrmCtrl& w) -> TextBox& { return w.Text1[0]; }, "-1.5", "-1.5", nullptr, nullptr,
     {RequestFrame(CmdSetGain, {0, 0, 0, 0, 0, 0, 0, 105})}},
    {"In A compressor gain", [](FrmCtrl& w) { w.Slider405[0].SetValue(40); },
     [](FrmCtrl& w) -> TextBox& { return w.Text405[0]; }, "1.5", "1.5", nullptr, nullptr,
     {RequestFrame(CmdSetCompressorGain, {0, 0, 0, 0, 0, 0, 0, 3})}},
    {"parametric Q", [](FrmCtrl& w) { w.HScroll3[S].SetValue(7); },
     [](FrmCtrl& w) -> TextBox& { return w.Text50[S]; }, "0.5", "0.5107",
     [](FrmCtrl& w) -> TextBox& { return w.Text5[S]; }, "2.5", {SectionFrame(22), SectionFrame(22)}},
    {"parametric bandwidth", [](FrmCtrl& w) { w.HScroll3[S].SetValue(7); },
     [](FrmCtrl& w) -> TextBox& { return w.Text5[S]; }, "1.5", "1.5",
     [](FrmCtrl& w) -> TextBox& { return w.Text50[S]; }, "0.9198", {SectionFrame(12), SectionFrame(12)}},
};

TEST_F(DecimalLocaleLinkTest, DecimalsTypedWithEitherKeyAreSentAndShownWhole)
{
    for (const TypedCase& c : TypedCases)
        for (int32_t comma : {0, 1})
            for (char key : {'.', ','}) {
                std::string typed = c.typed;
                for (char& ch : typed)
                    if (ch == '.') ch = key;
                SCOPED_TRACE(std::string(c.name) + " typed " + typed + ", DecimalComma " + std::to_string(comma));
                DecimalComma = comma;
                WithFlag(UpdatingControls, [&] { c.start(*w); });
                TakeRequests();

                TextBox& box = c.box(*w);
                box.SetText("");
                box.UserType(typed);
                box.UserKey(13);

                EXPECT_TRUE(services.messages.empty());
                services.messages.clear();
                EXPECT_EQ(box.Text(), InLocale(c.shown, comma));
                if (c.other) {
                    EXPECT_EQ(c.other(*w).Text(), InLocale(c.otherShown, comma));
                }
                EXPECT_EQ(TakeRequests(), c.sent);
            }
    EXPECT_TRUE(linked.UnitAgreesWithImage());
}

// The curve of a section follows the bandwidth its box shows.
TEST_F(DecimalLocaleLinkTest, TypedBandwidthReachesTheSectionsCurve)
{
    for (int32_t comma : {0, 1}) {
        DecimalComma = comma;
        WithFlag(UpdatingControls, [&] { w->HScroll3[S].SetValue(7); });
        w->Text5[S].SetText("");
        w->Text5[S].UserType("1,5");
        w->Text5[S].UserKey(13);
        EXPECT_DOUBLE_EQ(Record().PeqBandwidth[S], 1.5) << "DecimalComma " << comma;
        EXPECT_EQ(w->Text50[S].Text(), InLocale("0.9198", comma));
    }
}

} // namespace
