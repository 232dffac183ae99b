/*
 * Builds the grey "Salir" dialog: two option buttons, and two "buttons" that are each a filled
 * shape with a clickable label on top. Both labels, and Escape, go to Click, which writes
 * ExitAccepted and ExitRestoreEq and then closes the dialog.
 */
#include "analyser/qt/FrmExitRTA.h"

#include "analyser/rta_state.h"
#include "app/state.h"
#include "ui/color.h"

#include <QFont>
#include <QKeyEvent>

namespace {

constexpr uint32_t DialogColour = RGB(128, 128, 128);  // &H808080
constexpr uint32_t ButtonColour = RGB(64, 64, 64);     // &H404040

}  // namespace

FrmExitRTA::FrmExitRTA(QWidget* parent) : QDialog(parent)
{
    setObjectName("FrmExitRTA");
    setWindowTitle("Salir");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(TwipsToPixels(5760), TwipsToPixels(2040));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToQColor(DialogColour));
    setPalette(palette);

    const char* options[2] = {"Mantener ajuste EQ actual", "Restablecer ajuste EQ"};
    for (int i = 0; i < 2; ++i) {
        OptionButton& option = Option1.Add(i, this);
        option.Move(120, 120 + 690 * i, 5535, 690);
        option.SetCaption(options[i]);
        option.SetBackColor(DialogColour);
        option.SetForeColor(vbWhite);
        option.Widget()->setFont(QFont("MS Sans Serif", 12));
    }
    const char* captions[2] = {"Aceptar", "Cancelar"};
    // "Aceptar" stands at the right (5760 - 120 - 1335 = 4305 twips) and "Cancelar" at the left.
    const double lefts[2] = {5760 - 120 - 1335, 120};
    for (int i = 0; i < 2; ++i) {
        Shape& face = Shape2.Add(i, this);
        face.Move(lefts[i], 1560, 1335, 375);
        face.SetShapeKind(4);
        face.SetFillStyle(0);
        face.SetFillColor(ButtonColour);
        face.SetBorderColor(ButtonColour);
        Label& button = Label5.Add(i, this);
        // The label starts 60 twips lower and is shorter than its face, so it sits inside it.
        button.Move(lefts[i], 1620, 1335, 255);
        button.SetCaption(captions[i]);
        button.SetAlignment(2);
        button.SetBackStyle(0);
        button.SetForeColor(vbWhite);
        button.Widget()->setCursor(Qt::PointingHandCursor);
        button.onClick = [this, i] { Click(i); };
    }
    // The first option is preset, so "Aceptar" keeps the current EQ unless the second option is
    // picked.
    Option1[0].SetValue(true);
}

void FrmExitRTA::Click(int index)
{
    if (index == 0) {
        ExitAccepted = True;
        // Restoring is flagged only when the second option is chosen.
        ExitRestoreEq = Option1[0].Value() ? False : True;
        done(Accepted);
        return;
    }
    // "Cancelar" leaves ExitRestoreEq untouched.
    ExitAccepted = False;
    done(Rejected);
}

void FrmExitRTA::keyPressEvent(QKeyEvent* event)
{
    // The two answers are labels, which no key stands for; a user backs out with Escape, and it
    // must not leave as the close box does.
    if (event->matches(QKeySequence::Cancel)) {
        // Routing Escape through "Cancelar" sets ExitAccepted to False. QDialog's default would
        // reject without writing it, as the close box does.
        Click(1);
        return;
    }
    QDialog::keyPressEvent(event);
}
