#pragma once
// FrmMessWindow: one short text in large letters that closes itself one second after it loads.
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/timer.h"

class Program;

namespace services {

class FrmMessWindow : public platform::ui::Form {
public:
    explicit FrmMessWindow(Program& program);

    platform::ui::Label LblMess{*this};
    platform::ui::Timer TimClose{*this};

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, platform::ui::CloseReason reason) override;

private:
    void TimClose_Timer();

    Program& program_;
};

} // namespace services
