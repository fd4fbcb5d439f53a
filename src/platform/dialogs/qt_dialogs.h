#pragma once
// The real dialogs, over Qt's standard ones.
#include "platform/dialogs/box_owner.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/qt_translation.h"

class QFileDialog;
class QWidget;

namespace platform::dialogs {

class QtDialogs : public Dialogs {
public:
    // Installs Qt's translation and default locale (file
    // type names); without one, Qt's dialogs stay English.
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
    QString lastFolder_; // of the last file or folder chosen
};

} // namespace platform::dialogs
