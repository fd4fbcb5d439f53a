#pragma once
// A single- or multi-line text box. A store into Text by code runs Change at once, when the
// text changes; typing runs it from the event boundary. What the user types or pastes becomes at
// once the characters the files hold ("〜" shows as "～"); a character code page 932 cannot hold
// at all, or that the box refuses, is taken out alone and named in a note beside the box that
// takes no key, so nothing reaches a file that cannot be read back and nothing typed after it is lost. A box of numbers turns full-width digits, point and signs into
// ASCII ones as they arrive. An edit past MaxLength is refused whole. Stores by code are taken as
// they are. Tab and Shift+Tab move the focus, in a multi-line box too.
#include "platform/ui/control.h"
#include "platform/ui/alignment.h"
#include "platform/ui/typed_edit.h"

class QLineEdit;
class QPlainTextEdit;

namespace platform::ui {

class TypingGuard;

enum class TextLines { Single, Multi };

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

    // Characters the box refuses besides those no file holds, and the notice that names them.
    void refuseTyped(const QString& characters, const QString& notice);
    // The box's text is read as a number (TypingRules::halfWidthNumbers).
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
