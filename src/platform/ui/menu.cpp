/*
 * Builds menus from Qt actions and raises Click through the form's userEvent. A MenuItem owns its
 * action; its QMenu is made at the first call of menu(), and from then on opening that menu raises
 * the item's Click. A MenuArray puts its elements into the parent's menu, and their Click runs the
 * array's Click with the element's index.
 */
#include "platform/ui/menu.h"

#include "platform/errors.h"
#include "platform/ui/form.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>

namespace platform::ui {

MenuItem::MenuItem(Form& form, QWidget* owner, QAction* before, const QString& caption)
    : form_(form), action_(std::make_unique<QAction>())
{
    setCaption(caption);
    owner->insertAction(before, action_.get());
    QObject::connect(action_.get(), &QAction::triggered, [this] {
        // Qt has already toggled a checkable action by now; this puts the mark back, so that only
        // setChecked changes it.
        action_->setChecked(checked_);
        fireFromUser();
    });
}

void MenuItem::fireFromUser()
{
    form_.userEvent(array_ ? array_->Click.name() : Click.name(), [this] {
        if (Click)
            Click();
    });
}

MenuItem::MenuItem(Form& form, const QString& caption) : MenuItem(form, form.menuBar(), nullptr, caption) {}
MenuItem::MenuItem(MenuItem& parent, const QString& caption) : MenuItem(parent.form(), parent.menu(), nullptr, caption) {}

// The form's widget is the menu's Qt parent and may have deleted it already; the QPointer is then
// null and the delete does nothing.
MenuItem::~MenuItem() { delete menu_.data(); }

QMenu* MenuItem::menu()
{
    if (!menu_) {
        menu_ = new QMenu(caption_, form_.widget());
        // Qt would otherwise hide separators at the ends of the menu and repeated ones.
        menu_->setSeparatorsCollapsible(false);
        QObject::connect(menu_.data(), &QMenu::aboutToShow, [this] { fireFromUser(); });
        action_->setMenu(menu_.data());
    }
    return menu_;
}

void MenuItem::setCaption(const QString& caption)
{
    caption_ = caption;
    const bool separator = caption == QLatin1String("-");
    action_->setSeparator(separator);
    // Styles draw separator text beside it.
    action_->setText(separator ? QString() : caption);
    if (menu_)
        menu_->setTitle(caption);
}

void MenuItem::setVisible(bool visible)
{
    visible_ = visible;
    action_->setVisible(visible);
}

bool MenuItem::Enabled() const { return action_->isEnabled(); }
void MenuItem::setEnabled(bool enabled) { action_->setEnabled(enabled); }

void MenuItem::setChecked(bool checked)
{
    checked_ = checked;
    // Checkable only while checked, so clicking an unmarked item toggles nothing.
    action_->setCheckable(checked);
    action_->setChecked(checked);
}

MenuArray::MenuArray(MenuItem& parent, const QString& caption) : parent_(parent)
{
    add(0, nullptr, caption);
}

MenuItem& MenuArray::add(int index, QAction* before, const QString& caption)
{
    auto element = std::unique_ptr<MenuItem>(new MenuItem(parent_.form(), parent_.menu(), before, caption));
    // The element keeps the array's address, here and in its Click, so the array must stay where
    // it is while elements live.
    element->array_ = this;
    element->Click = [this, index] {
        if (Click)
            Click(index);
    };
    return *(elements_[index] = std::move(element));
}

MenuItem& MenuArray::operator[](int index) const
{
    const auto found = elements_.find(index);
    if (found == elements_.end())
        raiseError(340, QStringLiteral("Control array element '%1' doesn't exist").arg(index));
    return *found->second;
}

MenuItem& MenuArray::Load(int index)
{
    if (contains(index))
        raiseError(360, QStringLiteral("Object already loaded"));
    // Right after the last element.
    const QList<QAction*> actions = parent_.menu()->actions();
    // The highest index counts as last. If its action ends the menu, before is null and the new
    // action is appended.
    const qsizetype last = actions.indexOf(elements_.rbegin()->second->action());
    QAction* before = last + 1 < actions.size() ? actions[last + 1] : nullptr;
    return add(index, before, elements_.at(0)->Caption());
}

void MenuArray::Unload(int index)
{
    // Element 0 has to stay: Load copies its caption, and both Load and UBound need a map that is
    // not empty.
    if (index == 0)
        raiseError(362, QStringLiteral("Can't unload controls created at design time"));
    if (!contains(index))
        raiseError(340, QStringLiteral("Control array element '%1' doesn't exist").arg(index));
    // Destroys the item and its action, and Qt takes a destroyed action out of its menu.
    elements_.erase(index);
}

// Opening emits aboutToShow, so the item's Click is raised here as well.
void PopupMenu(MenuItem& menu) { menu.menu()->popup(QCursor::pos()); }

} // namespace platform::ui
