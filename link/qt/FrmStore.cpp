/*
 * Stores the current setting as a named memory. The constructor lays out the window and calls
 * Load, which lists the unit's memories and copies the first entry into the name box and position
 * combo. A double-click copies again from the selected entry. "Guardar" runs Store: after a Yes, a
 * name that IsValidName accepts goes to StoreMemory at the chosen position and the window closes.
 * Otherwise the name is refused and cleared.
 */
#include "link/qt/FrmStore.h"

#include "app/state.h"
#include "link/memory_names.h"
#include "link/qt/memories.h"

#include <exception>
#include <string>

FrmStore::FrmStore(QWidget* parent) : QDialog(parent)
{
    setObjectName("FrmStore");
    setWindowTitle("Guardar memoria");
    // Wide enough for three columns of "09: " and a 16-character name.
    setFixedSize(TwipsToPixels(7200), TwipsToPixels(4500));
    Label1.Move(120, 120, 2000, 255);
    Label1.SetCaption("Memoria");
    List1.Move(120, 400, 6960, 2055);
    List1.SetColumns(3);
    List1.Widget()->setToolTip("Doble click para copiar nombre");
    Label2.Move(120, 2580, 2400, 255);
    Label2.SetCaption("EditarNombre");
    Text1.Move(120, 2860, 2400, 315);
    // Typed names are limited to MemoryNameChars characters.
    Text1.SetMaxLength(MemoryNameChars);
    Label3.Move(2760, 2580, 2400, 255);
    Label3.SetCaption("Seleccionar posicion");
    Combo1.Move(2760, 2860, 1215, 315);
    // Shows positions 1..30, so the combo index passed to StoreMemory runs 0..29.
    for (int position = 1; position <= MemoryCount; ++position)
        Combo1.AddItem(std::to_string(position));
    ProgressBar1.Move(120, 3360, 6960, 255);
    Command1.Add(0, this).Move(4545, 3780, 1215, 375);
    Command1[0].SetCaption("Cancelar");
    Command1[0].onClick = [this] { done(0); };
    Command1.Add(1, this).Move(5865, 3780, 1215, 375);
    Command1[1].SetCaption("Guardar");
    Command1[1].onClick = [this] { Store(); };
    List1.onDblClick = [this] { CopyListedMemory(); };
    Load();
}

void FrmStore::Load()
{
    ProgressBar1.SetVisible(false);
    ProgressBar1.SetValue(0);
    const DeviceRecord& record = DeviceRecords[CurrentDevice()];
    for (int k = 0; k < MemoryCount; ++k)
        List1.AddItem(MemoryListEntry(k, record.MemoryNames[k]));
    List1.SetListIndex(0);
    CopyListedMemory();
}

void FrmStore::CopyListedMemory()
{
    // Only the name part of the entry, without its numbered prefix, goes into the box.
    Text1.SetText(NameOfListEntry(List1.Text()));
    // The list and the combo hold the memories in the same order, so the indices line up.
    Combo1.SetListIndex(List1.ListIndex());
}

void FrmStore::Store()
{
    // Anything but Yes leaves the window and its boxes unchanged.
    if (MsgBox("                Esta Seguro?", vbYesNo, "Guardar Memoria") != vbYes)
        return;
    SetMousePointer(this, vbArrowHourglass);
    try {
        if (IsValidName(Text1.Text()) == True) {
            std::string name = Text1.Text();
            StoreMemory(static_cast<int16_t>(Combo1.ListIndex()), name, ProgressBar1);
            SetMousePointer(this, vbDefault);
            done(0);
            return;
        }
    } catch (const std::exception&) {
        // handled as a refused name
    }
    MsgBox("Simbolo no permitido", vbInformation, "Editar Nombre");
    // The refused name is cleared so a new one can be typed.
    Text1.SetText("");
    SetMousePointer(this, vbDefault);
}
