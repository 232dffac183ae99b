// Tarvo RTA: the splash window starts everything; the main frame ends it.
#include <QApplication>

#include "app/qt/MDIFrmMain.h"
#include "app/qt/frmSplash.h"
#include "app/state.h"
#include "link/qt/SerialLib.h"
#include "ui/production_services.h"
#include "ui/qt_translation.h"

namespace {

void ClosePort()
{
    // The null and open checks let this run both as the program-end hook and again after the event
    // loop.
    if (SerialComponent && SerialComponent->SerialIsOpen() == True)
        SerialComponent->SerialClose();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvo RTA"));
    const auto qtTexts = LoadQtTranslation(QLocale::system());
    SetProgramEndHook(ClosePort);

    auto* splash = new frmSplash;
    // The splash frees itself when it closes; the main frame is deleted explicitly after the loop
    // instead.
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->Load();
    splash->show();

    const int result = QApplication::exec();
    ClosePort();
    // Deleting nullptr does nothing when no frame was ever made.
    delete MainFrame();
    return result;
}
