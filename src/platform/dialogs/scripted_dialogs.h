#pragma once
// Dialogs answered by a script, for tests: each expected dialog is answered in order and logged;
// a dialog nobody expected is recorded as unexpected (the test fixture fails on it) and gets the
// most harmless answer. So is a message or input box without a title. An input answer is typed
// into the box: what the box takes out is left out and told, as by the real one. Notes are logged
// and need no answer.
#include "platform/dialogs/dialogs.h"

#include <QStringList>
#include <deque>
#include <variant>
#include <vector>

namespace platform::dialogs {

enum class Kind { Message, Input, OpenFile, Colour, Folder, Note };

struct LoggedDialog {
    Kind kind;
    QString text; // message text, input prompt or dialog title
    QString title;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
};

class ScriptedDialogs : public Dialogs {
public:
    // Answers queue in order. `textContains` (when not empty) must occur in the dialog's text.
    ScriptedDialogs& answer(Answer answer, const QString& textContains = {});
    ScriptedDialogs& answerInput(std::optional<QString> value);
    ScriptedDialogs& answerFile(std::optional<QString> path);
    ScriptedDialogs& answerColour(std::optional<std::uint32_t> colour);
    ScriptedDialogs& answerFolder(std::optional<QString> path);

    void setLanguage(const DialogLanguage& language) override { language_ = language; }
    Answer message(const Message& message) override;
    std::optional<QString> input(const QString& prompt, const QString& title, const QString& initial,
                                 const TypedRefusal& refused = {}) override;
    void note(const QString& text, QWidget& box) override;
    std::optional<QString> openFile(const FileRequest& request) override;
    std::optional<std::uint32_t> chooseColour() override;
    std::optional<QString> browseFolder(const QString& title, const QString& preselected) override;

    const DialogLanguage& language() const override { return language_; }
    const std::vector<LoggedDialog>& log() const { return log_; }
    QStringList texts() const; // the logged texts in order
    QStringList notes() const; // the texts of the logged notes in order
    const QStringList& unexpected() const { return unexpected_; }
    bool pending() const { return !script_.empty(); }
    void clear();

private:
    struct Step {
        Kind kind;
        QString textContains;
        std::variant<Answer, std::optional<QString>, std::optional<std::uint32_t>> value;
    };
    const Step* take(Kind kind, const QString& text);
    void requireTitle(Kind kind, const QString& text, const QString& title);
    void logNote(const QString& text);

    DialogLanguage language_;
    std::deque<Step> script_;
    Step current_{};
    std::vector<LoggedDialog> log_;
    QStringList unexpected_;
};

} // namespace platform::dialogs
