/*
 * Declares the splash form, whose frame holds the images and labels.
 */
#pragma once
// Shown while the main window loads.
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

#include <QString>

class Program;

namespace shell {

class FrmSplash : public platform::ui::Form {
public:
    explicit FrmSplash(Program& program);

    // Must stay ahead of the images and labels: they take it as their parent, and members are
    // constructed in declaration order.
    platform::ui::Frame Frame1{*this};
    platform::ui::Image Image1{Frame1};
    platform::ui::Image Image2{Frame1};
    platform::ui::Label lblCompanyProduct{Frame1};
    platform::ui::Label lblProductName{Frame1};
    platform::ui::Label LblLoadingMess{Frame1};
    platform::ui::Label lblVersion{Frame1};

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;

private:
    Program& program_;
};

} // namespace shell
