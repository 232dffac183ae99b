/*
 * Lays out the factory power-amplifier list window and hands its work to a PresetListHalf that
 * uses the window's file list, slot list and progress bar. FactoryAmpList gives that helper the
 * amplifier bank, the first FactoryBankSize records of AmpPresetList as working list, the
 * list-file filter and the prompts and titles. Every control sits in the borderless Frame2, so
 * Frame2 is declared first and the controls take its widget as parent. Build must run before Load,
 * which fills the slot list and enables buttons that Build adds; the button handlers only forward
 * to slots_.
 */
#include "presets/qt/FrmCreaListPA.h"

#include "app/state.h"
#include "presets/bank_cache.h"
#include "presets/preset_list.h"
#include "presets/qt/preset_window_style.h"

#include <QGroupBox>

namespace {

PresetListHalf<AmpPresetRecord>::Setup FactoryAmpList()
{
    return {PresetBank::FactoryAmp,
            std::span(AmpPresetList).first(FactoryBankSize),
            1,
            FactoryAmpListFilter,
            {"please select a position on the power amp preset factory list", "Add power amp preset",
             "This operation to last some minutes, to continue?", "Read List from device",
             "Store factory power amp preset to device, are you sure?", "Save List to device"}};
}

}  // namespace

FrmCreaListPA::FrmCreaListPA(QWidget* parent)
    : QDialog(parent), slots_(*this, File2, List2, ProgressBar1, FactoryAmpList())
{
    setObjectName("FrmCreaListPA");
    Build();
    Load();
}

void FrmCreaListPA::Build()
{
    FixPresetDialog(*this, "Preset Amp de la fabrica", 17025, 10515);
    UseCompactFont(*this);
    Frame2.Move(0, -120, 17055, 10695);
    // The style sheet removes the group box's border, margin and padding, so the frame does not
    // show as a box around the controls.
    Frame2.Widget()->setStyleSheet("QGroupBox { border: none; margin: 0; padding: 0; }");
    // The labels and buttons added below are parented to the frame widget, as the file list, slot
    // list and progress bar are in the header.
    QWidget* frame = Frame2.Widget();
    Label1.Add(3, frame).Move(120, 120, 2415, 255);
    Label1[3].SetCaption("Preset Amp files");
    File2.Move(120, 360, 2535, 10170);
    Label1.Add(2, frame).Move(2760, 120, 2175, 255);
    Label1[2].SetCaption("Lista preset Amp");
    Label1[2].SetBackStyle(0);
    List2.Move(2760, 360, 14175, 9705);
    ProgressBar1.Move(5040, 180, 11895, 135);

    struct Button {
        int index;
        const char* caption;
        double left;
        double width;
    };
    // A button's index decides its Command1 element and handler; "Guardar Lista en Equipo" gets a
    // wider button than the others.
    const Button buttons[] = {{5, "Cancelar", 2760, 1815},
                              {9, "Abrir Lista en Equipo", 9000, 1815},
                              {8, "Abrir Lista en PC", 10920, 1815},
                              {7, "Guardar Lista en PC", 12840, 1815},
                              {6, "Guardar Lista en Equipo", 14760, 2175}};
    for (const Button& b : buttons) {
        Command1.Add(b.index, frame).Move(b.left, 10080, b.width, 495);
        Command1[b.index].SetCaption(b.caption);
        FitButtonCaption(Command1[b.index]);
    }
    Command1[5].onClick = [this] { done(Rejected); };
    Command1[6].onClick = [this] { slots_.StoreBank(); };
    Command1[7].onClick = [this] { slots_.SaveListFile(); };
    Command1[8].onClick = [this] { slots_.OpenListFile(); };
    Command1[9].onClick = [this] { slots_.ReadBank(); };
    File2.onDblClick = [this] { slots_.AddPresetToSlot(); };
}

void FrmCreaListPA::Load()
{
    // The slot list shows its 200 entries in five columns.
    List2.SetColumns(5);
    slots_.Load();
    // Both bank buttons, store (6) and read (9), are disabled unless the unit is online.
    const bool online = Offline != True;
    Command1[6].SetEnabled(online);
    Command1[9].SetEnabled(online);
}
