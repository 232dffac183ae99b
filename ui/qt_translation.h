// Qt's own texts (message box buttons, the file dialogs) in the user's language, as a Windows
// program's system dialogs speak it. The start-up keeps the translator for the program's life:
//
//   const auto qtTexts = LoadQtTranslation(QLocale::system());
//
// Destroying it takes Qt's texts back to English.
#pragma once

#include <QLocale>
#include <QTranslator>

#include <memory>

// Installs Qt's translation for `locale` (qtbase_es.qm for es_ES or es_MX); nullptr, with nothing
// installed, when Qt has none for it.
std::unique_ptr<QTranslator> LoadQtTranslation(const QLocale& locale);
