#pragma once
// Dialogs answered by a script, for tests.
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

// Answers in order and logs. Unexpected or untitled
// boxes are recorded (fixtures fail on them) and get
// the most harmless answer. Input answers are typed in.
class ScriptedDialogs : public Dialogs {
public:
    // A set `textContains` must occur in the text.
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
    QStringList notes() const; // logged notes' texts in order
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
