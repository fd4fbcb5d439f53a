/*
 * One text control over either a line edit or a multi-line edit; exactly one of line_ and block_
 * is set, by the constructor. What the user types is judged against typing_.accepted, the last
 * text let through: by a validator for a single line, after the fact for several lines. Both paths
 * end in userEdited, which stores the new text, tells what was taken out and raises the events.
 * Stores by code block the widget's signals, update accepted themselves and raise Change once.
 */
#include "platform/ui/text_box.h"

#include "platform/ui/form.h"
#include "platform/ui/typing_guard.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextDocument>

namespace platform::ui {

namespace {

QWidget* makeWidget(TextLines lines)
{
    if (lines == TextLines::Single)
        return new QLineEdit;
    return new QPlainTextEdit;
}

} // namespace

TextBox::TextBox(Container& parent, TextLines lines) : Control(parent, makeWidget(lines))
{
    if (lines == TextLines::Single) {
        line_ = static_cast<QLineEdit*>(widget());
        guard_ = new TypingGuard(line_, typing_);
        line_->setValidator(guard_);
        // Qt sends textEdited for the user's edits and not for setText.
        QObject::connect(line_, &QLineEdit::textEdited,
                         [this](const QString& text) { userEdited(text, guard_->takeTakenOut()); });
    } else {
        block_ = static_cast<QPlainTextEdit*>(widget());
        block_->setTabChangesFocus(true);
        QObject::connect(block_, &QPlainTextEdit::textChanged, [this] { userChangedMultiLine(); });
    }
}

void TextBox::refuseTyped(const QString& characters, const QString& notice)
{
    typing_.refusedHere = characters;
    refusedNotice_ = notice;
}

// User edits only: stores by code block the signal.
void TextBox::userChangedMultiLine()
{
    const QString text = block_->toPlainText();
    // Qt also sends textChanged for mere formatting, which is no edit.
    if (text == typing_.accepted)
        return;
    QTextCursor cursor = block_->textCursor();
    const std::optional<TypedEdit> fit = typing_.judge(text, cursor.position());
    // The edit is refused as a whole, so the accepted text is put back.
    if (!fit) {
        const QSignalBlocker blocker(block_);
        // setPlainText resets the cursor, so its place is kept, within the old text: a cursor at 8
        // goes to 5 if 5 characters were accepted.
        const int position = std::min<int>(cursor.position(), typing_.accepted.size());
        block_->setPlainText(typing_.accepted);
        cursor = block_->textCursor();
        cursor.setPosition(position);
        block_->setTextCursor(cursor);
        return;
    }
    if (fit->changed) {
        // Joined to the edit, so undo never restores it.
        const QSignalBlocker blocker(block_);
        QTextCursor change(block_->document());
        change.joinPreviousEditBlock();
        change.setPosition(fit->from);
        // Selects what arrived, so that insertText replaces it with the part that was kept.
        change.setPosition(fit->from + fit->arrivedLength, QTextCursor::KeepAnchor);
        change.insertText(fit->kept);
        change.endEditBlock();
        cursor.setPosition(fit->cursor);
        block_->setTextCursor(cursor);
    }
    userEdited(fit->text, *fit);
}

void TextBox::userEdited(const QString& text, const TypedEdit& takenOut)
{
    // Compared before accepted is overwritten. If all that was typed was taken out, the text is
    // unchanged: the notice is given, but no event follows.
    const bool changed = text != typing_.accepted;
    typing_.accepted = text;
    // Before Change, which may ask questions.
    fireFromUser(nullptr, [&] { tellTakenOut(form().runtime().dialogs, takenOut, refusedNotice_, *widget()); });
    if (!changed)
        return;
    // The form hears of the edit before the box's own Change handler runs.
    fireFromUser(form().UserEdited);
    fireFromUser(Change);
}

QString TextBox::Text() const { return line_ ? line_->text() : block_->toPlainText(); }

void TextBox::setText(const QString& text)
{
    if (text == Text())
        return;
    {
        const QSignalBlocker blocker(widget());
        typing_.accepted = text; // first: the guard judges the store against it
        if (line_)
            line_->setText(text);
        else
            block_->setPlainText(text);
    }
    // Fired after the blocker has ended, so the widget's signals work again while the handler
    // runs.
    fire(Change);
}

bool TextBox::Locked() const { return line_ ? line_->isReadOnly() : block_->isReadOnly(); }

void TextBox::setLocked(bool locked)
{
    if (line_)
        line_->setReadOnly(locked);
    else
        block_->setReadOnly(locked);
}

void TextBox::setAlignment(Alignment alignment)
{
    const Qt::Alignment horizontal = horizontalOf(alignment);
    if (line_)
        line_->setAlignment(horizontal | Qt::AlignVCenter);
    if (block_) {
        // The option is a copy, so it has to be handed back to the document to count.
        QTextOption option = block_->document()->defaultTextOption();
        option.setAlignment(horizontal);
        block_->document()->setDefaultTextOption(option);
    }
}

int TextBox::SelStart() const
{
    // A line edit gives -1 as the selection start when nothing is selected, so the cursor stands
    // in.
    if (line_)
        return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
    return block_->textCursor().selectionStart();
}

int TextBox::SelLength() const
{
    if (line_)
        return line_->selectionLength();
    const QTextCursor cursor = block_->textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

QString TextBox::SelText() const { return Text().mid(SelStart(), SelLength()); }

void TextBox::select(int start, int length)
{
    const int size = Text().size();
    start = std::clamp(start, 0, size);
    // In a text of 5, start 3 and length 9 select 2 characters; start 7 becomes 5 and leaves a
    // length of 0.
    length = std::clamp(length, 0, size - start);
    if (line_) {
        line_->setSelection(start, length);
        if (length == 0)
            line_->setCursorPosition(start);
        return;
    }
    QTextCursor cursor = block_->textCursor();
    cursor.setPosition(start);
    // The anchor stays at the start and the cursor ends up behind the selection.
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    block_->setTextCursor(cursor);
}

// Drops any selection, so the start must be set before the length.
void TextBox::setSelStart(int start) { select(start, 0); }
void TextBox::setSelLength(int length) { select(SelStart(), length); }

void TextBox::setSelText(const QString& text)
{
    const QString current = Text();
    // Read before the store, which moves the cursor.
    const int start = SelStart();
    // With 2 to 5 selected in "abcdef", storing "X" gives "abXf" and puts the cursor at 3. Change
    // runs before the cursor is placed, and select clamps to whatever text is there by then.
    setText(current.left(start) + text + current.mid(start + SelLength()));
    select(start + text.size(), 0);
}

} // namespace platform::ui
