#pragma once
// WMenu3, the wizard's progress screen.
#include "instrument/ui/firmware_wizard_screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/timer.h"

namespace instrument {

class WMenu3 : public WizardScreen {
public:
    static constexpr int StartDelayMs = 300;

    explicit WMenu3(Program& program);

    platform::ui::ControlArray<platform::ui::TextBox> TxtMess; // indexed by MessagePart
    platform::ui::ProgressBar ProgressBar1{*this};
    platform::ui::Timer Timer1{*this};

    bool transferRunning() const { return transferRunning_; }

protected:
    void Form_Load() override;
    // No close mid-transfer: the link must not close
    // under a half-written image.
    void Form_QueryUnload(bool& cancel, platform::ui::CloseReason reason) override;

private:
    void Timer1_Timer();

    bool transferRunning_ = false;
};

} // namespace instrument
