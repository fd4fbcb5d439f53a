#pragma once
// What the firmware update wizard's screens share.
#include "platform/ui/form.h"
#include "platform/ui/text_box.h"

class Program;

namespace instrument {

class WizardScreen : public platform::ui::Form {
public:
    WizardScreen(Program& program, int clientWidth, int clientHeight);

    enum MessagePart : int { Headline = 0, Advice = 1 };

protected:
    // The user's close ends the wizard; the system's, the program.
    void Form_QueryUnload(bool& cancel, platform::ui::CloseReason reason) override;
    // `offset` into the family's wizard texts.
    void showMessage(platform::ui::TextBox& box, int offset);
    // Shows the next screen, then leaves this one.
    void goOn(platform::ui::Form& next);
    // Ends the wizard without (further) update.
    void leave();

    Program& program_;
};

// Places it, read-only.
void styleMessageBox(platform::ui::TextBox& box, int left, int top, int width, int height);

} // namespace instrument
