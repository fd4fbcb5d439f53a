#pragma once
// Qt's own catalogue for the standard dialogs in one language.
#include <QTranslator>

class QLocale;

namespace platform::dialogs {

class QtTranslation : public QTranslator {
public:
    // Loads the catalogue of `locale` from Qt's translations folder; false for English, which is
    // Qt's own language, and when the catalogue is not installed.
    bool loadFor(const QLocale& locale);

    // Qt 6 asks for the file dialog's type words ("Folder", "%1 File") under a new context that
    // the shipped catalogues do not have yet; they hold the same words under the file dialog's.
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
};

} // namespace platform::dialogs
