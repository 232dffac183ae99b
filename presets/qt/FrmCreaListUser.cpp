/*
 * Builds the unit's two user preset lists side by side, one half for speaker presets and one for
 * amplifier presets, each half driven by its own PresetListHalf. The window only lays out the
 * controls and routes them: each half gets its file list, its slot list, the shared progress bar
 * and a Setup naming its bank, the entries of the shared preset array it works on, its file filter
 * and its prompt texts. Every button click and file double-click is forwarded to the matching
 * half. The constructor's order matters: Build creates the buttons that Load then enables or
 * disables, after each half has loaded its list.
 */
#include "presets/qt/FrmCreaListUser.h"

#include "app/state.h"
#include "presets/bank_cache.h"
#include "presets/preset_list.h"
#include "presets/qt/preset_window_style.h"

#include <QGroupBox>

namespace {

constexpr const char* UserReadPrompt = "Esta operacion tardara algunos minutos,\r\ndesea continuar?";
constexpr const char* UserReadTitle = "Leer lista en Equipo";
constexpr const char* UserStoreTitle = "Guardar lista en Equipo";

// The span covers the first UserBankSize entries of SpeakerPresetList, the same array the setup
// wizard rebuilds from the bank caches, so both windows share that storage.
PresetListHalf<SpeakerPresetRecord>::Setup UserSpeakerList()
{
    return {PresetBank::UserSpeaker,
            std::span(SpeakerPresetList).first(UserBankSize),
            FactoryBankSize + 1,
            UserSpeakerListFilter,
            {"Seleccionar la lista de Preset Bafle", "Preset Bafle", UserReadPrompt, UserReadTitle,
             "Desea guardar Preset Bafle en equipo?", UserStoreTitle}};
}

// Mirrors UserSpeakerList for the amplifier bank, over the first UserBankSize entries of
// AmpPresetList.
PresetListHalf<AmpPresetRecord>::Setup UserAmpList()
{
    return {PresetBank::UserAmp,
            std::span(AmpPresetList).first(UserBankSize),
            FactoryBankSize + 1,
            UserAmpListFilter,
            {"Seleccionar la lista de Preset Amp", "Preset Amp", UserReadPrompt, UserReadTitle,
             "Desea guardar Preset Amp en equipo?", UserStoreTitle}};
}

// Each half's buttons, top to bottom: read from the PC, read from the unit, save on the PC,
// store in the unit.
constexpr int SpeakerButtons[4] = {1, 0, 2, 3};
// These indexes are the keys into Command1 that Build wires to each half's actions, so the two
// tables and the onClick block must stay in step.
constexpr int AmpButtons[4] = {8, 9, 7, 6};

}  // namespace

// speakers_ and amps_ take references to File1, List1, File2, List2 and ProgressBar1, which are
// declared before them and so are already constructed here.
FrmCreaListUser::FrmCreaListUser(QWidget* parent)
    : QDialog(parent),
      speakers_(*this, File1, List1, ProgressBar1, UserSpeakerList()),
      amps_(*this, File2, List2, ProgressBar1, UserAmpList())
{
    setObjectName("FrmCreaListUser");
    Build();
    // Load must follow Build, since it indexes Command1 entries that Build adds.
    Load();
}

// Lays out one half inside its frame: two headings, the file list, the slot list and four buttons
// whose Command1 keys come from buttons, in the order read PC, read unit, save PC, store unit.
void FrmCreaListUser::BuildHalf(Frame& half, int title, int listTitle, const char* titleText, const char* listText,
                                FileListBox& files, ListBox& list, const int (&buttons)[4])
{
    half.SetBackColor(PresetWindowColour);
    QWidget* frame = half.Widget();
    Label& heading = Label1.Add(title, frame);
    heading.Move(120, 120, 2415, 255);
    heading.SetCaption(titleText);
    Label& listHeading = Label1.Add(listTitle, frame);
    listHeading.Move(2760, 120, 2055, 255);
    listHeading.SetCaption(listText);
    // Both headings are made transparent and drawn white over the frame's preset-window colour.
    for (Label* label : {&heading, &listHeading}) {
        label->SetBackStyle(0);
        label->SetForeColor(vbWhite);
    }
    files.Move(120, 360, 2535, 6075);
    list.Move(2760, 360, 2295, 6105);
    const char* const captions[4] = {"Leer lista en PC", "Leer lista en Equipo", "Guardar lista en PC",
                                     "Guardar lista en Equipo"};
    for (int b = 0; b < 4; ++b) {
        // Buttons stack 600 apart: b = 0..3 puts their tops at 4200, 4800, 5400 and 6000.
        Command1.Add(buttons[b], frame).Move(5280, 4200 + 600 * b, 1815, 495);
        Command1[buttons[b]].SetCaption(captions[b]);
        // Runs after the caption is set, so it fits the text actually shown.
        FitButtonCaption(Command1[buttons[b]]);
    }
}

void FrmCreaListUser::Build()
{
    StylePresetWindow(*this, "Preset Bafle / Preset Amp", 14985, 7320);
    UseCompactFont(*this);
    Frame1.Move(120, 0, 7335, 6615);
    Frame2.Move(7560, 0, 7335, 6615);
    BuildHalf(Frame1, 0, 1, " Preset Bafle", " Lista de Bafle", File1, List1, SpeakerButtons);
    BuildHalf(Frame2, 3, 2, " Preset Amp", " Lista de Amp", File2, List2, AmpButtons);
    // Key 4 is the only button placed on the dialog itself rather than in a half's frame.
    Command1.Add(4, this).Move(120, 6720, 1335, 495);
    Command1[4].SetCaption("Cancelar");
    ProgressBar1.Move(1560, 6960, 13335, 255);

    // Handlers are assigned only after BuildHalf has added keys 0..3 and 6..9; indexing Command1
    // before Add would find no button.
    Command1[0].onClick = [this] { speakers_.ReadBank(); };
    Command1[1].onClick = [this] { speakers_.OpenListFile(); };
    Command1[2].onClick = [this] { speakers_.SaveListFile(); };
    Command1[3].onClick = [this] { speakers_.StoreBank(); };
    Command1[4].onClick = [this] { done(Rejected); };
    Command1[6].onClick = [this] { amps_.StoreBank(); };
    Command1[7].onClick = [this] { amps_.SaveListFile(); };
    Command1[8].onClick = [this] { amps_.OpenListFile(); };
    Command1[9].onClick = [this] { amps_.ReadBank(); };
    File1.onDblClick = [this] { speakers_.AddPresetToSlot(); };
    File2.onDblClick = [this] { amps_.AddPresetToSlot(); };
}

// Each half loads before the unit buttons are enabled or disabled.
void FrmCreaListUser::Load()
{
    speakers_.Load();
    amps_.Load();
    const bool online = Offline != True;
    // Keys 0, 3, 6 and 9 are the read-from-unit and store-in-unit buttons of both halves; they are
    // enabled only when Offline is anything other than True.
    for (const int device : {0, 3, 6, 9}) Command1[device].SetEnabled(online);
}
