#pragma once
// Presses and focus-ins the controls do not report.
#include <QObject>
#include <functional>
#include <vector>

class QWidget;

namespace platform::ui {
class Form;
}

namespace customers {

class PageMouse : public QObject {
public:
    explicit PageMouse(platform::ui::Form& form) : form_(form) {}

    // Button 1 left, 2 right, 4 middle. Handlers run at the
    // window's event boundary; `handlerName` titles an error box.
    void onPress(QWidget* widget, const char* handlerName, std::function<void(int button)> handler);
    void onFocusIn(QWidget* widget, const char* handlerName, std::function<void()> gained);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Watch {
        QWidget* widget;
        const char* handlerName;
        std::function<void(int)> pressed;
        std::function<void()> gained;
    };
    platform::ui::Form& form_;
    std::vector<Watch> watches_;
};

} // namespace customers
