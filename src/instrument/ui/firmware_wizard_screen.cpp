/*
 * Gives the wizard's screens a common look and common ways to move on or stop. Screens change
 * through goOn, which keeps the wizard running, while leave and the close box go through
 * leaveWizard and release start-up's wait.
 */
#include "instrument/ui/firmware_wizard_screen.h"

#include "instrument/ui/firmware_wizard.h"
#include "platform/ui/fonts.h"
#include "program.h"

namespace instrument {

using namespace platform::ui;

WizardScreen::WizardScreen(Program& program, int clientWidth, int clientHeight) : Form(program.runtime), program_(program)
{
    setBorderStyle(BorderStyle::FixedDialog);
    setStartUpPosition(StartUpPosition::CenterScreen);
    setClientSize(clientWidth, clientHeight);
    setFont(fonts::Gothic, 9);
    setCaption(WizardCaption);
}

void WizardScreen::Form_QueryUnload(bool&, CloseReason reason)
{
    switch (reason) {
    // An unload from code also happens on each change of screen, so it must not end the wizard.
    case CloseReason::Code:
        break;
    case CloseReason::CloseBox:
        leaveWizard(program_);
        break;
    // Here the whole program is ending, which also stops start-up's wait loop.
    case CloseReason::System:
    case CloseReason::Owner:
        program_.end();
    }
}

void WizardScreen::showMessage(TextBox& box, int offset) { box.setText(wizardText(program_, offset)); }

void WizardScreen::goOn(Form& next)
{
    next.Show();
    Unload();
}

void WizardScreen::leave()
{
    leaveWizard(program_);
    Unload();
}

void styleMessageBox(TextBox& box, int left, int top, int width, int height)
{
    box.Move(left, top, width, height);
    box.setLocked(true);
}

} // namespace instrument
