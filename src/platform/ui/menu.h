#pragma once
// Menus of a window: the menus of its menu bar, their items and sub-menus, in the order made.
// A caption "-" makes a separator; "&" marks the access key. A menu that is never visible in the
// bar can still be shown as a popup menu. The user's choice of an item runs its Click from the
// event boundary; a menu with items runs its Click as it opens. Checked only shows a mark: a
// choice does not change it.
#include "platform/ui/event.h"

#include <QPointer>
#include <QString>
#include <map>
#include <memory>

class QAction;
class QMenu;
class QWidget;

namespace platform::ui {

class Form;
class MenuArray;

class MenuItem {
public:
    MenuItem(Form& form, const QString& caption);       // a menu of the window's menu bar
    MenuItem(MenuItem& parent, const QString& caption); // an item at the end of a menu
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;
    ~MenuItem();

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    bool Visible() const { return visible_; }
    void setVisible(bool visible);
    bool Enabled() const;
    void setEnabled(bool enabled);
    bool Checked() const { return checked_; }
    void setChecked(bool checked);

    Event<void()> Click;

    Form& form() { return form_; }
    QAction* action() const { return action_.get(); }
    QMenu* menu(); // the menu of its items, made with the first item

private:
    friend class MenuArray;
    MenuItem(Form& form, QWidget* owner, QAction* before, const QString& caption);
    void fireFromUser();

    Form& form_;
    MenuArray* array_ = nullptr; // whose Click an element's Click runs
    std::unique_ptr<QAction> action_;
    QPointer<QMenu> menu_;
    QString caption_;
    bool visible_ = true;
    bool checked_ = false;
};

// A menu control array: element 0 is made with the array; further elements are loaded and
// unloaded at run time and stand after the array's last element. Every element's Click runs the
// array's Click with its index.
class MenuArray {
public:
    MenuArray(MenuItem& parent, const QString& caption);

    MenuItem& operator[](int index) const; // error 340 when not loaded
    bool contains(int index) const { return elements_.count(index) != 0; }
    int count() const { return int(elements_.size()); }
    int UBound() const { return elements_.rbegin()->first; }
    // A new element: visible, enabled, unchecked, with element 0's caption. Error 360 when
    // loaded already.
    MenuItem& Load(int index);
    // Error 362 for element 0, 340 when not loaded.
    void Unload(int index);

    Event<void(int index)> Click;

private:
    MenuItem& add(int index, QAction* before, const QString& caption);

    MenuItem& parent_;
    std::map<int, std::unique_ptr<MenuItem>> elements_;
};

// Shows a menu's items as a popup menu at the mouse pointer; the chosen item's Click runs
// from the event boundary. Returns at once.
void PopupMenu(MenuItem& menu);

} // namespace platform::ui
