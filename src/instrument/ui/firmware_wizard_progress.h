#pragma once
// WMenu3, the wizard's progress screen: 300 ms after it loads it runs the firmware transfer once,
// moving its bar, then shows WMenu4, closes the link and leaves. It cannot be closed while the
// transfer runs, so the link is never closed under a half-written image.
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
    void Form_QueryUnload(bool& cancel, platform::ui::CloseReason reason) override;

private:
    void Timer1_Timer();

    bool transferRunning_ = false;
};

} // namespace instrument
