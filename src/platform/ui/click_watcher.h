#pragma once
// Turns mouse presses and releases on one widget into MouseDown, Click and DblClick. Presses that
// land on a child widget belong to the child, even when the child lets them pass to its parent.
#include <QObject>
#include <functional>

class QMouseEvent;
class QWidget;

namespace platform::ui {

class ClickWatcher : public QObject {
public:
    ClickWatcher(QWidget* widget, std::function<void()> onClick, std::function<void()> onDoubleClick,
                 std::function<void(int button, int shift)> onPress = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool onWidgetItself(const QMouseEvent& event) const;

    QWidget* widget_;
    std::function<void()> onClick_;
    std::function<void()> onDoubleClick_;
    std::function<void(int button, int shift)> onPress_;
    bool pressed_ = false;
};

} // namespace platform::ui
