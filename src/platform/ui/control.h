#pragma once
// The shared part of every control: one Qt widget placed on a container, geometry in twips,
// its own Enabled and Visible flags, colours as &H00BBGGRR, font, and the two ways a handler runs:
// nested in the code that stored a value, or from the user at the event boundary.
#include "platform/ui/container.h"
#include "platform/ui/event.h"
#include "platform/ui/twips.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>

#include <QWidget>

namespace platform::ui {

class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    void Move(int left, int top, int width, int height);
    void Move(int left, int top);

    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // The control's own flag: a control of a hidden window is still Visible.
    bool Visible() const { return visible_; }
    void setVisible(bool visible);

    std::uint32_t ForeColor() const { return foreColor_; }
    void setForeColor(std::uint32_t bgr);
    std::uint32_t BackColor() const { return backColor_; }
    void setBackColor(std::uint32_t bgr);
    // Both at once, for the price of one.
    void setColours(std::uint32_t foreBgr, std::uint32_t backBgr);

    QString FontName() const;
    double FontSize() const;
    bool FontBold() const;
    bool FontItalic() const;
    void setFontName(const QString& name);
    void setFontSize(double points);
    void setFontBold(bool bold);
    void setFontItalic(bool italic);
    void setFont(const QString& name, double points, bool bold);

    QString ToolTipText() const;
    void setToolTipText(const QString& text);

    void SetFocus();
    void Refresh();
    void ZOrder(); // to the front of its siblings

    // Keys for this control, after the window's key preview. Setting keyCode or keyAscii to 0
    // swallows the key.
    Event<void(int& keyCode, int shift)> KeyDown;
    Event<void(int& keyAscii)> KeyPress;
    // The control gave the input focus to another control of the program. Not when a popup menu
    // or another window merely takes it for a while: the focus comes back to the control then.
    Event<void()> LostFocus;

    Form& form() { return form_; }
    QWidget* widget() const { return widget_; }

protected:
    Control(Container& parent, QWidget* widget);

    // A handler after a store by code: runs at once, and an end of the program passes through.
    static void fire(const std::function<void()>& handler);
    // A handler after the user's action: runs at the event boundary of the program's runtime.
    void fireFromUser(const Event<void()>& event);
    // The same for an event with arguments, which `handler` passes on.
    void fireFromUser(const char* handlerName, const std::function<void()>& handler);
    // Calls `onClick` / `onDoubleClick` for mouse clicks, and `onPress` for every button pressed, on
    // the widget itself, not its children.
    void watchClicks(std::function<void()> onClick, std::function<void()> onDoubleClick,
                     std::function<void(int button, int shift)> onPress = {});
    virtual void fontChanged() {}
    virtual void applyColours();

private:
    // The window, not the container: a container (a frame, a tab page) may go before the
    // controls on it, the window never does.
    Form& form_;
    QPointer<QWidget> widget_;
    QWidget* const registeredAs_; // the widget's address, still known when the widget went first
    TwipsLength left_, top_, width_, height_;
    bool enabled_ = true;
    bool visible_ = true;
    std::uint32_t foreColor_;
    std::uint32_t backColor_;
};

} // namespace platform::ui
