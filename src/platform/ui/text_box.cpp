#include "platform/ui/text_box.h"

#include "platform/ui/form.h"

#include "platform/files/cp932.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QToolTip>
#include <QValidator>

namespace platform::ui {

namespace {

QWidget* makeWidget(TextLines lines)
{
    if (lines == TextLines::Single)
        return new QLineEdit;
    return new QPlainTextEdit;
}

// Refuses edits the text box does not accept; stores by code never pass through it.
class EditValidator : public QValidator {
public:
    EditValidator(QLineEdit* edit, TextBox& box) : QValidator(edit), box_(box) {}
    State validate(QString& input, int&) const override
    {
        return box_.acceptsEdit(box_.accepted(), input) ? Acceptable : Invalid;
    }

private:
    TextBox& box_;
};

} // namespace

TextBox::TextBox(Container& parent, TextLines lines) : Control(parent, makeWidget(lines))
{
    if (lines == TextLines::Single) {
        line_ = static_cast<QLineEdit*>(widget());
        line_->setValidator(new EditValidator(line_, *this));
        QObject::connect(line_, &QLineEdit::textEdited, [this](const QString& text) {
            accepted_ = text;
            fireFromUser(form().UserEdited);
            fireFromUser(Change);
        });
    } else {
        block_ = static_cast<QPlainTextEdit*>(widget());
        QObject::connect(block_, &QPlainTextEdit::textChanged, [this] { userChangedMultiLine(); });
    }
}

bool TextBox::acceptsEdit(const QString& before, const QString& after)
{
    const bool tooLong = maxLength_ > 0 && after.size() > maxLength_ && after.size() > before.size();
    const bool unwritable = !files::fitsCp932(after) && files::fitsCp932(before);
    if (const QString& notice = form().runtime().unwritableTypedNotice; unwritable && !notice.isEmpty())
        QToolTip::showText(widget()->mapToGlobal(QPoint(0, widget()->height())), notice, widget());
    return !tooLong && !unwritable;
}

// Reached only for the user's edits: stores by code block the signal.
void TextBox::userChangedMultiLine()
{
    const QString text = block_->toPlainText();
    if (!acceptsEdit(accepted_, text)) {
        const int position = std::min<int>(block_->textCursor().position(), accepted_.size());
        const QSignalBlocker blocker(block_);
        block_->setPlainText(accepted_);
        QTextCursor cursor = block_->textCursor();
        cursor.setPosition(std::min<int>(position, accepted_.size()));
        block_->setTextCursor(cursor);
        return;
    }
    accepted_ = text;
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
        accepted_ = text; // first: the validator judges the store against it
        if (line_)
            line_->setText(text);
        else
            block_->setPlainText(text);
    }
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
        QTextOption option = block_->document()->defaultTextOption();
        option.setAlignment(horizontal);
        block_->document()->setDefaultTextOption(option);
    }
}

int TextBox::SelStart() const
{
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
    length = std::clamp(length, 0, size - start);
    if (line_) {
        line_->setSelection(start, length);
        if (length == 0)
            line_->setCursorPosition(start);
        return;
    }
    QTextCursor cursor = block_->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    block_->setTextCursor(cursor);
}

void TextBox::setSelStart(int start) { select(start, 0); }
void TextBox::setSelLength(int length) { select(SelStart(), length); }

void TextBox::setSelText(const QString& text)
{
    const QString current = Text();
    const int start = SelStart();
    setText(current.left(start) + text + current.mid(start + SelLength()));
    select(start + text.size(), 0);
}

} // namespace platform::ui
