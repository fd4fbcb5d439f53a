#pragma once
// A window's menus, items and sub-menus.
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

// "-": a separator; "&": access key. Menus run
// Click as they open; Checked only shows a mark.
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

// Element 0 comes with it; loaded ones go last.
class MenuArray {
public:
    MenuArray(MenuItem& parent, const QString& caption);

    MenuItem& operator[](int index) const; // error 340 when not loaded
    bool contains(int index) const { return elements_.count(index) != 0; }
    int count() const { return int(elements_.size()); }
    int UBound() const { return elements_.rbegin()->first; }
    // With element 0's caption; 360 when loaded.
    MenuItem& Load(int index);
    // Error 362 for element 0, 340 when not loaded.
    void Unload(int index);

    Event<void(int index)> Click;

private:
    MenuItem& add(int index, QAction* before, const QString& caption);

    MenuItem& parent_;
    std::map<int, std::unique_ptr<MenuItem>> elements_;
};

// At the mouse pointer; returns at once.
void PopupMenu(MenuItem& menu);

} // namespace platform::ui
