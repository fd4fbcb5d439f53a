#pragma once
// FrmLoading: one line of text and a progress bar, driven by a long job that runs meanwhile.
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"

class Program;

namespace services {

class FrmLoading : public platform::ui::Form {
public:
    explicit FrmLoading(Program& program);

    platform::ui::Label LblMess{*this};
    platform::ui::ProgressBar pBar{*this};

protected:
    void Form_QueryUnload(bool& cancel, platform::ui::CloseReason reason) override;

private:
    Program& program_;
};

} // namespace services
