// The compressor and limiter threshold boxes near 0 dBu, written by every writer the program has
// (the slider's setter and the curve after it, Enter, the drag, the link mirror, the window
// refresh, the link copy, the dBu/V switch) with either decimal separator: each 0.2 dB step shows
// as written ("-0.2", "0,8"), and the code the unit gets is the step's.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>

#include "app/factory.h"
#include "app/flag_bracket.h"
#include "app/image.h"
#include "app/state.h"
#include "app/text_lists.h"
#include "outputs/limiter_codes.h"
#include "outputs/qt/link_copies.h"
#include "outputs/qt/refresh.h"
#include "panel/qt/FrmCtrl.h"
#include "panel/qt/knob_families.h"
#include "setters/compressor_codes.h"
#include "support/qt/linked_panel.h"
#include "support/written_decimal.h"

namespace {

// -0.8 .. +0.8 dBu: the eight steps whose arithmetic leaves binary noise, and 0 dBu.
constexpr int NearZeroCodes[] = {116, 117, 118, 119, 120, 121, 122, 123, 124};

std::string Shown(int code, bool comma) { return WrittenDecimal(2 * (code - 120), 1, comma); }

// 0.03 dB above the step, as typed: Enter takes it onto the step.
std::string TypedNear(int code, bool comma) { return WrittenDecimal(20 * (code - 120) + 3, 2, comma); }

struct Writer {
    const char* name;
    std::function<void(int code, bool comma)> write;
    std::function<TextBox&()> box;
};

class ThresholdTextsTest : public LinkedPanelTest {
protected:
    void SetUp() override
    {
        LinkedPanelTest::SetUp();
        w = panel;
        for (int16_t ch : {0, 1, 2, 3})
            w->Check9[ch].SetValue(0);  // no bypass: the curve and caption procedures write too
    }
    void Refresh() { WithFlag(SuspendSend, LoadControlsFromImage); }

    // The slider set quietly somewhere else, then moved by the user to the code's step, its
    // chain running.
    static void MoveSlider(Slider& slider, int32_t step)
    {
        WithFlag(UpdatingControls, [&] { slider.SetValue(step == 0 ? 1 : 0); });
        slider.UserChange(step);
    }

    static void TypeAndEnter(TextBox& box, const std::string& typed)
    {
        box.SetText("");
        box.UserType(typed);
        box.UserKey(13);
    }

    // The knob dragged from where it stands onto the step's own position.
    void Drag(const KnobFamily& family, int16_t index, int32_t step)
    {
        WithFlag(UpdatingControls, [&] { family.slider(*w, index).SetValue(step == 0 ? 1 : 0); });
        ::Image& knob = family.knob(*w, index);
        knob.SetTop(KnobTopOf(family, family.slider(*w, index).Value()));
        knob.UserMouseDown(1, 0, 0, 0);
        knob.UserMouseMove(1, 0, 0, static_cast<float>(KnobTopOf(family, step) - knob.Top()));
        knob.UserMouseUp(1, 0, 0, 0);
    }

    // Every writer, every step near 0 dBu, both separators: the box shows the step as written
    // and the image holds its code.
    void ExpectEveryWriterShowsTheSteps(const Writer* writers, std::size_t count, const std::function<int(TextBox&)>& code)
    {
        for (std::size_t i = 0; i < count; ++i)
            for (bool comma : {false, true})
                for (int c : NearZeroCodes) {
                    DecimalComma = comma ? 1 : 0;
                    writers[i].write(c, comma);
                    TextBox& box = writers[i].box();
                    EXPECT_EQ(box.Text(), Shown(c, comma)) << writers[i].name << ", code " << c;
                    EXPECT_EQ(code(box), c) << writers[i].name << ", code " << c;
                }
        EXPECT_TRUE(services.messages.empty());
    }

