#pragma once
// MouseDown, Click and DblClick of one widget.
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
    // A child's press is the child's, even if passed on.
    bool onWidgetItself(const QMouseEvent& event) const;

    QWidget* widget_;
    std::function<void()> onClick_;
    std::function<void()> onDoubleClick_;
    std::function<void(int button, int shift)> onPress_;
    bool pressed_ = false;
};

} // namespace platform::ui
