/*
 * Ties a Qt widget to its form and gives it the properties controls share. Construction places the
 * widget in the container, registers it with the form and starts watching its focus; destruction
 * unregisters and deletes it. Positions and sizes pass through stored twips on their way to
 * pixels, while colours and flags are kept here and pushed to the widget. Events caused by the
 * user go through the form's userEvent; those caused by code call their handler directly.
 */
#include "platform/ui/control.h"

#include "platform/ui/click_watcher.h"
#include "platform/ui/colour.h"
#include "platform/ui/fonts.h"
#include "platform/ui/form.h"
#include "platform/ui/twips.h"

#include <QFocusEvent>
#include <QWidget>

namespace platform::ui {

namespace {

// Reports focus losses of one widget, filtered by reason. It is the widget's child, so it is
// deleted along with it.
class FocusWatcher : public QObject {
public:
    FocusWatcher(QWidget* widget, std::function<void()> onLost) : QObject(widget), onLost_(std::move(onLost))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                onLost_();
        }
        // The widget must still see the event to update its own focus state.
        return false;
    }

private:
    std::function<void()> onLost_;
};

} // namespace

// Both colours start from the widget's palette, because applyColours writes the pair: setting one
// must leave the other looking as it did.
Control::Control(Container& parent, QWidget* widget)
    : form_(parent.form()), widget_(widget), registeredAs_(widget),
      foreColor_(fromQColor(widget->palette().color(QPalette::WindowText))),
      backColor_(fromQColor(widget->palette().color(QPalette::Window)))
{
    widget->setParent(parent.host());
    // setParent hides a widget, so this has to follow it.
    widget->show();
    parent.form().registerControl(widget, this);
    new FocusWatcher(widget, [this] { fireFromUser(LostFocus); });
}

Control::~Control()
{
    LostFocus = nullptr; // a focused widget loses its focus as it goes
    // Uses the saved address because widget_ turns null once Qt has deleted the widget.
    form_.unregisterControl(registeredAs_, this);
    // Null if a parent widget has already deleted it, and then this does nothing.
    delete widget_.data();
}

int Control::Left() const { return left_.read(widget_->x()); }
int Control::Top() const { return top_.read(widget_->y()); }
int Control::Width() const { return width_.read(widget_->width()); }
int Control::Height() const { return height_.read(widget_->height()); }

void Control::Move(int left, int top, int width, int height)
{
    // A negative size is stored as 0, while a negative position is kept.
    widget_->setGeometry(left_.store(left), top_.store(top), width_.store(std::max(0, width)),
                         height_.store(std::max(0, height)));
}

void Control::Move(int left, int top) { widget_->move(left_.store(left), top_.store(top)); }
void Control::setLeft(int twips) { Move(twips, Top()); }
void Control::setTop(int twips) { Move(Left(), twips); }
// The height goes back in as the widget's own pixels, so its stored twips stay untouched.
void Control::setWidth(int twips) { widget_->resize(width_.store(std::max(0, twips)), widget_->height()); }
void Control::setHeight(int twips) { widget_->resize(widget_->width(), height_.store(std::max(0, twips))); }

void Control::setEnabled(bool enabled)
{
    // Kept separately because Qt reports a widget as disabled whenever its parent is.
    enabled_ = enabled;
    widget_->setEnabled(enabled);
}

void Control::setVisible(bool visible)
{
    visible_ = visible;
    widget_->setVisible(visible);
}

void Control::setForeColor(std::uint32_t bgr)
{
    foreColor_ = bgr;
    applyColours();
}

void Control::setBackColor(std::uint32_t bgr)
{
    backColor_ = bgr;
    applyColours();
}

void Control::setColours(std::uint32_t foreBgr, std::uint32_t backBgr)
{
    foreColor_ = foreBgr;
    backColor_ = backBgr;
    applyColours();
}

void Control::applyColours()
{
    // Starts from the present palette, so roles not named below keep their colours. Setting a role
    // without a group covers the disabled and inactive looks as well.
    QPalette palette = widget_->palette();
    // Which role is drawn depends on the widget: labels use WindowText, edit fields Text and
    // buttons ButtonText. The background roles below differ in the same way.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, toQColor(foreColor_));
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, toQColor(backColor_));
    widget_->setPalette(palette);
    // A child widget doesn't fill its background by default, so the parent would show through.
    widget_->setAutoFillBackground(true);
}

QString Control::FontName() const { return widget_->font().family(); }
double Control::FontSize() const { return widget_->font().pointSizeF(); }
bool Control::FontBold() const { return widget_->font().bold(); }
bool Control::FontItalic() const { return widget_->font().italic(); }

void Control::setFont(const QString& name, double points, bool bold)
{
    fonts::install();
    // Starting from the present font keeps the italic setting, which has no parameter here.
    QFont font = widget_->font();
    font.setFamily(name);
    font.setPointSizeF(points);
    font.setBold(bold);
    widget_->setFont(font);
    // Called after the widget has the font, so an override can measure with the new one.
    fontChanged();
}

void Control::setFontName(const QString& name) { setFont(name, FontSize(), FontBold()); }
void Control::setFontSize(double points) { setFont(FontName(), points, FontBold()); }
void Control::setFontBold(bool bold) { setFont(FontName(), FontSize(), bold); }

void Control::setFontItalic(bool italic)
{
    QFont font = widget_->font();
    font.setItalic(italic);
    widget_->setFont(font);
    fontChanged();
}

QString Control::ToolTipText() const { return widget_->toolTip(); }
void Control::setToolTipText(const QString& text) { widget_->setToolTip(text); }

// This reason passes the focus watcher's filter, so the control that had the focus gets its
// LostFocus.
void Control::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }
// Paints at once instead of queuing, so the change shows even while code keeps the event loop
// waiting.
void Control::Refresh() { widget_->repaint(); }
void Control::ZOrder() { widget_->raise(); }

void Control::fire(const std::function<void()>& handler)
{
    // An event without a handler is skipped.
    if (handler)
        handler();
}

void Control::fireFromUser(const Event<void()>& event)
{
    // An event with no handler doesn't reach the form; the name passed along identifies the
    // handler.
    if (event)
        form().userEvent(event.name(), event);
}

void Control::fireFromUser(const char* handlerName, const std::function<void()>& handler)
{
    // Unlike the overload above, this passes the handler on without testing whether it is empty.
    form().userEvent(handlerName, handler);
}

void Control::watchClicks(std::function<void()> onClick, std::function<void()> onDoubleClick,
                          std::function<void(int button, int shift)> onPress)
{
    // The widget owns the watcher, so no pointer is kept. A second call adds another watcher, and
    // one click then runs both callbacks.
    new ClickWatcher(widget_, std::move(onClick), std::move(onDoubleClick), std::move(onPress));
}

} // namespace platform::ui
