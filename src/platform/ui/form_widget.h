#pragma once
// The Qt side of a Form.
#include <QWidget>

class QMenuBar;

namespace platform::ui {

class Form;

class FormWidget : public QWidget {
public:
    explicit FormWidget(Form& form);
    Form& form() { return form_; }
    QWidget* client() const { return client_; }
    QMenuBar* menuBar();
    int menuBarHeight() const; // 0 while no menu of the bar is visible
    void layoutClient();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Form& form_;
    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
};

} // namespace platform::ui
