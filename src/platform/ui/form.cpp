/*
 * Runs a top-level window on top of a FormWidget: its geometry in twips, showing and hiding,
 * unloading, and the boundary at which event handlers run. Closing goes through requestClose(),
 * which asks the handlers, lets retire() shut down timers and owned windows, and last calls the
 * unloader, which may destroy the form. Since a handler can thus end the form it runs on,
 * ShowModal(), userEvents() and dispatchKey() hold a copy of the shared alive_ flag that outlasts
 * it. Key events pass from dispatchKey() through userEvents(), which turns a RuntimeError into an
 * error box.
 */
#include "platform/ui/form.h"

#include "platform/error_box.h"
#include "platform/ui/colour.h"
#include "platform/ui/control.h"
#include "platform/ui/fonts.h"
#include "platform/ui/form_widget.h"
#include "platform/ui/keys.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace platform::ui {

// Members are built in the order they are declared: widget_ is there when backColor_ reads its
// palette, but controls_ isn't yet when FormWidget's constructor receives the form.
Form::Form(Runtime& runtime)
    : runtime_(runtime), widget_(new FormWidget(*this)), controls_(std::make_unique<QHash<QWidget*, Control*>>()),
      backColor_(fromQColor(widget_->palette().color(QPalette::Window)))
{
}

Form::~Form()
{
    *alive_ = false;
    unloaded_ = true; // no handler runs while the widgets go
    // Null when Qt has already deleted the widget.
    if (widget_)
        for (QObject* child : widget_->children())
            if (auto* owned = qobject_cast<QWidget*>(child); owned && owned->isWindow())
                owned->setParent(nullptr, owned->windowFlags()); // owned windows outlive their owner's widget
    // Members go after this body, so controls_ can still be used while the child widgets are
    // destroyed.
    delete widget_.data();
}

QWidget* Form::host() { return widget_->client(); }
QWidget* Form::widget() const { return widget_; }
QMenuBar* Form::menuBar() { return widget_->menuBar(); }

QString Form::Caption() const { return widget_->windowTitle(); }
void Form::setCaption(const QString& caption) { widget_->setWindowTitle(caption); }

// The frame's share in pixels, 0 while the window system has given the window no frame.
int Form::frameExtraWidth() const { return widget_->frameGeometry().width() - widget_->width(); }
int Form::frameExtraHeight() const
{
    // The menu bar lies inside the widget but outside the client area, so it counts with the
    // frame.
    return widget_->frameGeometry().height() - widget_->height() + widget_->menuBarHeight();
}

int Form::Left() const { return left_.read(widget_->x()); }
int Form::Top() const { return top_.read(widget_->y()); }
int Form::Width() const { return width_.read(widget_->frameGeometry().width()); }
int Form::Height() const { return height_.read(widget_->frameGeometry().height()); }
int Form::ScaleWidth() const { return scaleWidth_.read(widget_->width()); }
int Form::ScaleHeight() const { return scaleHeight_.read(widget_->height() - widget_->menuBarHeight()); }

void Form::setLeft(int twips) { Move(twips, Top()); }
void Form::setTop(int twips) { Move(Left(), twips); }
void Form::Move(int left, int top)
{
    widget_->move(left_.store(left), top_.store(top));
    followPlacementByCode();
}

// A hidden window returns where code put it.
void Form::followPlacementByCode()
{
    if (!visible_ && !stood_.isNull())
        stood_ = widget_->geometry();
}

void Form::setClientSize(int width, int height)
{
    // Negative sizes become 0.
    const QSize client(scaleWidth_.store(std::max(0, width)), scaleHeight_.store(std::max(0, height)));
    const QSize size = client + QSize(0, widget_->menuBarHeight());
    width_.store(pixelsToTwips(client.width() + frameExtraWidth()));
    height_.store(pixelsToTwips(client.height() + frameExtraHeight()));
    // A fixed window has equal minimum and maximum sizes, which would hold back a plain resize();
    // setFixedSize() moves them along.
    if (borderStyle_ == BorderStyle::Sizable)
        widget_->resize(size);
    else
        widget_->setFixedSize(size);
    widget_->layoutClient();
    followPlacementByCode();
}

