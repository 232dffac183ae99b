// The main frame: a multiple-document window that holds every control window, with scroll bars
// while one reaches beyond the frame's view. Its load builds what the program needs before any
// window opens (graph geometry, the data files of the application folder, the serial-port
// component, unit 0's factory setting); its close asks for confirmation, says goodbye to the unit,
// closes the port and ends the program.
#pragma once

#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QMdiArea;
class SerialLib;

inline constexpr const char* MainFrameCaption = "Tarvo RTA";
inline constexpr const char* CloseQuestionText = "                Esta seguro ? ";
inline constexpr const char* CloseQuestionTitle = "Salir";
inline constexpr const char* SerialInitFailedText = "Wrong SerialLib initialization!";
inline constexpr const char* SerialInitFailedTitle = "SerialLibDemo";

class MDIFrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIFrmMain(QWidget* parent = nullptr);
    ~MDIFrmMain() override;

    // Loads the frame the first time, then shows it maximised. False when the program ended
    // during the load: the caller must not go on.
    bool Show();
    // False when the program ended during the load.
    bool Load();
    // cancel is set True (-1) to keep the frame open.
    void QueryUnload(int16_t& cancel);

    QMdiArea* MdiArea() const { return mdiArea_; }
    std::string Caption() const;

    // Runs in place of the component's SerialInit(13, 32) when set (tests reach the failure
    // path through it).
    static std::function<int32_t(SerialLib&)> serialInitForTests;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool StartSerialComponent();
    void ReleaseSerialComponent();
    bool LoadDefaultDevice();
    // The close request of the frame, then of each open control window; true when the frame
    // may close.
    bool RequestClose();
    void End();

    QMdiArea* mdiArea_;
    std::unique_ptr<SerialLib> serial_;
    bool loaded_ = false;
    bool ended_ = false;
};

// The main frame while one exists, else nullptr.
MDIFrmMain* MainFrame();
