// The control window of one unit: eight channel strips ("In A", "In B", "Out1".."Out6"),
// the "Global" overview with the block diagram and the LED meters, the side menu, the graphs
// and their view controls.
//
// One instance per window slot (ControlWindows in app/state.h), a child of the main frame's MDI
// area (InstallControlWindowHooks below). Controls keep the program's own names and indexes;
// other modules reach the window of the current slot through CurrentPanel() and read or write
// its controls directly.
//
// Channel ch: 0 "In A", 1 "In B", 2..7 "Out1".."Out6"; output panel p = ch - 2; tab 8 "Global".
// Inputs in = 0..1; graphic-EQ band b 0..55; parametric section s 0..17; crossover filter f 0..11.
//
// Knob controls are three controls of one index: the knob picture (Image), a slider placed inside
// the family's frame but outside its visible area (it takes the focus, the user never sees it)
// and an entry box. The constants of every family are in panel/qt/knob_families.h.
//
// Single controls are made with the window as parent and moved into their frames when the window
// is built. The constructor builds every control (FrmCtrl_layout.cpp and its neighbours) and connects the
// window's own handlers; the parameter controls' handlers are connected by their own modules.
#pragma once

#include "ui/controls.h"

#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QMdiArea;
class QMdiSubWindow;

class FrmCtrl : public QWidget {
    Q_OBJECT
public:
    explicit FrmCtrl(QWidget* parent = nullptr);
    ~FrmCtrl() override;

    // Window events. Load runs once per window: the show hook (InstallControlWindowHooks) runs it
    // before it first shows the window; a second call does nothing.
    void Load();
    void Activate();
    void Resize();
    // cancel is set True (-1) to keep the window open.
    void QueryUnload(int16_t& cancel);
    bool Loaded() const { return loaded_; }

    // Shows the dB or phase axis labels (and an output's overlay controls) for ch's Mag/Phase choice.
    void LoadLabelGraph(int16_t ch);

    // The window's caption, as the program sets it.
    std::string Caption() const;
    void SetCaption(const std::string& caption);

    // The window's size in twips (the client area the controls are laid out in).
    double Width() const;
    double Height() const;
    void SetWidth(double twips);
    void SetHeight(double twips);
    // Whether the window (its MDI frame, when it has one) is minimized.
    bool Minimized() const;
    // The widget that stands for the window on the desktop: its MDI frame, else itself.
    QWidget* Host();

    // ---- side menu, toolbar and service panel ------------------------------------------------
    ControlArray<Label> Label20;        // 0..15 side-menu items (7 "Bloquear", 8 "Clave de usuario", 9 "Conectar")
    Frame Frame29{this};                // service panel, hidden at load
    ControlArray<Label> Label22;        // 0..1 in Frame29: factory speaker / amp list builders
    ControlArray<Label> Label23;        // 0..5 "Guardar Preset Amp" of output panel i
    ControlArray<Label> Label24;        // 0..5 "Guardar Preset Bafle" of output panel i
    CommandButton Command10{this};      // "Input Link"
    ControlArray<CommandButton> Command2;             // toolbar buttons 6..10, hidden at load
    CommandButton Command8{this};                     // "AFS TEST", hidden at load
    ProgressBar ProgressBar1{this};
    Timer Timer1;                                     // status poll

    // ---- channel strips and tabs -----------------------------------------------------------
    ControlArray<Frame> Frame230;       // 0..7 channel strips, 8 the "Global" page
    ControlArray<Label> Label8;         // 0..8 tab labels
    ControlArray<Image> Image26;        // 0..8 tab pictures
    ControlArray<Image> Image27;        // 0 unselected tab picture, 1 selected (off-view holders)
    ControlArray<Image> Image28;        // 0: knob picture with focus, 1: without (off-view holders)

    // ---- "Global" page: block diagram --------------------------------------------------------
    ControlArray<Frame> Frame1;         // 17: frame of the block diagram
    PictureBox Picture3{this};          // routing picture inside Frame1(17)
    ControlArray<Label> Label100;       // 0..45, 50..55 hot-spots over Picture3
    ControlArray<Label> Label300;       // 0..7 channel-name labels in Frame1(17)
    ControlArray<Label> Label400;       // 0..2 source labels in Frame1(17)
    ControlArray<Label> Label7;         // 0..1 source caption of each input, in Picture3
    ControlArray<Line> Line1, Line2;    // 0..1 analogue path and generator path of each input
    ControlArray<Line> Line1000, Line1100;  // 2..7 feeds from In A and from In B, in Picture3

