// Facade properties: the program's own values, independent of the containers; twips, colours,
// captions; what a person can reach.
#include "ui/check_box.h"
#include "ui/color.h"
#include "ui/command_button.h"
#include "ui/frame.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/list_box.h"
#include "ui/option_button.h"
#include "ui/slider.h"
#include "ui/text_box.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

// Sets the global twips-per-pixel scale for one scope and puts back 15, the scale the other tests
// expect, when the scope ends, even if an expectation fails.
struct TwipsScale {
    explicit TwipsScale(double value) { SetTwipsPerPixel(value); }
    ~TwipsScale() { SetTwipsPerPixel(15); }
};

TEST(ControlProperties, EnabledAndVisibleAreTheControlsOwnWhateverTheContainers)
{
    QWidget window;
    Frame frame(&window);
    Label label(frame.Widget());
    frame.SetVisible(false);
    frame.SetEnabled(false);

    EXPECT_TRUE(label.Visible());
    EXPECT_TRUE(label.Enabled());
    EXPECT_FALSE(label.Widget()->isEnabled()); // Qt folds the frame in; the facade does not

    // The reverse holds too: once the label turns itself off, enabling and showing the frame again
    // does not turn the label back on.
    label.SetVisible(false);
    label.SetEnabled(false);
    frame.SetVisible(true);
    frame.SetEnabled(true);
    EXPECT_FALSE(label.Visible());
    EXPECT_FALSE(label.Enabled());
}

// UserClick stands for a person's click: it returns false and skips onClick when the button, or
// the frame around it, is disabled or hidden, so only the first of the four attempts counts.
TEST(ControlProperties, GesturesReachOnlyWhatAPersonCouldReach)
{
    QWidget window;
    Frame frame(&window);
    CommandButton button(frame.Widget());
    int clicks = 0;
    button.onClick = [&] { ++clicks; };

    EXPECT_TRUE(button.UserClick());
    frame.SetEnabled(false);
    EXPECT_FALSE(button.UserClick());
    frame.SetEnabled(true);
    frame.SetVisible(false);
    EXPECT_FALSE(button.UserClick());
    frame.SetVisible(true);
    button.SetEnabled(false);
    EXPECT_FALSE(button.UserClick());
    EXPECT_EQ(clicks, 1);
}

TEST(ControlProperties, GeometryIsKeptInTwipsAndShownInPixels)
{
    QWidget window;
    Label label(&window);
    // At the default 15 twips per pixel, 120, 240, 2415 and 255 twips become 8, 16, 161 and 17
    // pixels, while Left and Width return the twips as they were given.
    label.Move(120, 240, 2415, 255);
    EXPECT_DOUBLE_EQ(label.Left(), 120);
    EXPECT_DOUBLE_EQ(label.Width(), 2415);
    EXPECT_EQ(label.Widget()->geometry(), QRect(8, 16, 161, 17));

    // 400.5 twips is 26.7 pixels, so the widget moves to 27, but Top reads back the exact twips
    // that were set.
    label.SetTop(400.5);
    EXPECT_DOUBLE_EQ(label.Top(), 400.5); // not rounded to pixels
    EXPECT_EQ(label.Widget()->y(), 27);

    // At 12 twips per pixel, 8655 × 2895 twips is 721.25 × 241.25 pixels, shown as 721 × 241.
    TwipsScale scale(12);
    Label large(&window);
    large.Move(0, 0, 8655, 2895);
    EXPECT_EQ(large.Widget()->size(), QSize(721, 241));
}

// Conversion clamps to ±MaxPixels instead of overflowing int, maps NaN to 0 and rounds halves to
// even: 22.5 twips is 1.5 pixels and 37.5 twips is 2.5 pixels, and both give 2.
TEST(ControlProperties, TwipsBeyondAnyScreenStillGiveDefinedPixels)
{
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double Inf = std::numeric_limits<double>::infinity();
    const struct {
        double twips;
        int pixels;
    } cases[] = {
        {NaN, 0},
        {Inf, MaxPixels},
        {-Inf, -MaxPixels},
        {1e300, MaxPixels},
        {-1e300, -MaxPixels},
        {15.0 * 2147483648.0, MaxPixels},  // one beyond the int range
        {15.0 * MaxPixels, MaxPixels},
        {-15.0 * MaxPixels, -MaxPixels},
        {15.0 * MaxPixels + 15, MaxPixels},
        {22.5, 2},   // 1.5 to the even 2
        {37.5, 2},   // 2.5 to the even 2
        {-150, -10},
    };
    for (const auto& c : cases) EXPECT_EQ(TwipsToPixels(c.twips), c.pixels) << c.twips;

    QWidget window;
    Label label(&window);
    // Move goes the same way: the NaN left becomes 0, the 1e300 top becomes MaxPixels, and the
    // 150-twip width becomes 10 pixels despite the infinite height passed with it.
    label.Move(NaN, 1e300, 150, Inf);
    EXPECT_EQ(label.Widget()->pos(), QPoint(0, MaxPixels));
    EXPECT_EQ(label.Widget()->width(), 10);
}