void Form::setWidth(int twips)
{
    const int extra = frameExtraWidth();
    // Takes the frame off in pixels: 400 wide with 16 of frame leaves 384 for the client. With no
    // frame the twips go through as they are, without rounding to whole pixels.
    setClientSize(extra == 0 ? twips : pixelsToTwips(twipsToPixels(twips) - extra), ScaleHeight());
    // Puts back the exact width asked for, over the one setClientSize() worked out from whole
    // pixels.
    width_.store(twips);
}

void Form::setHeight(int twips)
{
    const int extra = frameExtraHeight();
    setClientSize(ScaleWidth(), extra == 0 ? twips : pixelsToTwips(twipsToPixels(twips) - extra));
    height_.store(twips);
}

void Form::setBackColor(std::uint32_t bgr)
{
    backColor_ = bgr;
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Window, toQColor(bgr));
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(true);
}

void Form::setFont(const QString& name, double points, bool bold)
{
    // The forms' family names are not faces themselves, so their substitutes have to be registered
    // before Qt looks the font up.
    fonts::install();
    QFont font(name);
    font.setPointSizeF(points);
    font.setBold(bold);
    widget_->setFont(font);
}

void Form::setBorderStyle(BorderStyle style)
{
    borderStyle_ = style;
    Qt::WindowFlags flags = Qt::Window;
    switch (style) {
    case BorderStyle::None:
        flags |= Qt::FramelessWindowHint;
        break;
    case BorderStyle::FixedSingle:
    case BorderStyle::FixedDialog:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint;
        break;
    case BorderStyle::Sizable:
        break;
    }
    // Qt hides a visible window when its flags are set, and visible_ wouldn't follow, hence the
    // rule to call this before the first show.
    widget_->setWindowFlags(flags);
    if (style == BorderStyle::Sizable) {
        // Lifts the limits an earlier fixed style left behind.
        widget_->setMinimumSize(0, 0);
        widget_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        widget_->setFixedSize(widget_->size());
    }
}

bool Form::Enabled() const { return widget_->isEnabled(); }
void Form::setEnabled(bool enabled) { widget_->setEnabled(enabled); }

void Form::adopt(Form* owner)
{
    QWidget* ownerWidget = owner ? owner->widget() : nullptr;
    // The flags are passed along because setParent() without them turns a window into a child
    // widget. An unchanged owner is left alone, as setParent() also hides the widget.
    if (widget_->parentWidget() != ownerWidget)
        widget_->setParent(ownerWidget, widget_->windowFlags());
}

void Form::placeForFirstShow(Form* owner)
{
    // Stays invalid for Manual, which leaves the window where it is. CenterOwner without a visible
    // owner falls back to the primary screen.
    QRect area;
    if (startUpPosition_ == StartUpPosition::CenterOwner && owner && owner->Visible())
        area = owner->widget()->frameGeometry();
    else if (startUpPosition_ != StartUpPosition::Manual && QGuiApplication::primaryScreen())
        area = QGuiApplication::primaryScreen()->availableGeometry();
    if (area.isValid())
        widget_->move(area.center() - QPoint(widget_->width() / 2, widget_->height() / 2));
}

// Desktops place a returning window by their own
// rule; Qt states where only after a move by code,
// so a window the user moved would jump.
void Form::placeWhereItStood()
{
    // Null until a Hide() has found the widget visible.
    if (stood_.isNull())
        return;
    widget_->setGeometry(stood_);
    if (QWindow* window = widget_->windowHandle())
        window->setGeometry(stood_);
}