    // ---- "Global" page: meters, master, generator, units ---------------------------------------
    ControlArray<Shape> Shape1;         // 7ch + k, k = 0 bottom .. 6 top LED
    ControlArray<Label> Label4;         // meter scale labels: 100ch + j (inputs), 200 + 10(ch-2) + j (outputs)
    ControlArray<ComboBox> Combo1;      // 0..7 meter mode ("Level" / "Comp" or "Limiter")
    ControlArray<Shape> Shape3;         // 27: panel background shape
    Image Image31{this};                // master level knob
    Slider Slider31{this};              // master level slider 0..90
    TextBox Text31{this};               // master level box
    ComboBox Combo6{this};              // generator type ("Tone Gen.", "Pink Noise")
    Frame Frame27{this};                // frame of the tone-frequency list
    ControlArray<ComboBox> Combo9, Combo10, Combo11;  // 0: tone frequency, Combo10, band list
    Image Image30{this};                // generator level knob
    Slider Slider8{this};               // generator level slider 0..52
    TextBox Text12{this};               // generator level box
    ControlArray<OptionButton> OptionTemp;  // 0 "Celsius", 1 "Fahrenheit"
    ScrollBar HScrollTemp{this};            // temperature 0..70 (degrees Celsius + 20)
    Label LabelTemp{this};                  // temperature text
    ControlArray<OptionButton> Option1;     // 0 "Tiempo", 1 "Distancia"
    ControlArray<OptionButton> OptionLim;   // 0 "dBu", 1 "  V"

    // ---- graphs and their view controls ----------------------------------------------------
    ControlArray<PictureBox> Picture1;  // 0..7 channel graphs, 8655 x 2895 twips
    ControlArray<PictureBox> Picture2;  // 0..7 dynamics displays, 3375 x 3375 twips
    ControlArray<OptionButton> Option3; // 0..7 "Mag"
    ControlArray<OptionButton> Option4; // 0..7 "Phase"
    ControlArray<OptionButton> Option2; // 0..17 view modes, 3p + m
    ControlArray<CheckBox> Check3;      // 0..7 "Show cursor"
    ControlArray<CheckBox> Check4, Check5, Check6, Check7, Check8;  // 0..5 overlay boxes k = 0..4
    ControlArray<Label> Label17;        // 7ch + i dB axis labels
    ControlArray<Label> Label9;         // 9ch + i phase axis labels
    ControlArray<Label> Label2;         // 18ch + i static axis labels of Picture2(ch): 0..8 level in, 9..17 out
    ControlArray<Line> Line3, Line4;    // 2..7 limiter marks inside Picture2(ch)
    ControlArray<Label> LabelStrLim;    // 2..7 limiter text inside Picture2(ch)
    ControlArray<Label> Label5;         // 0..17 parametric-section cursors inside Picture1(s / 3 + 2)

    // ---- every channel ----------------------------------------------------------------------
    ControlArray<Image> Image19;        // 0..7 level knobs
    ControlArray<Slider> Slider1;       // 0..7 level sliders (0..180, inverted)
    ControlArray<TextBox> Text1;        // 0..7 level entry boxes
    ControlArray<CheckBox> Check2;      // 0..7 "Phase 180 '"
    ControlArray<CheckBox> Check1;      // 0..7 mute state
    ControlArray<Label> Label18;        // 0..7 face of the mute button
    ControlArray<Label> Label19;        // 0..7 caption of the mute button ("Mute" / "Muted")
    ControlArray<CheckBox> Check14;     // 0..7 "Bypass EQ"
    ControlArray<CommandButton> Command1;  // 0..7 "EQ Flat"
    ControlArray<ComboBox> Combo3;      // 0..7 source and routing selectors
    ControlArray<CheckBox> Check9;      // 0..7 "Bypass Compressor" / "Bypass Limiter"
    ControlArray<Frame> Frame3;         // 2..9 delay frames of channels 0..7 (index ch + 2)
    ControlArray<UpDown> UpDown2;       // 0..7 coarse delay count
    ControlArray<UpDown> UpDown1;       // 0..7 fine delay count 0..48
    ControlArray<TextBox> Text2;        // 0..7 delay entry boxes

