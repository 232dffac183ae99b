// The keys of a focused knob, pressed as real key events on the widget that holds the focus after
// a press on the knob, against the simulated unit: Up, Left and Page Up move toward step 0 (the
// knob's top, the largest value), Down, Right and Page Down toward the bottom, Home and End to the
// ends; each key that moves the knob sends one request, and a key at an end sends nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <vector>

#include "app/flag_bracket.h"
#include "app/image.h"
#include "app/state.h"
#include "link/commands.h"
#include "panel/qt/FrmCtrl.h"
#include "panel/qt/knob_families.h"
#include "support/qt/link_frames.h"
#include "support/qt/linked_panel.h"
#include "support/qt/real_input.h"

namespace {

using Frames = std::vector<DeviceFrame>;

DeviceFrame GeqFrame(int band, int code)
{
    return RequestFrame(CmdSetGeqBand, {static_cast<uint8_t>(band / 28), static_cast<uint8_t>(band % 28), 0, 0, 0,
                                        0, 0, static_cast<uint8_t>(code)});
}

class KnobKeysTest : public LinkedPanelTest {
protected:
    // Presses the knob as a person does, which gives its slider the focus; the widget that now
    // holds the window's focus.
    QWidget* FocusKnob(const KnobFamily& family, int index)
    {
        ::Image& knob = family.knob(*panel, index);
        knob.UserMouseDown(1, 0, 0, 10);
        knob.UserMouseUp(1, 0, 0, 10);
        TakeRequests();
        return panel->focusWidget();
    }

    static void Key(QWidget* target, Qt::Key key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    }
};

TEST_F(KnobKeysTest, UpAndPageUpRaiseABandFromZeroDecibels)
{
    QWidget* focused = FocusKnob(GeqBandKnob, 5);
    ASSERT_EQ(focused, panel->Slider3[5].Widget());
    ASSERT_EQ(panel->Slider3[5].Value(), 24);

    Key(focused, Qt::Key_Up);
    EXPECT_EQ(panel->Slider3[5].Value(), 23);
    EXPECT_EQ(panel->Text3[5].Text(), "0.5");
    EXPECT_EQ(TakeRequests(), Frames{GeqFrame(5, 25)});
    EXPECT_DOUBLE_EQ(panel->Image3[5].Top(), 400 + 23 / 48.0 * 1550);

    Key(focused, Qt::Key_Down);
    EXPECT_EQ(panel->Text3[5].Text(), "0");
    EXPECT_EQ(TakeRequests(), Frames{GeqFrame(5, 24)});

    Key(focused, Qt::Key_PageUp);
    EXPECT_EQ(panel->Slider3[5].Value(), 19);
    EXPECT_EQ(panel->Text3[5].Text(), "2.5");
    EXPECT_EQ(TakeRequests(), Frames{GeqFrame(5, 29)});

    // From four steps below the top, Page Up goes to the top.
    for (int i = 0; i < 4; ++i)
        Key(focused, Qt::Key_PageUp);
    EXPECT_EQ(panel->Slider3[5].Value(), 0);
    EXPECT_EQ(panel->Text3[5].Text(), "12");
    EXPECT_EQ(TakeRequests(), (Frames{GeqFrame(5, 34), GeqFrame(5, 39), GeqFrame(5, 44), GeqFrame(5, 48)}));
    EXPECT_TRUE(linked.UnitAgreesWithImage());
}

struct KeyCase {
    const char* name;
    const KnobFamily* family;
    int index;
    int32_t start;         // the step the knob is set to before the keys
    const char* oneUp;     // the box after Up from start
    const char* fiveUp;    // the box after Page Up from start
    uint8_t command;
};

const KeyCase KeyCases[] = {
    {"graphic-EQ band", &GeqBandKnob, 40, 24, "0.5", "2.5", CmdSetGeqBand},
    {"channel level", &ChannelLevelKnob, 2, 60, "0.1", "0.5", CmdSetGain},
    {"master level", &MasterLevelKnob, 0, 10, "-9", "-5", CmdSetMasterLevel},
    {"gate threshold", &GateThresholdKnob, 0, 6, "-85", "-65", CmdSetNoiseGate},
    {"gate attack", &GateAttackKnob, 1, 21, "2", "6", CmdSetNoiseGate},
    {"gate release", &GateReleaseKnob, 0, 19, "15", "50", CmdSetNoiseGate},
    {"compressor gain", &CompGainKnob, 1, 40, "0.5", "2.5", CmdSetCompressorGain},
    {"compressor threshold", &CompThresholdKnob, 0, 200, "-23.8", "-23", CmdSetCompressor},
    {"compressor ratio", &CompRatioKnob, 0, 13, "1.2:1", "3.2:1", CmdSetCompressor},
    {"compressor knee", &CompKneeKnob, 1, 100, "1", "5", CmdSetCompressor},
    {"compressor attack", &CompAttackKnob, 0, 39, "0.2", "0.6", CmdSetCompressor},
    {"compressor release", &CompReleaseKnob, 1, 74, "5.1", "5.5", CmdSetCompressor},
    {"parametric gain", &PeqGainKnob, 7, 24, "0.5", "2.5", CmdSetPeqSection},
    {"generator level", &GeneratorLevelKnob, 0, 52, "-45", "-41", CmdSetGenerator},
    {"sub-harmonic mix", &SubMixKnob, 1, 100, "1", "5", CmdSetSubHarmonic},
    {"limiter threshold", &LimiterThresholdKnob, 2, 200, "-23.8", "-23", CmdSetLimiter},
    {"limiter release", &LimiterReleaseKnob, 5, 225, "0.04", "0.12", CmdSetLimiter},
    {"limiter attack", &LimiterAttackKnob, 7, 99, "2", "6", CmdSetLimiter},
};

TEST_F(KnobKeysTest, EveryFamilyStepsTowardItsTopWithUpAndStopsAtItsEnds)
{
    // In B's sub-harmonic in use, so that its "Sub-H" frame is open to a person.
    WithFlag(UpdatingControls, [&] {
        panel->Check15[1].SetValue(0);
        panel->Frame17[1].SetEnabled(true);
    });
    for (const KeyCase& c : KeyCases) {
        SCOPED_TRACE(c.name);
        const KnobFamily& f = *c.family;
        Slider& slider = f.slider(*panel, c.index);
        TextBox& box = f.box(*panel, c.index);
        slider.SetValue(c.start);
        QWidget* focused = FocusKnob(f, c.index);
        ASSERT_EQ(focused, slider.Widget());

        struct Step {
            Qt::Key key;
            int32_t step;
            const char* shown;  // null: not looked at
        };
        const Step moves[] = {
            {Qt::Key_Up, c.start - 1, c.oneUp},    {Qt::Key_Down, c.start, nullptr},
            {Qt::Key_PageUp, c.start - 5, c.fiveUp}, {Qt::Key_PageDown, c.start, nullptr},
            {Qt::Key_Left, c.start - 1, c.oneUp},  {Qt::Key_Right, c.start, nullptr},
            {Qt::Key_Home, 0, nullptr},            {Qt::Key_End, f.steps, nullptr},
        };
        for (const Step& m : moves) {
            SCOPED_TRACE(m.key);
            Key(focused, m.key);
            EXPECT_EQ(slider.Value(), m.step);
            if (m.shown) {
                EXPECT_EQ(box.Text(), m.shown);
            }
            const Frames sent = TakeRequests();
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0][3], c.command);
        }

