#include "ui/command_button.h"

#include "ui/ansi.h"
#include "ui/color.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

// Enter (Return or the keypad's) on the focused button clicks it, in any window; Qt's button
// clicks by Enter only in a dialog, and there also as the dialog's default.
class EnterClickRouter : public QObject {
public:
    EnterClickRouter(CommandButton& button, QObject* widget) : QObject(widget), button_(button) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& key = *static_cast<QKeyEvent*>(event);
        if ((key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
            || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        button_.UserClick();
        return true;
    }

private:
    CommandButton& button_;
};

} // namespace

CommandButton::CommandButton(QWidget* parent)
    : Control(new QPushButton(parent), vbButtonText, vbButtonFace, MouseRouting::Events)
{
    auto* button = static_cast<QPushButton*>(Widget());
    // No window has a default button: Enter elsewhere in a dialog clicks nothing.
    button->setAutoDefault(false);
    button->installEventFilter(new EnterClickRouter(*this, button));
    QObject::connect(button, &QPushButton::clicked, button, [this] { UserClick(); });
}

void CommandButton::SetCaption(const std::string& caption)
{
    caption_ = caption;
    if (Widget())
        static_cast<QPushButton*>(Widget())->setText(FromAnsi(caption));
}