    // ---- inputs -----------------------------------------------------------------------------
    ControlArray<Frame> Frame15;        // 0..1 "Graphic EQ"
    ControlArray<Image> Image3;         // 0..55 graphic-EQ band knobs
    ControlArray<Slider> Slider3;       // 0..55 graphic-EQ bands (0..48)
    ControlArray<TextBox> Text3;        // 0..55 graphic-EQ band boxes
    ControlArray<CheckBox> Check16;     // 0..1 "Noise Gate ON"
    ControlArray<Image> Image14, Image15, Image17;      // 0..1 gate threshold, attack, release knobs
    ControlArray<Slider> Slider9, Slider10, Slider11;   // 0..1 gate sliders (6, 21, 19)
    ControlArray<TextBox> Text13, Text14, Text15;       // 0..1 gate boxes
    ControlArray<Image> Image405, Image4, Image5, Image7, Image9, Image11;  // 0..1 compressor knobs
    ControlArray<Slider> Slider405;     // 0..1 compressor make-up gain (0..40)
    ControlArray<Slider> Slider400, Slider401, Slider402;  // 0..1 compressor threshold, ratio, knee
    ControlArray<Slider> Slider403, Slider404;             // 0..1 compressor attack, release
    ControlArray<TextBox> Text405;      // 0..1 make-up gain box
    ControlArray<TextBox> Text400, Text402;                // 0..1 compressor threshold and knee boxes
    ControlArray<TextBox> Text401, Text403, Text404;       // 0..1 ratio, attack, release boxes
    ControlArray<CheckBox> Check15;     // 0..1 "Bypass SubH Gen."
    ControlArray<Frame> Frame17;        // 0..1 "Sub-H"
    ControlArray<Image> Image21;        // 0..1 sub-harmonic mix knobs
    ControlArray<Slider> Slider7;       // 0..1 sub-harmonic mix (0..100)
    ControlArray<TextBox> Text6;        // 0..1 mix boxes
    ControlArray<UpDown> UpDown4;       // 0..1 sub-harmonic range 0..1
    ControlArray<TextBox> Text7;        // 0..1 range text
    ControlArray<CheckBox> Check11;     // 0..1 "Fbk ON"
    ControlArray<CommandButton> Command12;  // 0..1 "View Fbk"
    ControlArray<ComboBox> Combo8;      // 0..1 fixed notch count "0".."11"
    ControlArray<Label> Label60;        // 0..1 "Fixed notch filter"
    ControlArray<Label> Label61;        // 0..1 "AFS Type" (click: sensitivity window)
    ControlArray<ComboBox> Combo5;      // 0..1 programme type
    ControlArray<CheckBox> Check17;     // 0..1 live lift
    ControlArray<Label> Label16;        // 0..1 "Lift (Live)"
    ControlArray<ComboBox> Combo7;      // 0..1 lift-after time
    ControlArray<Label> Label6;         // 0..1 "Lift After "
    ControlArray<CommandButton> Command4;   // 0..1 "Clear Live"
    ControlArray<CommandButton> Command7;   // 0..1 "Clear All"
    ControlArray<CommandButton> Command9;   // 0..1 "Edit sens." / "Edit"

    // ---- outputs ----------------------------------------------------------------------------
    ControlArray<Frame> Frame5;         // 2..7 "EQ" (three parametric sections)
    ControlArray<ComboBox> Combo4;      // 0..17 section type
    ControlArray<TextBox> Text4;        // 0..17 section frequency
    ControlArray<ScrollBar> HScroll2;   // 0..17 section frequency bar
    ControlArray<TextBox> Text5;        // 0..17 bandwidth (octaves)
    ControlArray<TextBox> Text50;       // 0..17 Q
    ControlArray<ScrollBar> HScroll3, HScroll4;  // 0..17 bandwidth step bars
    ControlArray<CommandButton> Command6;        // 0..17 "Byp"
    ControlArray<Image> Image25;        // 0..17 section gain knobs
    ControlArray<Slider> Slider2;       // 0..17 parametric gain (value = 48 - gain code)
    ControlArray<TextBox> Text16;       // 0..17 section gain boxes
    ControlArray<ComboBox> Combo2;      // 0..11 crossover slope lists
    ControlArray<TextBox> Text8;        // 0..11 crossover frequency boxes
    ControlArray<ScrollBar> HScroll1;   // 0..11 crossover frequency scroll bars
    ControlArray<Image> Image22, Image23, Image24;      // 2..7 limiter threshold, release, attack knobs
    ControlArray<Slider> Slider4;       // 2..7 limiter threshold (code = 200 - value)
    ControlArray<Slider> Slider5, Slider6;              // 2..7 limiter release (225), attack (99)
    ControlArray<TextBox> Text9;        // 2..7 limiter threshold boxes
    ControlArray<TextBox> Text10, Text11;               // 2..7 limiter release and attack boxes
    ControlArray<Label> LabelThr;       // 2..7 "Threshold [dBu]" / "Threshold [ V ]"

protected:
    void closeEvent(class QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(class QResizeEvent* event) override;

private:
    // FrmCtrl_layout.cpp and its neighbours.
    void BuildWindow();
    void BuildSideMenu();
    void BuildTabs();
    void BuildGraphRow(int ch);
    void BuildChannelControls(int ch);
    void BuildInputStrip(int in);
    void BuildOutputStrip(int ch);
    void BuildGlobalPage();
    void BuildBlockDiagram(QWidget* page);
    void BuildMeters(QWidget* page);
    void BuildGlobalSettings(QWidget* page);
    // graph_view.cpp
    void WireGraphView();

    // A borderless holder of controls that need a container of their own (an option group, a
    // knob family whose travel is measured from it).
    QWidget* AddContainer(QWidget* parent, double left, double top, double width, double height);
    // A captioned group that is no control of the program.
    QWidget* AddGroup(QWidget* parent, const std::string& caption, double left, double top,
                      double width, double height);

    bool loaded_ = false;
    bool resizing_ = false;
    std::string caption_;
    std::vector<std::unique_ptr<Frame>> groups_;
};

// The control window of CurrentSlot (ControlWindows(CurrentSlot)); nullptr when none exists.
FrmCtrl* CurrentPanel();

// Installs CreateControlWindowHook and ShowControlWindowHook (link/unit_state.h): a new window
// becomes a hidden child of `area` (a top-level window when area is nullptr); showing it runs
// its Load first. Activating a child window runs its Activate.
void InstallControlWindowHooks(QMdiArea* area);
