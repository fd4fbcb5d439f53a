#pragma once
// A combo box: a drop-down list, or a drop-down with an editable text. A store into ListIndex by
// code runs Click at once, only when the index changes; so does a store into an editable
// combo's Text for Change. Adding items never selects one; Clear and RemoveItem run nothing.
// ListIndexChanged alone follows every move of the chosen item, whatever made it.
#include "platform/ui/control.h"

class QComboBox;

namespace platform::ui {

enum class ComboStyle { DropdownCombo, DropdownList };

class ComboBox : public Control {
public:
    explicit ComboBox(Container& parent, ComboStyle style = ComboStyle::DropdownList);

    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const;
    QString List(int index) const; // "" out of range
    void setList(int index, const QString& item);

    int ListIndex() const;
    void setListIndex(int index); // -1 clears the choice; others out of range: error 380
    // The shown text: the chosen item of a list, the edit text of an editable combo.
    QString Text() const;
    // An editable combo takes any text; a list chooses the item that matches exactly (error 383
    // when none does).
    void setText(const QString& text);

    Event<void()> Click;  // an item was chosen
    Event<void()> Change; // the edit text was changed
    // The user chose an item (after Click); never for a store by code, so it can mark an edit.
    Event<void()> UserChoice;
    // ListIndex moved: a store (before Click), Clear, RemoveItem, an item added above the chosen
    // one; and every choice by the user, even of the item already chosen. Runs nested, at once.
    std::function<void()> ListIndexChanged;

private:
    void noteIndexMove(int before);

    QComboBox* combo_;
};

} // namespace platform::ui
