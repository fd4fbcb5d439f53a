#pragma once
// A top-level window of the program.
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
    CloseBox, // the user, by the window's close command
    System,   // the session ends or the system asks to close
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

    // Takes client room only while a menu shows.
    QMenuBar* menuBar();

    // The outer frame, in twips.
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

    // Set while laid out, before the first show.
    void setBorderStyle(BorderStyle style);
    void setStartUpPosition(StartUpPosition position) { startUpPosition_ = position; }

    // The window sees keys before its controls.
    bool KeyPreview() const { return keyPreview_; }
    void setKeyPreview(bool preview) { keyPreview_ = preview; }
    bool Enabled() const;
    void setEnabled(bool enabled);

    bool Visible() const { return visible_; }
    // If shown, only comes to the front.
    void Show(Form* owner = nullptr);
    // Returns once hidden or unloaded; ends unwind.
    void ShowModal(Form* owner = nullptr);
    void Hide();
    void Refresh();
    void ZOrder();

    // Runs Form_Load once; a WindowSlot calls it.
    void load();
    // False when Form_QueryUnload cancels.
    bool requestClose(CloseReason reason);
    bool Unload() { return requestClose(CloseReason::Code); }
    bool unloaded() const { return unloaded_; }
    // A modal box it owns that is still up.
    QWidget* openBox() const;
    void setUnloader(std::function<void()> unloader) { unloader_ = std::move(unloader); }

    // At the event boundary, never once unloaded;
    // errors show a box titled `handlerName`.
    void userEvent(const char* handlerName, const std::function<void()>& handler);
    void userEvent(const std::function<void()>& handler) { userEvent(nullptr, handler); }

    // Back to front; inner widgets not counted.
    std::vector<Control*> controlsOn(Container& container) const;

    // Any user edit of a text box; never stores.
    Event<void()> UserEdited;

protected:
    virtual void Form_Load() {}
    virtual void Form_QueryUnload(bool& /*cancel*/, CloseReason /*reason*/) {}
    virtual void Form_Unload() {}
    virtual void Form_KeyDown(int& /*keyCode*/, int /*shift*/) {}
    virtual void Form_KeyPress(int& /*keyAscii*/) {}
    virtual void Form_Resize() {}
    // On each show; the frame now counts in size.
    virtual void Form_Activate() {}

private:
    friend class Control;
    friend class FormWidget;
    void registerControl(QWidget* widget, Control* control);
    // Its address: the widget may be gone.
    void unregisterControl(QWidget* widget, const Control* control);
    Control* controlOf(QWidget* widget) const;
    // `running` names the handler at work.
    void userEvents(const char* const& running, const std::function<void()>& handlers);
    bool dispatchKey(QWidget* receiver, const QKeyEvent& event); // true: the key is swallowed
    // `running` names the handler, here or owned.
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
