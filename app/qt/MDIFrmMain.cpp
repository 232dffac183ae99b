#include "app/qt/MDIFrmMain.h"

#include <QBrush>
#include <QCloseEvent>
#include <QColor>
#include <QGuiApplication>
#include <QMdiArea>
#include <QScreen>

#include "app/app_folders.h"
#include "app/datafiles.h"
#include "app/graph_geometry.h"
#include "app/state.h"
#include "link/commands.h"
#include "link/qt/SerialLib.h"
#include "link/qt/transaction.h"
#include "link/unit_state.h"
#include "panel/qt/FrmCtrl.h"
#include "ui/services.h"

namespace {

constexpr int32_t FrameLength = 13;
constexpr int32_t PortCount = 32;

MDIFrmMain* mainFrame = nullptr;

}  // namespace

std::function<int32_t(SerialLib&)> MDIFrmMain::serialInitForTests;

MDIFrmMain* MainFrame() { return mainFrame; }

MDIFrmMain::MDIFrmMain(QWidget* parent) : QMainWindow(parent), mdiArea_(new QMdiArea(this))
{
    setWindowTitle(QString::fromLatin1(MainFrameCaption));
    mdiArea_->setBackground(QBrush(QColor(64, 64, 64)));
    // A control window larger than the frame (a small screen) is scrolled into view.
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea_);
    InstallControlWindowHooks(mdiArea_);
    mainFrame = this;
}

MDIFrmMain::~MDIFrmMain()
{
    ReleaseSerialComponent();
    // The hooks make control windows in this frame's area.
    CreateControlWindowHook = nullptr;
    ShowControlWindowHook = nullptr;
    if (mainFrame == this)
        mainFrame = nullptr;
}

std::string MDIFrmMain::Caption() const { return windowTitle().toStdString(); }

bool MDIFrmMain::Show()
{
    if (!loaded_ && !Load())
        return false;
    // Without a window manager the maximised state alone does not size the window.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    showMaximized();
    return true;
}

bool MDIFrmMain::Load()
{
    loaded_ = true;
    FirstPanelLoad = True;
    // The constant tables, the factory setting and the offset tables are constant data: there
    // is nothing to build.
    ComputeGraphGeometry(ScreenScale);
    ReadStartupDataFiles();
    CreateAppSubfolders();
    if (!StartSerialComponent())
        return false;
    Offline = True;
    return LoadDefaultDevice();
}

bool MDIFrmMain::StartSerialComponent()
{
    serial_ = std::make_unique<SerialLib>();
    SerialComponent = serial_.get();
    SerialComponent->SetAppFolder(AppFolder);
    const int32_t result = serialInitForTests ? serialInitForTests(*SerialComponent)
                                              : SerialComponent->SerialInit(FrameLength, PortCount);
    if (result == 0)
        return true;
    MsgBox(SerialInitFailedText, vbOKOnly + vbCritical, SerialInitFailedTitle);
    // Confirmed, the program ends here; otherwise the load goes on.
    return !RequestClose();
}

void MDIFrmMain::ReleaseSerialComponent()
{
    if (serial_ && SerialComponent == serial_.get())
        SerialComponent = nullptr;
    serial_.reset();
}

bool MDIFrmMain::LoadDefaultDevice()
{
    bool loaded = false;
    try {
        loaded = InitDefaultDevice();
    } catch (...) {
        loaded = false;
    }
    if (loaded)
        return true;
    MsgBox(DevicesNotFoundText, vbOKOnly + vbCritical, DevicesNotFoundTitle);
    End();
    return false;
}

void MDIFrmMain::QueryUnload(int16_t& cancel)
{
    if (MsgBox(CloseQuestionText, vbYesNo, CloseQuestionTitle) != vbYes) {
        cancel = True;
        return;
    }
    // The unit the goodbye goes to is always 0, whatever window is current.
    if (SendCommand(0, CmdEndSession, CommandParams{}) != 0)
        return;
    if (SerialComponent && SerialComponent->SerialIsOpen() == True)
        SerialComponent->SerialClose();
    ReleaseSerialComponent();
    End();
}

bool MDIFrmMain::RequestClose()
{
    int16_t cancel = False;
    QueryUnload(cancel);
    if (cancel == True)
        return false;
    if (ended_)
        return true;
    // The goodbye failed: each control window asks on its own.
    for (FrmCtrl* window : ControlWindows) {
        if (window == nullptr)
            continue;
        window->QueryUnload(cancel);
        if (cancel == True)
            return false;
    }
    return true;
}

void MDIFrmMain::End()
{
    ended_ = true;
    EndProgram();
}

void MDIFrmMain::closeEvent(QCloseEvent* event)
{
    if (ended_ || RequestClose())
        event->accept();
    else
        event->ignore();
}
