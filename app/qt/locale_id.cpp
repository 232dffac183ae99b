/*
 * Builds a locale name such as "en_US" or "zh_Hant_TW" from Qt's system locale and converts it
 * with WindowsLanguageId.
 */
#include "app/qt/locale_id.h"

#include <QLocale>
#include <QStringList>

#include "app/language_ids.h"

std::string UserLanguageId()
{
    const QLocale locale = QLocale::system();
    QStringList parts;
    parts << QLocale::languageToCode(locale.language());
    if (locale.script() != QLocale::AnyScript) parts << QLocale::scriptToCode(locale.script());
    if (locale.territory() != QLocale::AnyTerritory)
        parts << QLocale::territoryToCode(locale.territory());
    // Drops any empty code so it leaves no doubled or trailing underscore in the joined name.
    parts.removeAll(QString());
    return WindowsLanguageId(parts.join(u'_').toStdString());
}
