// What a person sees of an option button: the dot of the selected one stands out of its circle
// whatever colour the caption has, light on a dark page or dark on a light one, because the
// circle and the dot keep the system's colours while the caption takes ForeColor. Its focus mark
// stands out wherever the caption does, as in the analyser's grey leave dialog.
#include "analyser/qt/FrmExitRTA.h"
#include "ui/color.h"
#include "ui/option_button.h"
#include "ui/text_box.h"

#include "support/qt/real_input.h"

#include <QFont>
#include <QImage>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

double Luminance(QRgb pixel) { return 0.299 * qRed(pixel) + 0.587 * qGreen(pixel) + 0.114 * qBlue(pixel); }

// The button's circle as the style places it, in the widget's pixels.
QRect MarkRect(const QWidget& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = static_cast<const QRadioButton&>(button).text();
    return button.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &button);
}

struct Shown {
    QImage unselected;
    QImage selected;
    QRect mark;
};

Shown Show(uint32_t fore, std::optional<uint32_t> back)
{
    QWidget window;
    window.resize(200, 60);
    OptionButton option(&window);
    option.Move(150, 150, 1665, 255);
    option.SetCaption("graph x 1");
    option.SetForeColor(fore);
    if (back) option.SetBackColor(*back);
    window.show();
    Shown shown;
    shown.unselected = option.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    option.SetValue(true);
    shown.selected = option.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    shown.mark = MarkRect(*option.Widget());
    return shown;
}

// The largest change of brightness that selecting makes inside the circle: the dot against the
// circle it is drawn on.
double DotContrast(const Shown& shown)
{
    double most = 0;
    for (int y = shown.mark.top(); y <= shown.mark.bottom(); ++y)
        for (int x = shown.mark.left(); x <= shown.mark.right(); ++x)
            most = std::max(most, std::abs(Luminance(shown.selected.pixel(x, y)) - Luminance(shown.unselected.pixel(x, y))));
    return most;
}

QImage Mark(const Shown& shown) { return shown.selected.copy(shown.mark); }

constexpr uint32_t LightCaption = RGB(0xF8, 0xFA, 0xFC);
constexpr uint32_t DialogGrey = RGB(128, 128, 128);

// A caption colour, on a background of its own or the window's.
struct ColourCase {
    const char* name;
    uint32_t fore;
    std::optional<uint32_t> back;
};

TEST(OptionButtonLook, TheSelectedDotStandsOutOfItsCircleWhateverTheCaptionColour)
{
    const ColourCase cases[] = {
        {"light caption, window's own background", LightCaption, std::nullopt},
        {"white caption on grey", vbWhite, DialogGrey},
        {"black caption, window's own background", vbBlack, std::nullopt},
        {"black caption on grey", vbBlack, DialogGrey},
        {"system caption colour", vbButtonText, std::nullopt},
    };
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Shown shown = Show(c.fore, c.back);
        ASSERT_FALSE(shown.mark.isEmpty());
        EXPECT_GE(DotContrast(shown), 100.0) << "the dot hardly differs from its circle";
    }
}

TEST(OptionButtonLook, TheCircleAndDotDoNotFollowTheCaptionColour)
{
    for (const std::optional<uint32_t> back : {std::optional<uint32_t>(), std::optional<uint32_t>(DialogGrey)}) {
        SCOPED_TRACE(back ? "on grey" : "window's own background");
        const QImage light = Mark(Show(LightCaption, back));
        const QImage dark = Mark(Show(vbBlack, back));
        EXPECT_TRUE(light == dark) << "the circle or dot changed with the caption";
    }
}

// Where the style draws the button's focus, in the widget's pixels.
QRect FocusRect(const QWidget& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = static_cast<const QRadioButton&>(button).text();
    return button.style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &option, &button);
}

// The largest change of brightness the focus makes round the caption.
double FocusContrast(const QWidget& button, const QImage& unfocused, const QImage& focused)
{
    const QRect around = FocusRect(button).adjusted(-1, -1, 1, 1) & QRect(QPoint(), focused.size());
    double most = 0;
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            most = std::max(most, std::abs(Luminance(focused.pixel(x, y)) - Luminance(unfocused.pixel(x, y))));
    return most;
}

QImage Drawn(const Control& control)
{
    return control.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(OptionButtonLook, TheFocusMarkStandsOutWhereverTheCaptionDoes)
{
    const ColourCase cases[] = {
        {"white caption on grey", vbWhite, DialogGrey},
        {"black caption on grey", vbBlack, DialogGrey},
        {"system colours", vbButtonText, std::nullopt},
    };
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(300, 100);
        TextBox before(&window);
        before.Move(0, 0, 1500, 315);
        OptionButton option(&window);
        option.Move(120, 450, 3500, 450);
        option.SetCaption("Mantener ajuste EQ actual");
        option.SetForeColor(c.fore);
        if (c.back) option.SetBackColor(*c.back);
        option.SetValue(true);
        ShowActive(window);
        before.SetFocus();
        const QImage unfocused = Drawn(option);
        PressOnKeyboard(window, Qt::Key_Tab);
        ASSERT_TRUE(option.HasFocus());
        EXPECT_GE(FocusContrast(*option.Widget(), unfocused, Drawn(option)), 100.0) << "the focus hardly shows";
    }
}

// Its only stop is the selected option, which has the focus from the start: Tab leaves it there,
// and the user sees it.
TEST(OptionButtonLook, TheLeaveDialogShowsTheFocusOnItsSelectedOption)
{
    FrmExitRTA dialog;
    const QImage unfocused = Drawn(dialog.Option1[0]);
    ShowActive(dialog);
    PressOnKeyboard(dialog, Qt::Key_Tab);
    ASSERT_TRUE(dialog.Option1[0].HasFocus());
    EXPECT_GE(FocusContrast(*dialog.Option1[0].Widget(), unfocused, Drawn(dialog.Option1[0])), 100.0);
    PressOnKeyboard(dialog, Qt::Key_Down);
    EXPECT_TRUE(dialog.Option1[1].Value());
    EXPECT_TRUE(dialog.Option1[1].HasFocus());
}

} // namespace
