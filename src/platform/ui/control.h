#pragma once
// What every control shares.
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

    // In twips.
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
    // Its own flag: true even in a hidden window.
    bool Visible() const { return visible_; }
    void setVisible(bool visible);

    // &H00BBGGRR.
    std::uint32_t ForeColor() const { return foreColor_; }
    void setForeColor(std::uint32_t bgr);
    std::uint32_t BackColor() const { return backColor_; }
    void setBackColor(std::uint32_t bgr);
    // Both for the price of one.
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

    // After the key preview; set to 0 to swallow.
    Event<void(int& keyCode, int shift)> KeyDown;
    Event<void(int& keyAscii)> KeyPress;
    // Not when a popup or window borrows the focus.
    Event<void()> LostFocus;

    Form& form() { return form_; }
    QWidget* widget() const { return widget_; }

protected:
    Control(Container& parent, QWidget* widget);

    // For stores by code: at once; ends pass through.
    static void fire(const std::function<void()>& handler);
    // For the user's actions: at the event boundary.
    void fireFromUser(const Event<void()>& event);
    // `handler` passes the arguments on.
    void fireFromUser(const char* handlerName, const std::function<void()>& handler);
    // Not on children; `onPress` for any button.
    void watchClicks(std::function<void()> onClick, std::function<void()> onDoubleClick,
                     std::function<void(int button, int shift)> onPress = {});
    virtual void fontChanged() {}
    virtual void applyColours();

private:
    // Not the container: frames and pages may go first.
    Form& form_;
    QPointer<QWidget> widget_;
    QWidget* const registeredAs_; // kept for when the widget goes first
    TwipsLength left_, top_, width_, height_;
    bool enabled_ = true;
    bool visible_ = true;
    std::uint32_t foreColor_;
    std::uint32_t backColor_;
};

} // namespace platform::ui