        // At the bottom the keys toward it do nothing; at the top, those toward the top.
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_PageDown, Qt::Key_End})
            Key(focused, key);
        EXPECT_EQ(slider.Value(), f.steps);
        EXPECT_TRUE(TakeRequests().empty());
        Key(focused, Qt::Key_Home);
        TakeRequests();
        for (Qt::Key key : {Qt::Key_Up, Qt::Key_Left, Qt::Key_PageUp, Qt::Key_Home})
            Key(focused, key);
        EXPECT_EQ(slider.Value(), 0);
        EXPECT_TRUE(TakeRequests().empty());
    }
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(linked.UnitAgreesWithImage());
}

// The 80 Hz band knob of In A focused, then the Low-A page brought in front: Up reaches nothing,
// and back on In A the band is as it was, its knob without the focus picture.
TEST_F(KnobKeysTest, NoKeyReachesAKnobOnAPageBroughtBehindAnother)
{
    constexpr int Band80Hz = 4;
    ShowActive(*panel);
    ASSERT_TRUE(panel->Label8[0].UserClick());
    Click(panel->Image3[Band80Hz].Widget());
    ASSERT_TRUE(panel->Slider3[Band80Hz].HasFocus());
    const int32_t value = panel->Slider3[Band80Hz].Value();
    TakeRequests();

    ASSERT_TRUE(panel->Label8[2].UserClick());
    QApplication::processEvents();
    for (int i = 0; i < 2; ++i)
        Press(QApplication::focusWidget() ? QApplication::focusWidget() : panel, Qt::Key_Up);
    ASSERT_TRUE(panel->Label8[0].UserClick());
    EXPECT_EQ(panel->Slider3[Band80Hz].Value(), value);
    EXPECT_FALSE(panel->Slider3[Band80Hz].HasFocus());
    EXPECT_TRUE(panel->Image3[Band80Hz].Picture() == panel->Image28[1].Picture());
    EXPECT_EQ(TakeRequests(), Frames{});
}

} // namespace
