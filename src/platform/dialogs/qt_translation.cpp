/*
 * Loads Qt's own catalogue for a locale and lets words it lacks in one context be found in
 * another.
 */
#include "platform/dialogs/qt_translation.h"

#include <QLibraryInfo>
#include <QLocale>

namespace platform::dialogs {

bool QtTranslation::loadFor(const QLocale& locale)
{
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return false;
    // Tries the most specific name first: qtbase_de_AT, then qtbase_de.
    return load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString QtTranslation::translate(const char* context, const char* sourceText, const char* disambiguation, int n) const
{
    const QString word = QTranslator::translate(context, sourceText, disambiguation, n);
    // qstrcmp takes a null context too.
    if (word.isEmpty() && qstrcmp(context, "QAbstractFileIconProvider") == 0)
        return QTranslator::translate("QFileDialog", sourceText, disambiguation, n);
    return word;
}

} // namespace platform::dialogs
