#pragma once
// Qt's catalogue for its standard dialogs.
#include <QTranslator>

class QLocale;

namespace platform::dialogs {

class QtTranslation : public QTranslator {
public:
    // False for English (Qt's own) or if missing.
    bool loadFor(const QLocale& locale);

    // Qt 6 asks type words ("Folder") in a context the
    // catalogues lack: fall back to the file dialog's.
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
};

} // namespace platform::dialogs
