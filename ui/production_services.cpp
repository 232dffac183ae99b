#include "ui/production_services.h"

#include "ui/ansi.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <cstdlib>

// Names on this file system are case-sensitive, and the program's files come from a system
// where they are not: "*.TRV" also lists "x.trv".
static QString AnyCasePatterns(const QString& patterns)
{
    QStringList all;
    for (const QString& pattern : patterns.split(u';', Qt::SkipEmptyParts)) {
        for (const QString& variant : {pattern, pattern.toLower(), pattern.toUpper()})
            if (!all.contains(variant))
                all << variant;
    }
    return all.join(u' ');
}

// "file Speaker (*.spf)|*.spf" -> "file Speaker (*.spf *.SPF)": the dialog reads the patterns
// in the brackets at the end of each filter.
QStringList DialogNameFilters(const std::string& filter)
{
    const QStringList parts = FromAnsi(filter).split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        const qsizetype open = description.lastIndexOf(u'(');
        if (description.endsWith(u')') && open >= 0)
            description = description.left(open).trimmed();
        filters << description + " (" + AnyCasePatterns(parts[i + 1]) + ")";
    }
    return filters;
}

namespace {

std::function<void()>& EndHook()
{
    static std::function<void()> hook;
    return hook;
}

QMessageBox::Icon IconOf(int32_t buttons)
{
    switch (buttons & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

struct Choice {
    QMessageBox::StandardButton button;
    int16_t answer;
};

std::vector<Choice> ChoicesOf(int32_t buttons)
{
    switch (buttons & 0x0F) {
    case vbOKCancel: return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    case vbAbortRetryIgnore: return {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
    case vbYesNoCancel: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    case vbYesNo: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
    case vbRetryCancel: return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    default: return {{QMessageBox::Ok, vbOK}};
    }
}

// Repaints, at once, whatever the program's windows show in `area` (screen coordinates), where a
// box has just closed. The caller may go straight into a transfer that blocks the event loop for
// minutes; without this the closed box would stay painted over the windows until it ends.
// A window repainting itself draws only what lies between its opaque children, so every widget
// under the area is marked first and the window then paints them all in one go.
void RepaintUnder(const QRect& area)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->isMinimized())
            continue;
        const QRect under = QRect(window->mapFromGlobal(area.topLeft()), area.size()) & window->rect();
        if (under.isEmpty())
            continue;
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (!widget->isVisible() || widget->isWindow())
                continue;
            const QRect part = QRect(widget->mapFromGlobal(area.topLeft()), area.size()) & widget->rect();
            if (!part.isEmpty())
                widget->update(part);
        }
        window->repaint(under);
    }
}

// Runs a box or dialog modally and repaints the windows where it stood once it has closed.
int ExecAndRepaint(QDialog& dialog)
{
    const int result = dialog.exec();
    RepaintUnder(dialog.frameGeometry());
    return result;
}

std::optional<std::string> RunFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(QApplication::activeWindow(), FromAnsi(request.title),
                       QFile::decodeName(QByteArray::fromStdString(request.initialFolder)));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::ReadOnly, false);
    const QStringList filters = DialogNameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.first());
    }
    // The question before replacing a file is ShowSaveDialog's, about the name it completes: the
    // dialog's own would ask about the name before its extension is added.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!request.fileName.empty())
        dialog.selectFile(QFile::decodeName(QByteArray::fromStdString(request.fileName)));
    if (ExecAndRepaint(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QFile::encodeName(dialog.selectedFiles().first()).toStdString();
}

} // namespace

void SetProgramEndHook(std::function<void()> hook) { EndHook() = std::move(hook); }

std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& text, int32_t buttons, const std::string& title)
{
    const QString caption = title.empty() ? QApplication::applicationName() : FromAnsi(title);
    auto box = std::make_unique<QMessageBox>(IconOf(buttons), caption,
                                             FromAnsi(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                                             QMessageBox::NoButton, QApplication::activeWindow());
    const std::vector<Choice> choices = ChoicesOf(buttons);
    // A default beyond the buttons there are falls back to the first, as a message box has it.
    const std::size_t defaultAt = static_cast<std::size_t>((buttons & 0x300) >> 8);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        QPushButton* button = box->addButton(choices[i].button);
        if (i == (defaultAt < choices.size() ? defaultAt : 0))
            box->setDefaultButton(button);
    }
    return box;
}

int16_t ProductionServices::ShowMessage(const std::string& text, int32_t buttons, const std::string& title)
{
    const std::unique_ptr<QMessageBox> box = MakeMessageBox(text, buttons, title);
    ExecAndRepaint(*box);
    const std::vector<Choice> choices = ChoicesOf(buttons);
    const auto clicked = box->standardButton(box->clickedButton());
    for (const Choice& choice : choices)
        if (choice.button == clicked)
            return choice.answer;
    // Closed with Escape or the title bar: Cancel where there is one, else the only answer.
    for (const Choice& choice : choices)
        if (choice.answer == vbCancel)
            return vbCancel;
    return choices.back().answer;
}

std::optional<std::string> ProductionServices::OpenFileDialog(const FileDialogRequest& request)
{
    return RunFileDialog(request, QFileDialog::AcceptOpen);
}

std::optional<std::string> ProductionServices::SaveFileDialog(const FileDialogRequest& request)
{
    return RunFileDialog(request, QFileDialog::AcceptSave);
}

void ProductionServices::Sleep(int32_t milliseconds)
{
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void ProductionServices::DoEvents() { QCoreApplication::processEvents(); }

void ProductionServices::SetMousePointer(QWidget* window, int16_t pointer)
{
    const Qt::CursorShape shape = pointer == vbHourglass        ? Qt::WaitCursor
                                  : pointer == vbArrowHourglass ? Qt::BusyCursor
                                                                : Qt::ArrowCursor;
    if (window) {
        if (pointer == vbDefault)
            window->unsetCursor();
        else
            window->setCursor(shape);
        return;
    }
    if (pointer == vbDefault) {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    } else if (QApplication::overrideCursor()) {
        QApplication::changeOverrideCursor(shape);
    } else {
        QApplication::setOverrideCursor(shape);
    }
}

void ProductionServices::EndProgram()
{
    if (EndHook())
        EndHook()();
    // Before the event loop runs, quitting it would do nothing.
    if (QThread::currentThread()->loopLevel() == 0)
        std::exit(0);
    QCoreApplication::exit(0);
}

int ProductionServices::ShowModal(QDialog& dialog) { return dialog.exec(); }
