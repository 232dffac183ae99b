// The production message box and file dialog hand back to a caller that may block the event loop
// at once (a bank read, a whole-unit transfer). Before they return, the windows must already have
// repainted the area where the box stood, or the box stays painted over them meanwhile.
#include "ui/production_services.h"

#include "support/temp_folder.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

QDialog* ShownDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// A widget that notes every region it paints, and whether a box was showing at that moment.
class PaintLog : public QWidget {
public:
    using QWidget::QWidget;
    struct Paint {
        QRegion region;
        bool boxShown;
    };
    std::vector<Paint> paints;

    // What was painted after every box had gone.
    QRegion PaintedAfterTheBox() const
    {
        QRegion painted;
        for (const Paint& paint : paints)
            if (!paint.boxShown)
                painted += paint.region;
        return painted;
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        paints.push_back({event->region(), ShownDialog() != nullptr});
        QPainter(this).fillRect(event->rect(), Qt::darkGray);
    }
};

struct BoxCase {
    const char* name;
    // Opens the box through the production services; its answer is checked by the case.
    std::function<void(ProductionServices&)> open;
    // Closes the box from inside its event loop.
    std::function<void(QDialog&)> close;
};

TEST(BoxRepaint, WindowsUnderAClosedBoxAreRepaintedBeforeTheCallReturns)
{
    TempFolder folder{"box-repaint"};
    const BoxCase cases[] = {
        {"question",
         [](ProductionServices& services) {
             EXPECT_EQ(services.ShowMessage("Esta operacion tardara algunos minutos, desea continuar?", vbYesNo,
                                            "Leer"),
                       vbYes);
         },
         [](QDialog& box) { static_cast<QMessageBox&>(box).button(QMessageBox::Yes)->click(); }},
        {"file dialog",
         [&folder](ProductionServices& services) {
             EXPECT_FALSE(services.OpenFileDialog({"file Speaker (*.spf)|*.spf", folder.Path(), "", ""}));
         },
         [](QDialog& dialog) { dialog.reject(); }},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The window's face is an opaque child, as the program's windows are made of.
        QWidget window;
        window.setGeometry(0, 0, 640, 480);
        PaintLog face(&window);
        face.setGeometry(window.rect());
        face.setAutoFillBackground(true);
        window.show();
        QApplication::processEvents();
        face.paints.clear();

        QRect boxArea;
        QTimer::singleShot(0, [&] {
            QDialog* box = ShownDialog();
            if (box == nullptr) {
                // Whatever loop is running must still end, or the test would wait for ever.
                for (QWidget* widget : QApplication::topLevelWidgets())
                    if (auto* dialog = qobject_cast<QDialog*>(widget))
                        dialog->reject();
                ADD_FAILURE() << "no box was shown";
                return;
            }
            boxArea = box->frameGeometry();
            c.close(*box);
        });
        ProductionServices services;
        c.open(services);

        const QRect under = QRect(face.mapFromGlobal(boxArea.topLeft()), boxArea.size()) & face.rect();
        ASSERT_FALSE(under.isEmpty()) << "the box stood over the window";
        EXPECT_TRUE((QRegion(under) - face.PaintedAfterTheBox()).isEmpty())
            << "the area under the box is left unpainted until events run again";
    }
}

} // namespace
