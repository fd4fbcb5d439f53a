#pragma once
// A drop-down list, or an editable combo.
#include "platform/ui/control.h"

class QComboBox;

namespace platform::ui {

enum class ComboStyle { DropdownCombo, DropdownList };

class ComboBox : public Control {
public:
    explicit ComboBox(Container& parent, ComboStyle style = ComboStyle::DropdownList);

    // Adding chooses nothing; no Click or Change.
    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const;
    QString List(int index) const; // "" out of range
    void setList(int index, const QString& item);

    // A store that changes it runs Click at once.
    int ListIndex() const;
    void setListIndex(int index); // -1 clears the choice; others out of range: error 380
    // The chosen item, or the edit text.
    QString Text() const;
    // A list chooses the exact match, else error 383.
    void setText(const QString& text);

    Event<void()> Click;  // an item was chosen
    Event<void()> Change; // the edit text was changed
    // After Click, only for the user: marks edits.
    Event<void()> UserChoice;
    // Every move (before Click) and user choice.
    std::function<void()> ListIndexChanged;

private:
    void noteIndexMove(int before);

    QComboBox* combo_;
};

} // namespace platform::ui