    FrmCtrl* w = nullptr;
};

TEST_F(ThresholdTextsTest, CompressorThresholdShowsEachStepAsWrittenThroughEveryWriter)
{
    const auto inA = [this]() -> TextBox& { return w->Text400[0]; };
    const auto inB = [this]() -> TextBox& { return w->Text400[1]; };
    const Writer writers[] = {
        {"setter and curve", [&](int c, bool) { MoveSlider(w->Slider400[0], CompThresholdSlider(c)); }, inA},
        {"Enter", [&](int c, bool comma) { TypeAndEnter(w->Text400[0], TypedNear(c, comma)); }, inA},
        {"drag", [&](int c, bool) { Drag(CompThresholdKnob, 0, CompThresholdSlider(c)); }, inA},
        {"mirror",
         [&](int c, bool) {
             InputLinked[0] = 1;
             MoveSlider(w->Slider400[0], CompThresholdSlider(c));
             InputLinked[0] = 0;
         },
         inB},
        {"refresh",
         [&](int c, bool) {
             Image().ParamBlock[CompIdx[1] + CompThresholdPos] = static_cast<uint8_t>(c);
             Refresh();
         },
         inB},
        {"link copy",
         [&](int c, bool) {
             Image().ParamBlock[CompIdx[0] + CompThresholdPos] = static_cast<uint8_t>(c);
             Refresh();
             Image().ParamBlock[CompIdx[1] + CompThresholdPos] = 0;
             WithFlag(SuspendSend, CopyInputAToB);
         },
         inB},
    };
    ExpectEveryWriterShowsTheSteps(writers, std::size(writers), [&](TextBox& box) {
        return Image().ParamBlock[CompIdx[&box == &w->Text400[0] ? 0 : 1] + CompThresholdPos];
    });
}

TEST_F(ThresholdTextsTest, LimiterThresholdShowsEachStepAsWrittenThroughEveryWriter)
{
    const auto out1 = [this]() -> TextBox& { return w->Text9[2]; };
    const auto out2 = [this]() -> TextBox& { return w->Text9[3]; };
    const Writer writers[] = {
        {"setter and caption", [&](int c, bool) { MoveSlider(w->Slider4[2], LimiterThresholdSlider(c)); }, out1},
        {"Enter", [&](int c, bool comma) { TypeAndEnter(w->Text9[2], TypedNear(c, comma)); }, out1},
        {"drag", [&](int c, bool) { Drag(LimiterThresholdKnob, 2, LimiterThresholdSlider(c)); }, out1},
        {"volts and back to dBu",
         [&](int c, bool) {
             MoveSlider(w->Slider4[2], LimiterThresholdSlider(c));
             w->OptionLim[1].UserClick();
             w->OptionLim[0].UserClick();
         },
         out1},
        {"mirror",
         [&](int c, bool) {
             OutputLinked[0] = 1;
             MoveSlider(w->Slider4[2], LimiterThresholdSlider(c));
             OutputLinked[0] = 0;
         },
         out2},
        {"refresh",
         [&](int c, bool) {
             Image().ParamBlock[LimiterIdx[3] + LimiterThresholdPos] = static_cast<uint8_t>(c);
             Refresh();
         },
         out2},
        {"link copy",
         [&](int c, bool) {
             Image().ParamBlock[LimiterIdx[2] + LimiterThresholdPos] = static_cast<uint8_t>(c);
             Refresh();
             Image().ParamBlock[LimiterIdx[3] + LimiterThresholdPos] = 0;
             WithFlag(SuspendSend, [] { CopyOutputToPartner(0, 1); });
         },
         out2},
    };
    ExpectEveryWriterShowsTheSteps(writers, std::size(writers), [&](TextBox& box) {
        return Image().ParamBlock[LimiterIdx[&box == &w->Text9[2] ? 2 : 3] + LimiterThresholdPos];
    });
}

// The caption beside the limiter's curve shows the threshold in single precision and in volts.
TEST_F(ThresholdTextsTest, LimiterCaptionShowsTheStepAsWritten)
{
    for (bool comma : {false, true})
        for (int c : NearZeroCodes) {
            DecimalComma = comma ? 1 : 0;
            MoveSlider(w->Slider4[2], LimiterThresholdSlider(c));
            EXPECT_EQ(w->LabelStrLim[2].Caption(),
                      "Thr = " + Shown(c, comma) + " dBu  = " + ThresholdVoltText[c] + " V") << c;
        }
}

} // namespace
