#pragma once
// A top-level window of the program. Geometry in twips; its own Visible flag; shown modeless or
// modal with an optional owner; a key preview (the window sees each key before its focused
// control) and a close request that tells where it came from. A window made through a
// WindowSlot is destroyed when it unloads; the next use makes and loads a fresh one.
#include "platform/runtime.h"
#include "platform/ui/container.h"
#include "platform/ui/event.h"
#include "platform/ui/twips.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QKeyEvent;
class QMenuBar;

namespace platform::ui {

class Control;
class FormWidget;

enum class CloseReason {
    Code,     // the program unloads the window
    CloseBox, // the user, with the window's own close command
    System,   // the desktop session ends or the system asks the program to close
    Owner,    // the owner window is closing
};

enum class BorderStyle { None, FixedSingle, Sizable, FixedDialog };
enum class StartUpPosition { Manual, CenterOwner, CenterScreen };

class Form : public Container {
public:
    explicit Form(Runtime& runtime);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    Runtime& runtime() { return runtime_; }
    QWidget* host() override;
    Form& form() override { return *this; }
    QWidget* widget() const;

    QString Caption() const;
    void setCaption(const QString& caption);

    // The window's menu bar, made on first use. It lies above the client area and takes room
    // only while one of its menus is visible; the outer size stays, the client area gives way.
    QMenuBar* menuBar();

    // The outer frame of the window, in twips.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    void Move(int left, int top);
    // The client area, in twips.
    int ScaleWidth() const;
    int ScaleHeight() const;
    void setClientSize(int width, int height);

    std::uint32_t BackColor() const { return backColor_; }
    void setBackColor(std::uint32_t bgr);
    void setFont(const QString& name, double points, bool bold = false);

    // Set while the window is being laid out, before it is first shown.
    void setBorderStyle(BorderStyle style);
    void setStartUpPosition(StartUpPosition position) { startUpPosition_ = position; }

    bool KeyPreview() const { return keyPreview_; }
    void setKeyPreview(bool preview) { keyPreview_ = preview; }
    bool Enabled() const;
    void setEnabled(bool enabled);

    bool Visible() const { return visible_; }
    // Modeless; a window already shown only comes to the front.
    void Show(Form* owner = nullptr);
    // Modal: returns when the window is hidden or unloaded; an end of the program meanwhile
    // unwinds the caller too.
    void ShowModal(Form* owner = nullptr);
    void Hide();
    void Refresh();
    void ZOrder();

    // Runs Form_Load once; made windows are loaded by their slot.
    void load();
    // The close request: Form_QueryUnload may cancel it; otherwise Form_Unload runs and the
    // window is unloaded. False when cancelled.
    bool requestClose(CloseReason reason);
    // Unloads from code (the usual "Unload Me").
    bool Unload() { return requestClose(CloseReason::Code); }
    bool unloaded() const { return unloaded_; }
    // A modal box owned by this window that is still up, else null. The program's boxes take the
    // active window as owner, and a box goes with its owner's widget.
    QWidget* openBox() const;
    void setUnloader(std::function<void()> unloader) { unloader_ = std::move(unloader); }

    // A user event of this window or one of its controls, run at the event boundary; nothing
    // runs for an unloaded window. A run-time error that leaves `handler` shows the error box,
    // titled `handlerName` (a literal; the window's caption when null), and the program goes on.
    void userEvent(const char* handlerName, const std::function<void()>& handler);
    void userEvent(const std::function<void()>& handler) { userEvent(nullptr, handler); }

    // The controls placed directly on `container`, back to front (the order ZOrder changes); the
    // widgets inside a control are none of them.
    std::vector<Control*> controlsOn(Container& container) const;

    // Runs when the user changed the text of one of the window's text boxes, however the text
    // came (keys, an input method, pasting with the mouse); never for stores by code.
    Event<void()> UserEdited;

protected:
    virtual void Form_Load() {}
    virtual void Form_QueryUnload(bool& /*cancel*/, CloseReason /*reason*/) {}
    virtual void Form_Unload() {}
    virtual void Form_KeyDown(int& /*keyCode*/, int /*shift*/) {}
    virtual void Form_KeyPress(int& /*keyAscii*/) {}
    virtual void Form_Resize() {}
    // Each time the window comes on show; the desktop's frame now counts in its outer size.
    virtual void Form_Activate() {}

private:
    friend class Control;
    friend class FormWidget;
    void registerControl(QWidget* widget, Control* control);
    // `widget` is the address the control was registered with: its widget may have gone with a container.
    void unregisterControl(QWidget* widget, const Control* control);
    Control* controlOf(QWidget* widget) const;
    // The boundary of an event whose handlers run in turn: `running` names the one at work.
    void userEvents(const char* const& running, const std::function<void()>& handlers);
    bool dispatchKey(QWidget* receiver, const QKeyEvent& event); // true: the key is swallowed
    // The same, naming in `running` the handler at work, this window's or an owned one's.
    bool requestClose(CloseReason reason, const char*& running);
    void placeForFirstShow(Form* owner);
    void placeWhereItStood();
    void followPlacementByCode();
    void adopt(Form* owner);
    bool retire(const char*& running); // true when an owned window ended the program
    int frameExtraWidth() const;
    int frameExtraHeight() const;

    Runtime& runtime_;
    QPointer<FormWidget> widget_;
    TwipsLength left_, top_, width_, height_, scaleWidth_, scaleHeight_;
    QRect stood_; // the client area on the screen when last hidden
    std::unique_ptr<QHash<QWidget*, Control*>> controls_;
    std::function<void()> unloader_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    StartUpPosition startUpPosition_ = StartUpPosition::Manual;
    BorderStyle borderStyle_ = BorderStyle::Sizable;
    std::uint32_t backColor_;
    bool keyPreview_ = false;
    bool visible_ = false;
    bool loaded_ = false;
    bool shownOnce_ = false;
    bool unloaded_ = false;
};

} // namespace platform::ui
