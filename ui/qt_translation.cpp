/*
 * Loads Qt's qtbase translation for a locale from Qt's translations folder and installs it
 * application-wide; nullptr if loading or installing fails.
 */
#include "ui/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

std::unique_ptr<QTranslator> LoadQtTranslation(const QLocale& locale)
{
    auto translator = std::make_unique<QTranslator>();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)
        || !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}
