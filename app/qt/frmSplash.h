// The splash window, the program's first window. Its load derives the application values from
// the surroundings (ScreenScale, DecimalComma, AppFolder), warns about a screen below 800 x 600
// and starts Timer1; two seconds later the tick shows the main frame, opens the control window
// of unit 0 and unloads the splash.
//
//   auto* splash = new frmSplash;  splash->Load();  splash->show();
#pragma once

#include "ui/image.h"
#include "ui/timer.h"

#include <QWidget>
#include <string>

// What the splash's load reads from the machine.
struct SplashSurroundings {
    double LogicalDpiX = 96;  // of the primary screen; the program's scale does not follow it
    int ScreenWidth = 0;      // device-independent pixels
    int ScreenHeight = 0;
    std::string LanguageId;   // four lowercase hex digits
    std::string CurrentFolder;
};

// The primary screen, the user's language and the current directory as they are now.
SplashSurroundings CurrentSurroundings();

class frmSplash : public QWidget {
    Q_OBJECT
public:
    // Design size in twips.
    static constexpr double DesignWidth = 9450;
    static constexpr double DesignHeight = 3675;

    explicit frmSplash(QWidget* parent = nullptr);

    void Load();
    void Load(const SplashSurroundings& surroundings);

    // Size in twips, as the load sets it.
    double Width() const { return width_; }
    double Height() const { return height_; }

    Image Image1{this};  // the splash picture
    Timer Timer1;        // no interval until the load sets it

private:
    void Timer1_Timer();
    void SetSize(double widthTwips, double heightTwips);
    void Unload();

    double width_ = DesignWidth;
    double height_ = DesignHeight;
};
