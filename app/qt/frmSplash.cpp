#include "app/qt/frmSplash.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <cmath>

#include "app/qt/MDIFrmMain.h"
#include "app/qt/locale_id.h"
#include "app/startup_values.h"
#include "app/state.h"
#include "link/unit_state.h"
#include "ui/drawn_picture.h"
#include "ui/services.h"
#include "ui/twips.h"

namespace {

constexpr int32_t SplashDelayMs = 2000;

void DrawSplash(QPainter& painter, int width, int height)
{
    QLinearGradient fill(0, 0, 0, height);
    fill.setColorAt(0, QColor(40, 44, 52));
    fill.setColorAt(1, QColor(12, 14, 18));
    painter.fillRect(QRect(0, 0, width, height), fill);

    // A response curve across the lower part, in the graphs' colours.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 200, 255), 2));
    QPointF last;
    for (int x = 0; x < width; x += 3) {
        const double t = static_cast<double>(x) / width;
        const QPointF point(x, height * (0.72 - 0.12 * std::sin(t * 9.0) * std::exp(-2.0 * t)));
        if (x > 0)
            painter.drawLine(last, point);
        last = point;
    }

    painter.setPen(QColor(235, 235, 235));
    QFont title(QStringLiteral("Sans Serif"));
    title.setPixelSize(height / 4);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(0, height / 8, width, height / 3), Qt::AlignCenter, QStringLiteral("Tarvo RTA"));
}

// The splash picture at its pixel size.
QImage SplashPicture(int width, int height)
{
    return DrawnPicture({width, height}, QImage::Format_RGB32, QColor(12, 14, 18),
                        [=](QPainter& painter) { DrawSplash(painter, width, height); });
}

// The control window of list position `entry`. Anything that goes wrong ends the opening
// quietly; the steps done before keep their effect.
void OpenDeviceWindowQuietly(int16_t entry)
{
    try {
        OpenDeviceWindow(entry);
    } catch (...) {
    }
}

}  // namespace

SplashSurroundings CurrentSurroundings()
{
    SplashSurroundings surroundings;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        surroundings.LogicalDpiX = screen->logicalDotsPerInchX();
        // Device-independent pixels, the units every window of the program is laid out in.
        surroundings.ScreenWidth = screen->geometry().width();
        surroundings.ScreenHeight = screen->geometry().height();
    }
    surroundings.LanguageId = UserLanguageId();
    surroundings.CurrentFolder = QDir::currentPath().toStdString();
    return surroundings;
}

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Tarvo RTA"));
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

void frmSplash::Load() { Load(CurrentSurroundings()); }

void frmSplash::Load(const SplashSurroundings& surroundings)
{
    // Qt lays out in device-independent pixels and scales them for the desktop itself; scaling
    // the geometry again by the logical dots per inch would shrink every curve against its grid.
    ScreenScale = ProgramScreenScale;
    SetTwipsPerPixel(15 * ScreenScale);
    SetSize(ScreenScale * DesignWidth, ScreenScale * DesignHeight);

    DecimalComma = DecimalCommaFor(surroundings.LanguageId);

    if (NeedsScreenSizeWarning(surroundings.ScreenWidth, surroundings.ScreenHeight))
        MsgBox(ScreenSizeWarningText, vbOKOnly, ScreenSizeWarningTitle);

    AppFolder = surroundings.CurrentFolder;

    Timer1.SetInterval(SplashDelayMs);
    Timer1.SetEnabled(true);
}

void frmSplash::SetSize(double widthTwips, double heightTwips)
{
    width_ = widthTwips;
    height_ = heightTwips;
    const int width = TwipsToPixels(width_);
    const int height = TwipsToPixels(height_);
    setFixedSize(width, height);
    Image1.Move(0, 0, width_, height_);
    Image1.SetPicture(SplashPicture(width, height));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - QPoint(width / 2, height / 2));
}

void frmSplash::Timer1_Timer()
{
    Timer1.SetEnabled(false);
    MDIFrmMain* frame = MainFrame() ? MainFrame() : new MDIFrmMain;
    if (!frame->Show())
        return;  // the program ended during the frame's load
    DeviceList[0] = 0;
    OpenDeviceWindowQuietly(0);
    Unload();
}

void frmSplash::Unload()
{
    Timer1.SetEnabled(false);
    close();
}
