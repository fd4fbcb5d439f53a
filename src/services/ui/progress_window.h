#pragma once
// A line of text and a progress bar for a long job.
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"

namespace services {

class ProgramBasics;

class FrmLoading : public platform::ui::Form {
public:
    explicit FrmLoading(ProgramBasics& program);

    platform::ui::Label LblMess{*this};
    platform::ui::ProgressBar pBar{*this};

protected:
    void Form_QueryUnload(bool& cancel, platform::ui::CloseReason reason) override;

private:
    ProgramBasics& program_;
};

} // namespace services
