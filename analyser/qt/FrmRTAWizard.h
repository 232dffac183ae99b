// "Asistente Auto EQ": the analyser and auto-EQ window, a wizard of stacked pages (Frame3):
//   0 intro, 1 analyser (live bars, "Graphic EQ" strip, generator), 2 target editor,
//   3 tone method (lower panel), 4 pink noise (lower panel).
// It works on its own copy of the unit's parameter block (ImageBuffer), sends its band,
// generator, mute and analyser requests itself and hands its result to the control window only
// when it is left (FrmExitRTA, ApplyWizardResult).
//
// Controls keep the program's names and indexes; many repeat names of the control window
// (Slider3, Image3, Text3, Combo6, Combo9, Slider8, Image30, Text12, Label8, Label19, ...) and
// mean this window's own controls here.
//
//   FrmRTAWizard wizard(CurrentPanel());   // its Load runs here
//   ShowModal(wizard);
//
// Strip band i: 0..27 the graphic-EQ bands of both inputs, 28..55 the target bands 0..27.
#pragma once

#include "app/qt/file_messages.h"
#include "ui/controls.h"

#include <QDialog>

#include <memory>
#include <vector>

class QCloseEvent;

class FrmRTAWizard : public QDialog {
public:
    explicit FrmRTAWizard(QWidget* parent = nullptr);
    ~FrmRTAWizard() override;

    // The window's Load: settings from "RtaPar.ini", the "Slow" preset sent, the backup image.
    void Load();
    // The close request (close box, "Salir", "Finalizar"): refused during a run, else the leave
    // dialog. Returns whether the window may close.
    bool QueryUnload();
    // Unloads the window by code, through the close request.
    void Unload();

    // Applies the preset Combo12 shows, sends it and saves the record.
    void ApplyAnalyserPreset();
    // Saves RtaSettings into "RtaPar.ini"; the first failure while the window is open says so.
    void SaveRtaSettings();

    // Target files (Label400 "Guardar" / "Cargar").
    void SaveTarget();
    void LoadTarget();

    // Set True once "Siguiente" entered analyser mode.
    int16_t AnalyserEntered = 0;

    // ---- pages and steps ----------------------------------------------------------------------
    ControlArray<Frame> Frame3;        // the pages 0..4
    Frame Frame11{this};               // beyond the right edge: holds Label5(1)
    ControlArray<Frame> Frame7;        // 0: the cover at the right of the graph
    ControlArray<Label> Label2;        // 0..2 page headings
    ControlArray<Label> Label3;        // 9: "Presione "Iniciar" para continuar"
    ControlArray<Label> Label5;        // 0..7 forward steps
    ControlArray<Label> Label6;        // 0..4 backward steps
    ControlArray<Shape> Shape2;        // frames of the step labels
    Shape Shape1{this};                // around "Eq Flat"
    Shape Shape6{this};                // around "EQ Curva"
    Label Label399{this};              // "Eq Flat"
    Label Label8{this};                // "EQ Curva"

    // ---- settings (pink-noise page, hidden frames, analyser page) --------------------------------
    ComboBox Combo4{this};             // "Cyclos max."
    ControlArray<ComboBox> Combo5;     // 0 lowest band, 1 highest band, 2 precision, 3 mode
    ComboBox Combo7{this};             // "Averange" (hidden frame)
    ControlArray<ComboBox> Combo10;    // 0..2 "Misure:" (hidden frame)
    ControlArray<ComboBox> Combo11;    // 0..2 "Samples:" (hidden frame)
    ComboBox Combo12{this};            // "Modo RTA": "Slow", "Fast"
    Label Label20{this};               // "Medicion:" of the pink-noise run
    ProgressBar ProgressBar2{this};    // pink-noise run

