#pragma once
// What the six screens of the firmware update wizard share: a fixed dialog frame centred on the
// screen, read-only message boxes, and the close rule: the user's close ends the wizard, the
// system's ends the program.
#include "platform/ui/form.h"
#include "platform/ui/text_box.h"

class Program;

namespace instrument {

class WizardScreen : public platform::ui::Form {
public:
    WizardScreen(Program& program, int clientWidth, int clientHeight);

    // The boxes of a two-part message: a short headline, then the advice under it.
    enum MessagePart : int { Headline = 0, Advice = 1 };

protected:
    void Form_QueryUnload(bool& cancel, platform::ui::CloseReason reason) override;
    // A message box of the screen, at its place, filled with wizard text `offset`.
    void showMessage(platform::ui::TextBox& box, int offset);
    // Shows the next screen, then leaves this one.
    void goOn(platform::ui::Form& next);
    // Ends the wizard from this screen without (further) update.
    void leave();

    Program& program_;
};

// Places a read-only message box of a wizard screen.
void styleMessageBox(platform::ui::TextBox& box, int left, int top, int width, int height);

} // namespace instrument