void Form::Show(Form* owner)
{
    // Neither changes the owner nor runs Form_Activate again.
    if (visible_) {
        ZOrder();
        return;
    }
    adopt(owner);
    if (!shownOnce_) {
        placeForFirstShow(owner);
        shownOnce_ = true;
    } else {
        placeWhereItStood();
    }
    // Set before show(), so code that runs during it already finds Visible() true.
    visible_ = true;
    widget_->show();
    Form_Activate();
}

void Form::ShowModal(Form* owner)
{
    // Has to come before Show(), as Qt applies a new modality only when a window is next shown.
    widget_->setWindowModality(Qt::ApplicationModal);
    Show(owner);
    // processEvents() may run a handler that destroys the form. The copy can still be read then,
    // and the loop tests it ahead of the members.
    const std::shared_ptr<bool> alive = alive_;
    // Sees a hide, unload or end at once.
    while (*alive && visible_ && !unloaded_ && !runtime_.ending.ended())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (*alive)
        widget_->setWindowModality(Qt::NonModal);
    if (runtime_.ending.ended())
        throw sys::ProgramEnded{};
}

void Form::Hide()
{
    // Read before hide() and only from a visible widget, so a second Hide() keeps the place
    // recorded by the first.
    if (widget_->isVisible())
        stood_ = widget_->geometry();
    // Ends the loop in ShowModal().
    visible_ = false;
    widget_->hide();
}

void Form::Refresh() { widget_->repaint(); }

void Form::ZOrder()
{
    widget_->raise();
    widget_->activateWindow();
}

QWidget* Form::openBox() const
{
    if (widget_)
        for (QObject* child : widget_->children())
            if (auto* owned = qobject_cast<QWidget*>(child);
                owned && owned->isWindow() && owned->isModal() && owned->isVisible())
                return owned;
    return nullptr;
}

void Form::load()
{
    if (loaded_)
        return;
    // Set before the handler, so a load() reached from inside Form_Load returns at once. If
    // Form_Load throws, the form still counts as loaded and the handler isn't run again.
    loaded_ = true;
    Form_Load();
}

bool Form::requestClose(CloseReason reason)
{
    const char* running = nullptr;
    return requestClose(reason, running);
}

bool Form::requestClose(CloseReason reason, const char*& running)
{
    // A repeated request succeeds without running a handler.
    if (unloaded_)
        return true;
    bool cancel = false;
    // Set ahead of each handler, so that when one throws, the caller's reference already holds the
    // right title.
    running = "Form_QueryUnload";
    Form_QueryUnload(cancel, reason);
    if (cancel)
        return false;
    running = "Form_Unload";
    // unloaded_ is still false here: an error thrown by Form_Unload leaves the form loaded, with
    // nothing retired.
    Form_Unload();
    const bool ended = retire(running);
    if (unloader_)
        unloader_(); // may destroy this window: touch nothing after
    // A local, so it can be read after the unloader.
    if (ended)
        throw sys::ProgramEnded{};
    return true;
}

bool Form::retire(const char*& running)
{
    // Comes first: from here on userEvents() turns handlers away, while timers and owned windows
    // are still being shut down.
    unloaded_ = true;
    // The search is recursive, so timers under child widgets stop too.
    for (QTimer* timer : widget_->findChildren<QTimer*>())
        timer->stop();
    Hide();
    // An owned window's end waits for this unload.
    bool ended = false;
    // A copy, because handlers and the setParent() below change the widget's own list.
    const QObjectList children = widget_->children();
    for (QObject* child : children) {
        auto* owned = dynamic_cast<FormWidget*>(child);
        if (!owned)
            continue;
        try {
            // The answer isn't used: an owned window that cancels doesn't stop its owner from
            // unloading.
            owned->form().requestClose(CloseReason::Owner, running);
        } catch (const sys::ProgramEnded&) {
            ended = true;
        }
        if (owned->parentWidget() == widget_)
            owned->setParent(nullptr, owned->windowFlags());
    }
    return ended;
}

