#pragma once
// A single- or multi-line text box. A store into Text by code runs Change at once, when the
// text changes; typing runs it from the event boundary. Typed text that code page 932 cannot
// hold, or that passes MaxLength, is refused, so nothing reaches a file that cannot be read back;
// the first is told at the box, so that no character goes unnoticed.
#include "platform/ui/control.h"
#include "platform/ui/alignment.h"

class QLineEdit;
class QPlainTextEdit;

namespace platform::ui {

enum class TextLines { Single, Multi };

class TextBox : public Control {
public:
    explicit TextBox(Container& parent, TextLines lines = TextLines::Single);

    QString Text() const;
    void setText(const QString& text);
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int characters) { maxLength_ = std::max(0, characters); } // 0: no limit
    bool Locked() const;
    void setLocked(bool locked);
    void setAlignment(Alignment alignment);

    int SelStart() const;
    int SelLength() const;
    QString SelText() const;
    void setSelStart(int start);
    void setSelLength(int length);
    void setSelText(const QString& text);

    std::function<void()> Change;

    // Whether the user may turn `before` into `after`; a refusal for characters code page 932
    // cannot hold shows the runtime's notice at the box.
    bool acceptsEdit(const QString& before, const QString& after);
    const QString& accepted() const { return accepted_; }

private:
    void userChangedMultiLine();
    void select(int start, int length);

    QLineEdit* line_ = nullptr;
    QPlainTextEdit* block_ = nullptr;
    QString accepted_; // the text as last accepted
    int maxLength_ = 0;
};

} // namespace platform::ui
