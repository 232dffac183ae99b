// Qt's own texts in the language of the Qt translation loaded for a locale: the buttons of the
// program's message boxes and the question before a save replaces a file. The locale is passed,
// so the machine's LANG plays no part; every translator a test loads is gone when it ends.
#include "ui/qt_translation.h"

#include "support/file_bytes.h"
#include "support/qt/scripted_services.h"
#include "support/temp_folder.h"
#include "ui/ansi.h"
#include "ui/production_services.h"
#include "ui/services.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Button = QMessageBox::StandardButton;

struct BoxCase {
    int32_t buttons;
    std::vector<Button> shown;
    QStringList english;
    QStringList spanish;
};

const BoxCase BoxCases[] = {
    {vbYesNo + vbQuestion, {QMessageBox::Yes, QMessageBox::No}, {"&Yes", "&No"}, {"&Sí", "&No"}},
    {vbOKOnly + vbExclamation, {QMessageBox::Ok}, {"OK"}, {"Aceptar"}},
    {vbOKCancel, {QMessageBox::Ok, QMessageBox::Cancel}, {"OK", "Cancel"}, {"Aceptar", "Cancelar"}},
    {vbYesNoCancel,
     {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel},
     {"&Yes", "&No", "Cancel"},
     {"&Sí", "&No", "Cancelar"}},
    {vbAbortRetryIgnore,
     {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore},
     {"Abort", "Retry", "Ignore"},
     {"Interrumpir", "Reintentar", "Ignorar"}},
    {vbRetryCancel, {QMessageBox::Retry, QMessageBox::Cancel}, {"Retry", "Cancel"}, {"Reintentar", "Cancelar"}},
};

// The texts of the box's buttons, in the order asked for; a button the box lacks reads "(none)".
QStringList ButtonTexts(const BoxCase& c)
{
    const std::unique_ptr<QMessageBox> box = MakeMessageBox("                Esta seguro?", c.buttons, "Salir");
    QStringList texts;
    for (const Button shown : c.shown) {
        const QAbstractButton* button = box->button(shown);
        texts << (button ? button->text() : QStringLiteral("(none)"));
    }
    EXPECT_EQ(box->buttons().size(), static_cast<qsizetype>(c.shown.size())) << "buttons " << c.buttons;
    return texts;
}

void ExpectButtons(bool spanish, const char* where)
{
    for (const BoxCase& c : BoxCases)
        EXPECT_EQ(ButtonTexts(c), spanish ? c.spanish : c.english) << where << ", buttons " << c.buttons;
}

TEST(QtTranslation, MessageBoxButtonsSpeakTheLocalesLanguageUntilTheTranslatorGoes)
{
    const QLocale spanish[] = {QLocale(QLocale::Spanish, QLocale::Spain), QLocale(QLocale::Spanish, QLocale::Mexico)};
    for (const QLocale& locale : spanish) {
        const std::string name = locale.name().toStdString();
        {
            const std::unique_ptr<QTranslator> translator = LoadQtTranslation(locale);
            ASSERT_NE(translator, nullptr) << name << ": Qt's translations are missing (scripts/deps installs them)";
            ExpectButtons(true, name.c_str());
        }
        ExpectButtons(false, (name + ", translator gone").c_str());
    }
}

TEST(QtTranslation, EnglishAndTheCLocaleKeepQtsEnglish)
{
    EXPECT_EQ(LoadQtTranslation(QLocale::c()), nullptr) << "Qt has no translation for C";
    ExpectButtons(false, "C");
    const QLocale english[] = {QLocale(QLocale::English, QLocale::UnitedStates),
                               QLocale(QLocale::English, QLocale::UnitedKingdom)};
    for (const QLocale& locale : english) {
        const std::unique_ptr<QTranslator> translator = LoadQtTranslation(locale);
        ExpectButtons(false, locale.name().toStdString().c_str());
    }
}

// The question before a file is replaced is Qt's own, as a text of the program: Windows-1252 with
// "\r\n" between its lines, naming the file as typed, under Qt's title for its save dialog.
TEST(QtTranslation, TheReplaceQuestionIsInQtsWordsForTheLocale)
{
    TempFolder folder{"replace-words"};
    const std::string typed = "A\xF1" "ejo";
    const std::string english = "A\xF1" "ejo.fsp already exists.\r\nDo you want to replace it?";
    WriteBytes(folder.File(FileNameOfText(typed + ".fsp")), {1});
    const struct {
        QLocale locale;
        std::string question;
        std::string title;
    } cases[] = {
        {QLocale(QLocale::Spanish, QLocale::Spain),
         "El fichero A\xF1" "ejo.fsp ya existe.\r\n\xBF" "Desea reemplazarlo?", "Guardar como"},
        {QLocale(QLocale::Spanish, QLocale::Mexico),
         "El fichero A\xF1" "ejo.fsp ya existe.\r\n\xBF" "Desea reemplazarlo?", "Guardar como"},
        {QLocale::c(), english, "Save As"},
        {QLocale(QLocale::English, QLocale::UnitedStates), english, "Save As"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        const std::unique_ptr<QTranslator> translator = LoadQtTranslation(c.locale);
        ScriptedServices services;
        services.paths = {folder.File(FileNameOfText(typed))};
        services.answers = {vbYes};
        EXPECT_EQ(ShowSaveDialog({"file speaker preset (*.fsp)|*.fsp", folder.Path(), "", ""}),
                  std::optional<std::string>(folder.File(FileNameOfText(typed + ".fsp"))));
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text, c.question);
        EXPECT_EQ(services.messages[0].title, c.title);
        EXPECT_EQ(services.messages[0].buttons, vbYesNo + vbExclamation + vbDefaultButton2);
    }
}

}  // namespace
