#pragma once
// A single- or multi-line text box.
#include "platform/ui/control.h"
#include "platform/ui/alignment.h"
#include "platform/ui/typed_edit.h"

class QLineEdit;
class QPlainTextEdit;

namespace platform::ui {

class TypingGuard;

enum class TextLines { Single, Multi };

// Typing becomes what files hold ("〜" as "～");
// what code page 932 lacks or the box refuses goes,
// told in a note that takes no key. Edits past
// MaxLength are refused; stores go in as they are.
class TextBox : public Control {
public:
    explicit TextBox(Container& parent, TextLines lines = TextLines::Single);

    QString Text() const;
    void setText(const QString& text);
    int MaxLength() const { return typing_.maxLength; }
    void setMaxLength(int characters) { typing_.maxLength = std::max(0, characters); } // 0: no limit
    bool Locked() const;
    void setLocked(bool locked);
    void setAlignment(Alignment alignment);

    int SelStart() const;
    int SelLength() const;
    QString SelText() const;
    void setSelStart(int start);
    void setSelLength(int length);
    void setSelText(const QString& text);

    Event<void()> Change;

    // Extra refusals, and their notice.
    void refuseTyped(const QString& characters, const QString& notice);
    // A number: see TypingRules::halfWidthNumbers.
    void setHalfWidthNumbers(bool on) { typing_.halfWidthNumbers = on; }

private:
    void userChangedMultiLine();
    void userEdited(const QString& text, const TypedEdit& takenOut);
    void select(int start, int length);

    QLineEdit* line_ = nullptr;
    TypingGuard* guard_ = nullptr; // of line_
    QPlainTextEdit* block_ = nullptr;
    TypingRules typing_;
    QString refusedNotice_;
};

} // namespace platform::ui
