#pragma once
// The Qt side of a Form: close requests, keys for the key preview, resizes.
#include <QWidget>

namespace platform::ui {

class Form;

class FormWidget : public QWidget {
public:
    explicit FormWidget(Form& form);
    Form& form() { return form_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Form& form_;
};

} // namespace platform::ui