    // ---- live analyser (analyser page) ------------------------------------------------------
    Frame Frame2{this};                // "RTA Graph"
    ControlArray<Frame> Frame1;        // 3: the graph area, 10095 x 2895
    ControlArray<Frame> Frame18;       // 0..27 background columns, 28..55 on the target page
    ControlArray<Frame> Frame12;       // 0..27 bars, 28..55 on the target page
    ControlArray<PictureBox> Picture2; // 0..27 target markers, 28..55 on the target page
    ControlArray<Label> Label1;        // 0..27 level captions
    ControlArray<Label> Label27;       // 0..27 band names, 28..55 on the target page
    ControlArray<Label> Label17;       // 0, 4 scale of the live graph; 10, 9 of the target graph
    ControlArray<OptionButton> Option6;  // 0 "graph x 1", 1 "graph x 2"
    ControlArray<OptionButton> Option5;  // 0 "Real-Time", 1 "Averaged"
    TextBox Text1{this};               // "MIC Level"
    ProgressBar ProgressBar3{this};    // the live measurement, 0..20
    Timer TimerReadRTA;                // the live poll

    // ---- "Graphic EQ" strip and target strip ------------------------------------------------
    Frame Frame15{this};               // "Graphic EQ"
    Frame Frame16{this};               // the target strip on the target page
    ControlArray<Image> Image3;        // 0..55 band knobs
    ControlArray<Slider> Slider3;      // 0..27 (0..48), 28..55 (0..16)
    ControlArray<TextBox> Text3;       // 0..55 band boxes
    ControlArray<Label> Label400;      // target page: 0 "Cargar", 1 "Guardar", 2 "Confirmar nueva curva", 3 "Curva Flat"
    ControlArray<Shape> Shape3;        // frames of Label400

    // ---- generator and mutes -----------------------------------------------------------------
    Frame Frame26{this};               // "Generador"
    ComboBox Combo6{this};             // "Tone Gen.", "Pink Noise"
    Frame Frame27{this};               // "Frequency", shown for the tone
    ComboBox Combo9{this};             // tone frequency, the 28 bands
    Image Image30{this};               // level knob
    Slider Slider8{this};              // level, 0..52 (code = 52 - position)
    TextBox Text12{this};              // "Level [dBu]"
    ControlArray<Label> Label18;       // 0: the "Mute" area
    ControlArray<Label> Label19;       // 0: its caption, "Mute" / "Muted"

    // ---- tone method (page 3) -------------------------------------------------------------------
    ComboBox Combo1{this};             // dwell "0.1 sec for tone" .. "2.0 sec for tone"
    ComboBox Combo2{this};             // side-frequency offset "-/+ 1%" .. "-/+ 8%"
    ComboBox Combo3{this};             // sweeps "1" .. "10"
    CheckBox Check4{this};             // "Enable"
    ProgressBar ProgressBar1{this};
    CommandButton Command1{this};      // "Eq"

    // ---- auto-EQ runs (pink_run.cpp, tone_run.cpp) ---------------------------------------------
    Timer Timer1;                        // the pink-noise measurement's one-second tick
    Timer Timer2;                        // the tone dwell
    ControlArray<CheckBox> Check2;       // tone page: 0 the two lowest bands, 1 the three highest
    Frame Frame8{this};                  // tone page: what a band without agreeing readings gets
    ControlArray<OptionButton> Option1;  // 0 "Not insert a correction filter", 1 "Use the frequency measured"

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    // FrmRTAWizard_layout.cpp
    void BuildWindow();
    void BuildIntroPage();
    void BuildAnalyserPage();
    void BuildLiveGraph(QWidget* page);
    void BuildEqStrip(QWidget* page);
    void BuildGenerator(QWidget* page);
    void BuildTargetPage();
    void BuildPinkPage();
    void BuildTonePage();
    void BuildHiddenSettings();
    Label& AddStep(ControlArray<Label>& array, int index, int shape, QWidget* page, const char* caption,
                   double left, double top, double width);
    QWidget* AddGroup(QWidget* parent, const std::string& caption, double left, double top,
                      double width, double height);
    void Wire();

    // Handlers.
    void StepClick(int index);
    void BackClick(int index);
    void SettingsClick(ComboBox& selector, int which);
    void MeasuresClick(int k);
    void SampleSizeClick(int k);
    void TargetButtonClick(int index);

    bool closing_ = false;
    RepeatedSaveReport settingsUnsaved_;
    std::vector<std::unique_ptr<Frame>> groups_;
    std::vector<std::unique_ptr<Label>> captions_;
};
