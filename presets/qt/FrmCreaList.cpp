/*
 * Lays out the factory speaker list window and hands its work to a PresetListHalf that uses the
 * window's file list, slot list and progress bar. FactorySpeakerList gives that helper the bank,
 * the first FactoryBankSize records of SpeakerPresetList as working list, the list-file filter and
 * the prompts and titles. The controls are declared before slots_, so they exist when it is
 * constructed, and Build must run before Load, which fills the slot list and enables buttons that
 * Build adds. Clicks on the buttons and a double click on a file only forward to slots_.
 */
#include "presets/qt/FrmCreaList.h"

#include "app/state.h"
#include "presets/bank_cache.h"
#include "presets/preset_list.h"
#include "presets/qt/preset_window_style.h"

namespace {

PresetListHalf<SpeakerPresetRecord>::Setup FactorySpeakerList()
{
    return {PresetBank::FactorySpeaker,
            std::span(SpeakerPresetList).first(FactoryBankSize),
            1,
            FactorySpeakerListFilter,
            {"please select a position on the speaker preset factory list", "Add speaker preset",
             "This operation to last some minutes, to continue?", "Load List from device",
             "Store factory speaker preset to device, are you sure?", "Save List to device"}};
}

}  // namespace

FrmCreaList::FrmCreaList(QWidget* parent)
    : QDialog(parent), slots_(*this, File1, List1, ProgressBar1, FactorySpeakerList())
{
    setObjectName("FrmCreaList");
    Build();
    Load();
}

void FrmCreaList::Build()
{
    FixPresetDialog(*this, "Preset Bafle de la fabrica", 17025, 10680);
    UseCompactFont(*this);
    // Add creates control-array element 0 under the dialog before it can be indexed with
    // Label1[0].
    Label1.Add(0, this).Move(120, 0, 2415, 255);
    Label1[0].SetCaption("Preset Bafle files");
    File1.Move(120, 240, 2535, 10365);
    Label1.Add(1, this).Move(2760, 0, 2055, 255);
    Label1[1].SetCaption("Lista preset Bafle ");
    List1.Move(2760, 240, 14175, 9705);
    ProgressBar1.Move(4920, 60, 12015, 135);

    struct Button {
        int index;
        const char* caption;
        double left;
    };
    const Button buttons[] = {{4, "Cancelar", 2760},
                              {1, "Abrir Lista en PC", 8400},
                              {0, "Abrir Lista en Equipo", 10560},
                              {2, "Guardar Lista en PC", 12720},
                              {3, "Guardar Lista en Equipo", 14880}};
    // A button's index, not its place in the table, decides which Command1 element it becomes and
    // so which handler below it gets; the table runs left to right.
    for (const Button& b : buttons) {
        Command1.Add(b.index, this).Move(b.left, 10080, 2055, 495);
        Command1[b.index].SetCaption(b.caption);
        FitButtonCaption(Command1[b.index]);
    }
    Command1[0].onClick = [this] { slots_.ReadBank(); };
    Command1[1].onClick = [this] { slots_.OpenListFile(); };
    Command1[2].onClick = [this] { slots_.SaveListFile(); };
    Command1[3].onClick = [this] { slots_.StoreBank(); };
    Command1[4].onClick = [this] { done(Rejected); };
    File1.onDblClick = [this] { slots_.AddPresetToSlot(); };
}

void FrmCreaList::Load()
{
    // The slot list shows its 200 entries in five columns.
    List1.SetColumns(5);
    slots_.Load();
    // Both bank buttons, which read or store the factory speaker bank, are disabled unless the
    // unit is online.
    const bool online = Offline != True;
    Command1[0].SetEnabled(online);
    Command1[3].SetEnabled(online);
}
