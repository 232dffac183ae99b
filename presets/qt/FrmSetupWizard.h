// "Asistente de la configuracion del sistema": four pages that collect the system mode, a speaker
// preset and a name for every output and an amplifier preset for every output pair, and on the
// last one ("Cargar") build the whole working block from them, load it into the current unit and
// refresh the control window. In service mode, with a unit connected, the output page also reads
// the unit's four preset banks into the bank caches.
//
//   FrmSetupWizard wizard(CurrentPanel());
//   ShowModal(wizard);
#pragma once

#include "presets/preset_bank.h"
#include "presets/system_preset.h"
#include "ui/controls.h"

#include <QDialog>

#include <memory>
#include <vector>

class FrmSetupWizard : public QDialog {
public:
    explicit FrmSetupWizard(QWidget* parent = nullptr);

    // The build from the window's choices into the current unit's image (sends nothing).
    void CreateSystemPreset();
    // The choices the build takes: SetupImage's mode, link and routing bytes and the controls.
    SystemPresetChoices Choices() const;

    void InitSetupChoices();
    void FillSpeakerPresetLists();
    void FillAmpPresetLists();
    // Reads a whole bank of the unit into its cache and file and refills the lists of its kind.
    void ReadPresetBankToCache(PresetBank bank);

    int Page() const { return page_; }
    // The last filled position of the speaker and of the amplifier lists, -1 when empty.
    int SpeakerLast() const { return speakerLast_; }
    int AmpLast() const { return ampLast_; }

    ControlArray<Frame> Frame1;            // pages 0..3
    CommandButton Command1{this};          // "Siguiente" / "Cargar"
    CommandButton Command2{this};          // "Cancelar"
    CommandButton Command3{this};          // "Atras"
    ProgressBar ProgressBar1{this};

    ComboBox* Combo4 = nullptr;            // mode list, page 1
    ControlArray<OptionButton> Option2;    // 0 "Dual Mono (Input Unlinked)", 1 "Stereo (Input Linked)"
    ControlArray<ComboBox> Combo3;         // routing of Out1..Out6
    ControlArray<ComboBox> Combo1;         // speaker preset of Out1..Out6
    ControlArray<ComboBox> Combo2;         // amplifier preset of each pair
    ControlArray<TextBox> Text1;           // names of Out1..Out6
    ControlArray<Frame> PairPanel;         // the grey panel of each pair's options
    // Each pair's options: 0 "Mono", 1 "Stereo".
    ControlArray<OptionButton> Option1, Option3, Option4;
    ControlArray<Shape> Shape2;            // faces of the four service buttons
    ControlArray<Label> Label4;            // captions of the four service buttons

private:
    void Build();
    void BuildPage(int page);
    void BuildModePage();
    void BuildOutputPage();
    void BuildPairOptions(int pair);
    void BuildServiceButtons(QWidget* page);
    Label& AddText(QWidget* parent, const std::string& text, double left, double top, double width,
                   double height, bool bold = true);

    OptionButton& PairButton(int pair, int index);
    void SelectMode(int mode);
    void PairClick(int pair, int index);
    void ShowPage(int page);
    void Next();
    void Back();
    void ServiceClick(int button);
    void LoadSystemPreset();

    int page_ = 0;
    int speakerLast_ = -1;
    int ampLast_ = -1;
    std::vector<std::unique_ptr<Label>> texts_;
    std::unique_ptr<ComboBox> combo4_;
};