void Form::userEvent(const char* handlerName, const std::function<void()>& handler)
{
    userEvents(handlerName, handler);
}

void Form::userEvents(const char* const& running, const std::function<void()>& handlers)
{
    if (unloaded_)
        return;
    // The handler may unload it, the box delete it.
    Runtime& runtime = runtime_;
    const std::shared_ptr<bool> alive = alive_;
    // Uses the local runtime and alive, as the form may be gone by the time the box is shown. Only
    // RuntimeError is caught inside; other exceptions, ProgramEnded among them, go on to
    // runHandler().
    sys::runHandler(runtime.ending, [&] {
        try {
            handlers();
        } catch (const RuntimeError& error) {
            // running refers to the caller's pointer, so it is read here as the handlers last left
            // it. Without a name the title is the caption, or empty once the form is gone.
            const QString title = running ? QString::fromLatin1(running) : *alive ? Caption() : QString();
            showErrorBox(runtime.dialogs, title, error);
        }
    });
}

void Form::registerControl(QWidget* widget, Control* control) { controls_->insert(widget, control); }
void Form::unregisterControl(QWidget* widget, const Control* control)
{
    // A new control may reuse a gone widget's address.
    if (const auto entry = controls_->constFind(widget); entry != controls_->cend() && *entry == control)
        controls_->erase(entry);
}

Control* Form::controlOf(QWidget* widget) const
{
    // Climbs from the widget that has the focus inside a control to the nearest registered one.
    // Null means that no control lies between it and the form.
    for (QWidget* w = widget; w && w != widget_; w = w->parentWidget())
        if (Control* control = controls_->value(w))
            return control;
    return nullptr;
}

std::vector<Control*> Form::controlsOn(Container& container) const
{
    std::vector<Control*> placed;
    // Qt keeps child widgets in stacking order, raise() moving one to the end, so nothing needs
    // sorting.
    for (QObject* child : container.host()->children())
        if (auto* widget = qobject_cast<QWidget*>(child))
            if (Control* control = controls_->value(widget))
                placed.push_back(control);
    return placed;
}

bool Form::dispatchKey(QWidget* receiver, const QKeyEvent& event)
{
    Control* control = controlOf(receiver);
    // With no control to take the key, the form sees it whatever keyPreview_ says.
    const bool formSees = keyPreview_ || !control;
    const int originalCode = keyCodeOf(event);
    const int originalAscii = keyAsciiOf(event);
    const int shift = shiftStateOf(event);
    bool swallowed = true; // also on an end, an unload or a failed handler
    const std::shared_ptr<bool> alive = alive_;
    const char* running = nullptr;
    userEvents(running, [&] {
        int keyCode = originalCode;
        // A code of 0 means the key has none, or that a handler cancelled it: when Form_KeyDown
        // sets 0, the control's KeyDown isn't called.
        if (keyCode != 0 && formSees) {
            running = "Form_KeyDown";
            Form_KeyDown(keyCode, shift);
        }
        if (keyCode != 0 && control && control->KeyDown) {
            running = control->KeyDown.name();
            control->KeyDown(keyCode, shift);
        }
        // A key cancelled in KeyDown gets no KeyPress, and swallowed keeps its initial true.
        if (originalCode != 0 && keyCode == 0)
            return;
        int keyAscii = originalAscii;
        if (keyAscii != 0 && formSees) {
            running = "Form_KeyPress";
            Form_KeyPress(keyAscii);
        }
        if (keyAscii != 0 && control && control->KeyPress) {
            running = control->KeyPress.name();
            control->KeyPress(keyAscii);
        }
        // Only a character set to 0 is swallowed: 65 turned into 0 gives true, 65 left alone gives
        // false. A key without a character, originalAscii 0, isn't swallowed here.
        swallowed = originalAscii != 0 && keyAscii == 0;
    });
    // *alive is tested first, since unloaded_ can't be read once the form is destroyed.
    return swallowed || !*alive || unloaded_;
}

} // namespace platform::ui
