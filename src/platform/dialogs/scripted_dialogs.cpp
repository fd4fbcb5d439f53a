/*
 * Answers dialog calls from a queue and records what was asked, so no window opens. The answer
 * calls queue steps; a call that wants an answer logs itself, then has take() match it against the
 * front step. A mismatch is noted in unexpected_, and the caller gets a fallback instead. Steps
 * are used strictly in order, so queue them in the order the boxes will open.
 */
#include "platform/dialogs/scripted_dialogs.h"

#include "platform/ui/typing_guard.h"

namespace platform::dialogs {

namespace {
QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::Message: return "message";
    case Kind::Input: return "input";
    case Kind::OpenFile: return "file";
    case Kind::Colour: return "colour";
    case Kind::Folder: return "folder";
    case Kind::Note: return "note";
    }
    return {};
}
} // namespace

// Only records: the box still goes on to take(), so one box can leave two entries in unexpected_.
void ScriptedDialogs::requireTitle(Kind kind, const QString& text, const QString& title)
{
    // The desktop would title it with the program's file.
    if (title.isEmpty())
        unexpected_ << QString("%1 \"%2\" without a title").arg(kindName(kind), text);
}

ScriptedDialogs& ScriptedDialogs::answer(Answer answer, const QString& textContains)
{
    // The value's type must suit the kind: the dialog calls read it with std::get, which throws on
    // any other type.
    script_.push_back({Kind::Message, textContains, answer});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerInput(std::optional<QString> value)
{
    script_.push_back({Kind::Input, {}, std::move(value)});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerFile(std::optional<QString> path)
{
    script_.push_back({Kind::OpenFile, {}, std::move(path)});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerColour(std::optional<std::uint32_t> colour)
{
    script_.push_back({Kind::Colour, {}, colour});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerFolder(std::optional<QString> path)
{
    script_.push_back({Kind::Folder, {}, std::move(path)});
    return *this;
}

const ScriptedDialogs::Step* ScriptedDialogs::take(Kind kind, const QString& text)
{
    // Only the front step is tried. A mismatched step stays queued, so a later box can still use
    // it and pending() stays true. With an input step in front, a message "Save?" is recorded as:
    // message "Save?" (expected input "").
    if (script_.empty() || script_.front().kind != kind
        || (!script_.front().textContains.isEmpty() && !text.contains(script_.front().textContains))) {
        QString expected = script_.empty() ? QStringLiteral("nothing")
                                           : kindName(script_.front().kind) + " \"" + script_.front().textContains + "\"";
        unexpected_ << QString("%1 \"%2\" (expected %3)").arg(kindName(kind), text, expected);
        return nullptr;
    }
    // Copied first, as the pop destroys the front step. The returned pointer is to this one slot,
    // so the next take() overwrites what it points to.
    current_ = script_.front();
    script_.pop_front();
    return &current_;
}

Answer ScriptedDialogs::message(const Message& message)
{
    // Logged before matching, so log_ also holds the boxes nobody scripted.
    log_.push_back({Kind::Message, message.text, message.title, message.icon, message.buttons});
    requireTitle(Kind::Message, message.text, message.title);
    if (const Step* step = take(Kind::Message, message.text))
        return std::get<Answer>(step->value);
    switch (message.buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::YesNo: return Answer::No;
    case Buttons::AbortRetryIgnore: return Answer::Abort;
    default: return Answer::Cancel;
    }
}

std::optional<QString> ScriptedDialogs::input(const QString& prompt, const QString& title, const QString& initial,
                                              const TypedRefusal& refused)
{
    log_.push_back({Kind::Input, prompt, title});
    requireTitle(Kind::Input, prompt, title);
    const Step* step = take(Kind::Input, prompt);
    if (!step)
        return std::nullopt;
    const std::optional<QString> typed = std::get<std::optional<QString>>(step->value);
    // A scripted nullopt returns before any judging, so it logs no notes.
    if (!typed)
        return std::nullopt;
    const ui::TypingRules typing{initial, 0, refused.characters};
    const std::optional<ui::TypedEdit> kept = typing.judge(*typed, int(typed->size()));
    // Notes follow their input box in log_, and the text returned can differ from the scripted
    // one.
    for (const QString& notice : ui::takenOutNotices(language_, *kept, refused.notice))
        logNote(notice);
    return kept->text;
}

void ScriptedDialogs::note(const QString& text, QWidget&) { logNote(text); }

void ScriptedDialogs::logNote(const QString& text) { log_.push_back({Kind::Note, text, {}, Icon::Warning}); }

std::optional<QString> ScriptedDialogs::openFile(const FileRequest& request)
{
    log_.push_back({Kind::OpenFile, request.title, request.title});
    if (const Step* step = take(Kind::OpenFile, request.title))
        return std::get<std::optional<QString>>(step->value);
    return std::nullopt;
}

std::optional<std::uint32_t> ScriptedDialogs::chooseColour()
{
    // There is no text to match, so a colour step is matched by its kind alone.
    log_.push_back({Kind::Colour, {}, {}});
    if (const Step* step = take(Kind::Colour, {}))
        return std::get<std::optional<std::uint32_t>>(step->value);
    return std::nullopt;
}

std::optional<QString> ScriptedDialogs::browseFolder(const QString& title, const QString&)
{
    log_.push_back({Kind::Folder, title, title});
    if (const Step* step = take(Kind::Folder, title))
        return std::get<std::optional<QString>>(step->value);
    return std::nullopt;
}

QStringList ScriptedDialogs::texts() const
{
    QStringList result;
    for (const auto& entry : log_)
        result << entry.text;
    return result;
}

QStringList ScriptedDialogs::notes() const
{
    QStringList result;
    for (const auto& entry : log_)
        if (entry.kind == Kind::Note)
            result << entry.text;
    return result;
}

// The language stays set.
void ScriptedDialogs::clear()
{
    script_.clear();
    log_.clear();
    unexpected_.clear();
}

} // namespace platform::dialogs
