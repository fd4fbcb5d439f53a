/*
 * Wraps a Qt combo box and decides which events each change reports. Changes by code are made with
 * Qt's signals blocked, and the handlers are then called directly. The user's changes arrive
 * through activated and textEdited, which Qt sends for user actions, and their events go through
 * the event boundary. Adding, removing and clearing report a moved index but run neither Click nor
 * Change.
 */
#include "platform/ui/combo_box.h"

#include "platform/errors.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace platform::ui {

ComboBox::ComboBox(Container& parent, ComboStyle style) : Control(parent, new QComboBox), combo_(static_cast<QComboBox*>(widget()))
{
    combo_->setEditable(style == ComboStyle::DropdownCombo);
    // Otherwise Enter in the edit field would add the typed text to the list.
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setMaxVisibleItems(8);
    // Sent even when the user picks the item already chosen, so ListIndexChanged can run here
    // without a move.
    QObject::connect(combo_, &QComboBox::activated, [this] {
        fire(ListIndexChanged);
        fireFromUser(Click);
        fireFromUser(UserChoice);
    });
    // A plain list has no line edit, so the pointer is null there.
    if (QLineEdit* edit = combo_->lineEdit())
        QObject::connect(edit, &QLineEdit::textEdited, [this] { fireFromUser(Change); });
}

void ComboBox::AddItem(const QString& item, int index)
{
    // An index equal to the count appends, as a negative one does.
    if (index > ListCount())
        raiseError(error::InvalidCall);
    const int chosen = combo_->currentIndex();
    {
        const QSignalBlocker blocker(combo_);
        // Clearing the choice also empties the edit field, so typed text is saved here and put
        // back.
        const QString editText = combo_->currentText();
        combo_->insertItem(index < 0 ? ListCount() : index, item);
        // Qt would choose an empty list's first item.
        if (chosen < 0) {
            combo_->setCurrentIndex(-1);
            if (combo_->isEditable())
                combo_->setEditText(editText);
        }
    }
    // Qt keeps the same item chosen: with item 2 chosen, inserting at 0 moves the index to 3, and
    // that is reported.
    noteIndexMove(chosen);
}

void ComboBox::RemoveItem(int index)
{
    if (index < 0 || index >= ListCount())
        raiseError(error::InvalidCall);
    const int chosen = combo_->currentIndex();
    {
        const QSignalBlocker blocker(combo_);
        combo_->removeItem(index);
        // Qt would pass the choice to a neighbouring item; this leaves nothing chosen. Removing an
        // item above the choice just lowers its index by one.
        if (index == chosen)
            combo_->setCurrentIndex(-1);
    }
    noteIndexMove(chosen);
}

void ComboBox::Clear()
{
    const int chosen = combo_->currentIndex();
    {
        const QSignalBlocker blocker(combo_);
        combo_->clear();
        // Typed text goes with the items, without a Change.
        if (combo_->isEditable())
            combo_->setEditText({});
    }
    noteIndexMove(chosen);
}

void ComboBox::noteIndexMove(int before)
{
    if (ListIndex() != before)
        fire(ListIndexChanged);
}

int ComboBox::ListCount() const { return combo_->count(); }
QString ComboBox::List(int index) const { return index >= 0 && index < ListCount() ? combo_->itemText(index) : QString(); }

void ComboBox::setList(int index, const QString& item)
{
    if (index < 0 || index >= ListCount())
        raiseError(error::Subscript);
    // Renaming moves no index, so nothing is fired even if the item is the chosen one.
    const QSignalBlocker blocker(combo_);
    combo_->setItemText(index, item);
}

int ComboBox::ListIndex() const { return combo_->currentIndex(); }

void ComboBox::setListIndex(int index)
{
    if (index < -1 || index >= ListCount())
        raiseError(380, QStringLiteral("Invalid property value"));
    if (index == ListIndex())
        return;
    {
        // The inner scope lifts the block before the handlers run, so what they do to the box
        // signals normally.
        const QSignalBlocker blocker(combo_);
        combo_->setCurrentIndex(index);
    }
    fire(ListIndexChanged);
    fire(Click);
}

QString ComboBox::Text() const { return combo_->currentText(); }

void ComboBox::setText(const QString& text)
{
    if (!combo_->isEditable()) {
        // The first of several equal items is taken.
        const int index = combo_->findText(text, Qt::MatchExactly);
        if (index < 0)
            raiseError(383, QStringLiteral("'Text' property is read-only"));
        // Runs Click if the choice moves, since a list's text changes through its choice; Change
        // is for the editable style.
        setListIndex(index);
        return;
    }
    if (text == Text())
        return;
    {
        const QSignalBlocker blocker(combo_);
        combo_->setEditText(text);
    }
    fire(Change);
}

} // namespace platform::ui
