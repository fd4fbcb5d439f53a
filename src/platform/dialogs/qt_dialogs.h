#pragma once
// The real dialogs of the program, over Qt's standard dialogs.
#include "platform/dialogs/box_owner.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/qt_translation.h"

class QFileDialog;
class QWidget;

namespace platform::dialogs {

class QtDialogs : public Dialogs {
public:
    // Installs Qt's translation for the language's locale, and makes it Qt's default locale (the
    // file dialog names file types in it); a locale Qt has no translation for leaves Qt's
    // standard dialogs in English.
    void setLanguage(const DialogLanguage& language) override;
    const DialogLanguage& language() const override { return language_; }
    Answer message(const Message& message) override;
    std::optional<QString> input(const QString& prompt, const QString& title, const QString& initial,
                                 const TypedRefusal& refused = {}) override;
    void note(const QString& text, QWidget& box) override;
    std::optional<QString> openFile(const FileRequest& request) override;
    std::optional<std::uint32_t> chooseColour() override;
    std::optional<QString> browseFolder(const QString& title, const QString& preselected) override;

private:
    QWidget* owner() const { return owner_.get(); }
    QString startFolder(const QString& asked) const;
    static std::optional<QString> choose(QFileDialog& dialog);

    BoxOwner owner_;
    DialogLanguage language_;
    QtTranslation qtTranslation_;
    QString lastFolder_; // of the last successful file or folder choice
};

} // namespace platform::dialogs