TEST(ControlProperties, ColoursAreKeptAsIntegersAndShownAsTheirRgb)
{
    QWidget window;
    Label label(&window);
    // RGB puts red in the low byte, so (255,128,0) is stored as 0x0080FF and (0,0,255) as
    // 0xFF0000. The palette still gets the colour with its channels in their proper places.
    label.SetForeColor(RGB(255, 128, 0));
    label.SetBackColor(RGB(0, 0, 255));
    EXPECT_EQ(label.ForeColor(), 0x0080FFu);
    EXPECT_EQ(label.BackColor(), 0xFF0000u);
    EXPECT_EQ(label.Widget()->palette().color(QPalette::WindowText), QColor(255, 128, 0));
    EXPECT_EQ(label.Widget()->palette().color(QPalette::Window), QColor(0, 0, 255));

    // A value with the top bit set, such as vbButtonFace's 0x8000000F, is kept as that integer but
    // shown as a system colour, here the window's Button palette colour.
    label.SetForeColor(vbButtonFace);
    EXPECT_EQ(label.ForeColor(), 0x8000000Fu);
    EXPECT_EQ(label.Widget()->palette().color(QPalette::WindowText), window.palette().color(QPalette::Button));
}

TEST(ControlProperties, DoubleAmpersandIsDataShownAsOneAmpersand)
{
    QWidget window;
    Label label(&window);
    CommandButton button(&window);
    CheckBox check(&window);
    OptionButton option(&window);
    Frame frame(&window);
    // Each caption doubles its ampersand. Caption keeps the doubled form, and only the label has
    // to turn "&&" into a single "&" for display.
    label.SetCaption("InputA&&B");
    button.SetCaption("Out + InputA&&B");
    check.SetCaption("View InputA&&B");
    option.SetCaption("Out + InputA&&B");
    frame.SetCaption("A&&B");

    EXPECT_EQ(label.Caption(), "InputA&&B");
    EXPECT_EQ(label.ShownText(), QStringLiteral("InputA&B"));
    // Buttons and frames take "&&" as one ampersand themselves, so they get the caption as it is.
    EXPECT_EQ(static_cast<QPushButton*>(button.Widget())->text(), QStringLiteral("Out + InputA&&B"));
    EXPECT_EQ(static_cast<QCheckBox*>(check.Widget())->text(), QStringLiteral("View InputA&&B"));
    EXPECT_EQ(static_cast<QRadioButton*>(option.Widget())->text(), QStringLiteral("Out + InputA&&B"));
    EXPECT_EQ(static_cast<QGroupBox*>(frame.Widget())->title(), QStringLiteral("A&&B"));
}

// Padding blanks that push words onto lines of their own show as line breaks, so a centred label
// centres the words as one block; the caption itself stays as set.
TEST(ControlProperties, WordsPaddedApartShowOneRunPerLine)
{
    struct Case {
        std::string caption;
        QString shown;
    };
    // Long blank runs split the words onto separate lines and are dropped, while the single blank
    // in "Preset Bafle" stays. Two blanks between words ("Low-A  B") or around a lone word ("  A1
    // ") are left as written.
    const Case cases[] = {
        {"            Guardar            Preset Bafle", QStringLiteral("Guardar\nPreset Bafle")},
        {"           Create                    database         preset Amp",
         QStringLiteral("Create\ndatabase\npreset Amp")},
        {"   R&&D      Lab  ", QStringLiteral("R&D\nLab")},
        {"Out + InputA", QStringLiteral("Out + InputA")},
        {"Low-A  B", QStringLiteral("Low-A  B")},
        {"  A1  ", QStringLiteral("  A1  ")},
    };
    QWidget window;
    for (const Case& c : cases) {
        Label label(&window);
        label.SetCaption(c.caption);
        EXPECT_EQ(label.Caption(), c.caption);
        EXPECT_EQ(label.ShownText(), c.shown) << c.caption;
    }
}

// Padding that fits the label's width is only spacing: the caption shows on one line as it is,
// blanks and all. The choice follows the label's width and font as they change.
TEST(ControlProperties, PaddedCaptionThatFitsItsLabelShowsOnOneLineAsItIs)
{
    const QString heading = QStringLiteral("  Fc (Hz)           Insert");
    const QString lines = QStringLiteral("Fc (Hz)\nInsert");
    QWidget window;
    Label label(&window);
    label.SetCaption("  Fc (Hz)           Insert");
    const int oneLine = label.Widget()->fontMetrics().horizontalAdvance(heading);
    struct Step {
        const char* what;
        std::function<void()> change;
        QString shown;
    };
    // Each step changes one thing and then checks the shown text. The label is first sized two
    // pixels wider than the caption's one-line advance, then made ten pixels narrower, then
    // widened again.
    const Step steps[] = {
        {"wide enough", [&] { label.Move(0, 0, PixelsToTwips(oneLine + 2), 255); }, heading},
        {"narrower than the line", [&] { label.SetWidth(PixelsToTwips(oneLine - 10)); }, lines},
        {"wide again", [&] { label.SetWidth(PixelsToTwips(oneLine + 2)); }, heading},
        {"a larger font on the window",
         [&] {
             QFont larger = window.font();
             larger.setPointSizeF(window.font().pointSizeF() * 1.5);
             // The label inherits the window's font, now 1.5 times larger, so the heading no
             // longer fits the unchanged width.
             window.setFont(larger);
         },
         lines},
        {"a smaller font of its own",
         [&] {
             QFont smaller = label.Widget()->font();
             // The window's font is now 1.5 times its starting size, so dividing by 1.5 and then
             // by 1.2 gives the label its own font at 1/1.2 of the original, narrow enough for one
             // line again.
             smaller.setPointSizeF(window.font().pointSizeF() / 1.5 / 1.2);
             label.Widget()->setFont(smaller);
         },
         heading},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(label.ShownText(), step.shown) << step.what;
    }
    EXPECT_EQ(label.Caption(), "  Fc (Hz)           Insert");
}

