// The services that the program takes from the system, each replaceable by tests: message boxes,
// file dialogs, Sleep, event pumping, timers, the mouse pointer, program end, modal windows.
//
// Program code calls the free functions below; they go to CurrentServices(), which is the
// production implementation (ui/production_services.h) unless a test has installed its double
// (tests/support/qt/scripted_services.h installs itself for its lifetime).
//
//   if (MsgBox("                Esta seguro?", vbYesNo, "Salir") != vbYes) return;
//   auto path = ShowSaveDialog({"file Speaker (*.spf)|*.spf", AppFolder + "/preset", name, ""});
//   if (!path) return;                       // cancelled
//   Sleep(3000);                             // blocks; pumps no events
//   SetMousePointer(window, vbArrowHourglass);
//   ShowModal(dialog);                       // dialog.exec() in the program
//
// Texts and titles are one byte per character (Windows-1252); paths are file-system strings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class QDialog;
class QWidget;

// Message box buttons and icons (added together) and answers.
constexpr int32_t vbOKOnly = 0;
constexpr int32_t vbOKCancel = 1;
constexpr int32_t vbAbortRetryIgnore = 2;
constexpr int32_t vbYesNoCancel = 3;
constexpr int32_t vbYesNo = 4;
constexpr int32_t vbRetryCancel = 5;
constexpr int32_t vbCritical = 16;
constexpr int32_t vbQuestion = 32;
constexpr int32_t vbExclamation = 48;
constexpr int32_t vbInformation = 64;
// The button that Enter presses, counted from the first (the default); one beyond the buttons
// there are gives the first.
constexpr int32_t vbDefaultButton1 = 0;
constexpr int32_t vbDefaultButton2 = 256;
constexpr int32_t vbDefaultButton3 = 512;

constexpr int16_t vbOK = 1;
constexpr int16_t vbCancel = 2;
constexpr int16_t vbAbort = 3;
constexpr int16_t vbRetry = 4;
constexpr int16_t vbIgnore = 5;
constexpr int16_t vbYes = 6;
constexpr int16_t vbNo = 7;

// Mouse pointers.
constexpr int16_t vbDefault = 0;
constexpr int16_t vbArrow = 1;
constexpr int16_t vbHourglass = 11;
constexpr int16_t vbArrowHourglass = 13;

struct FileDialogRequest {
    // "description|pattern|description|pattern..."; the first entry is chosen.
    std::string filter;
    std::string initialFolder;
    // The proposed name. Callers of ShowOpenDialog / ShowSaveDialog give it as a text of the
    // program (a typed name, which may hold any character); the dialog services get it as a file
    // name in the folder (FileNameOfText) that the dialog cannot read as anything else: each "/"
    // and "\" made "-" ("AC/DC Sub" -> "AC-DC Sub"), each double quote two single ones, a
    // leading "~" a "-", and nothing for a name that would be "." or "..".
    std::string fileName;
    std::string title;
};

class Services {
public:
    virtual ~Services() = default;

    virtual int16_t ShowMessage(const std::string& text, int32_t buttons, const std::string& title) = 0;
    // Open: the file need not exist. Save: the name as chosen, asking nothing about a file of that
    // name (ShowSaveDialog asks, about the name it will write). nullopt: cancelled.
    virtual std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) = 0;
    virtual void Sleep(int32_t milliseconds) = 0;
    virtual void DoEvents() = 0;
    // Whether Timer facades are driven by QTimer (else only by Timer::Tick()).
    virtual bool RunsTimers() const = 0;
    // window nullptr: the pointer over the whole application.
    virtual void SetMousePointer(QWidget* window, int16_t pointer) = 0;
    virtual void EndProgram() = 0;
    // Shows the dialog modally; returns its result.
    virtual int ShowModal(QDialog& dialog) = 0;
};

Services& CurrentServices();
// nullptr puts the production services back.
void InstallServices(Services* services);

int16_t MsgBox(const std::string& text, int32_t buttons = vbOKOnly, const std::string& title = {});
std::optional<std::string> ShowOpenDialog(const FileDialogRequest& request);
// A name chosen that does not already end in SaveDialogExtension(request.filter), in either case,
// gets it, so a saved file always shows where its kind is listed: "Test" -> "Test.fsp",
// "Bafle v1.2" -> "Bafle v1.2.fsp", "Test.FSP" stays. When the name so completed is an existing
// file, asks before it is replaced: "<name> already exists." / "Do you want to replace it?"
// (Yes / No, No the default as Qt's own dialog has it, so Enter replaces nothing; titled as the
// dialog: request.title, else Qt's "Save As"), the question and the title
// in Qt's words for the user's language where Qt has them (ui/qt_translation.h); No goes back to
// the dialog with that name proposed.
std::optional<std::string> ShowSaveDialog(const FileDialogRequest& request);
// The extension of the first pattern of the filter's first entry, without its dot ("fsp" for
// "file speaker preset (*.fsp)|*.fsp"); empty when that pattern names no one extension ("*.*").
std::string SaveDialogExtension(const std::string& filter);
void Sleep(int32_t milliseconds);
// Lets waiting window events run (the measurement loops).
void DoEvents();
void SetMousePointer(QWidget* window, int16_t pointer);
// Ends the program: the production services run the end hook (closing the port) and quit.
// The caller returns at once after it.
void EndProgram();
int ShowModal(QDialog& dialog);