TEST(ControlProperties, CaptionsAreOneBytePerCharacter)
{
    QWidget window;
    Label label(&window);
    // The caption bytes are not UTF-8: as the expected text shows, 0xB0 is read as the degree sign
    // and 0x80 as the euro sign, one character for each byte.
    label.SetCaption(std::string("Temp \xB0" "C \x80"));
    EXPECT_EQ(label.ShownText(), QString::fromUtf8("Temp °C €"));
}

TEST(ControlProperties, FocusMovesBetweenControlsWithLostThenGot)
{
    QWidget window;
    Slider first(&window), second(&window);
    std::vector<std::string> seen;
    first.onGotFocus = [&] { seen.push_back("first got"); };
    first.onLostFocus = [&] { seen.push_back("first lost"); };
    second.onGotFocus = [&] { seen.push_back("second got"); };

    first.SetFocus();
    // Calling SetFocus again on the control that already has focus fires no second GotFocus.
    // Moving to the second control fires first's LostFocus before second's GotFocus.
    first.SetFocus();
    second.SetFocus();
    EXPECT_EQ(seen, (std::vector<std::string>{"first got", "first lost", "second got"}));
    EXPECT_TRUE(second.HasFocus());
    EXPECT_FALSE(first.HasFocus());
}

TEST(ControlProperties, MouseGesturesArriveInTwipsOfTheControl)
{
    QWidget window;
    Image knob(&window);
    // The knob's top is 400 twips into the window, but the handlers get coordinates relative to
    // the knob: a local y of 20 pixels arrives as 300 twips, and the left button arrives as 1.
    knob.Move(0, 400, 615, 615);
    float lastY = -1;
    int16_t lastButton = 0;
    knob.onMouseMove = [&](int16_t button, int16_t, float, float y) {
        lastButton = button;
        lastY = y;
    };
    int clicks = 0;
    knob.onClick = [&] { ++clicks; };

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 10), QPointF(3, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 20), QPointF(3, 20), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 20), QPointF(3, 20), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(knob.Widget(), &press);
    QCoreApplication::sendEvent(knob.Widget(), &move);
    QCoreApplication::sendEvent(knob.Widget(), &release);
    EXPECT_FLOAT_EQ(lastY, 300);
    EXPECT_EQ(lastButton, 1);
    EXPECT_EQ(clicks, 1);
}

// A facade's end is heard by whoever watches its widget: Qt's own caches (accessibility, style
// sheets) keep an entry per widget until its `destroyed`, and a window opened again and again
// would pile them up. A focused box with a selection, which loses both as it goes, included.
TEST(ControlProperties, TheEndOfAFacadesWidgetIsHeard)
{
    QWidget window;
    window.show();
    // Both controls are left in states that Qt tracks, a focused text box with all of its text
    // selected and a list with an item selected, before the facades are destroyed.
    auto box = std::make_unique<TextBox>(&window);
    auto list = std::make_unique<ListBox>(&window);
    box->Move(0, 0, 1500, 300);
    box->SetText("Low-A");
    box->SetFocus();
    static_cast<QLineEdit*>(box->Widget())->selectAll();
    list->AddItem("1 - empty");
    list->AddItem("2 - empty");
    list->SetListIndex(1);

    QObject watcher;
    std::vector<std::string> heard;
    // The destroyed signals are caught on a separate watcher object. They must arrive in the order
    // the facades are reset and leave the window with no child widgets.
    QObject::connect(box->Widget(), &QObject::destroyed, &watcher, [&] { heard.push_back("box"); });
    QObject::connect(list->Widget(), &QObject::destroyed, &watcher, [&] { heard.push_back("list"); });
    box.reset();
    list.reset();

    EXPECT_EQ(heard, (std::vector<std::string>{"box", "list"}));
    EXPECT_TRUE(window.findChildren<QWidget*>().isEmpty());
}

TEST(ControlProperties, HandlerMayDestroyItsOwnControl)
{
    QWidget window;
    auto button = std::make_unique<CommandButton>(&window);
    int clicks = 0;
    // The handler resets the pointer that owns the button while UserClick is still running for it.
    // The test expects one click and a null pointer afterwards.
    button->onClick = [&] {
        ++clicks;
        button.reset();
    };
    button->UserClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button, nullptr);
}

} // namespace
