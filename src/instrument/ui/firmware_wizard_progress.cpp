/*
 * Runs the firmware transfer from a one-shot timer, so the screen is shown before the long call
 * begins. Form_Load starts the timer, and its tick performs the whole transfer, moving the bar
 * through a callback. The tick then either ends the wizard or hands over to WMenu4.
 */
#include "instrument/ui/firmware_wizard_progress.h"

#include "instrument/ui/firmware_wizard.h"
#include "instrument/ui/firmware_wizard_screens.h"
#include "program.h"

namespace instrument {

using namespace platform::ui;

WMenu3::WMenu3(Program& program) : WizardScreen(program, 6600, 2700)
{
    // Box 0 spans 120 to 720 and box 1 spans 840 to 1920, which leaves a gap of 120 above the bar
    // at 2040.
    for (int index : {0, 1})
        styleMessageBox(TxtMess.add(index, *this, TextLines::Multi), 120, 120 + index * 720, 6360, index == 0 ? 600 : 1080);
    ProgressBar1.Move(120, 2040, 6360, 420);
    ProgressBar1.setMin(0);
    ProgressBar1.setMax(100);
    Timer1.setEnabled(false);
    Timer1.Tick = {"Timer1_Timer", [this] { Timer1_Timer(); }};
}

void WMenu3::Form_Load()
{
    showMessage(TxtMess[Headline], 12);
    showMessage(TxtMess[Advice], 13);
    Timer1.setInterval(StartDelayMs);
    Timer1.setEnabled(true);
}

void WMenu3::Form_QueryUnload(bool& cancel, CloseReason reason)
{
    // Events are pumped during the transfer, so the close box can arrive here in the middle of it.
    // Other close reasons still go to the base class.
    if (reason == CloseReason::CloseBox && transferRunning_) {
        cancel = true;
        return;
    }
    WizardScreen::Form_QueryUnload(cancel, reason);
}

void WMenu3::Timer1_Timer()
{
    // Stopped before the transfer, since a further tick during event pumping would start a second
    // one.
    Timer1.setEnabled(false);
    transferRunning_ = true;
    const FirmwareTransfer::Outcome outcome =
        runWizardTransfer(program_, [this](int percent) { ProgressBar1.setValue(float(percent)); });
    transferRunning_ = false;
    // Nothing sent: closing screens would claim success.
    if (outcome == FirmwareTransfer::Outcome::ImageRefused) {
        // Unload by itself leaves UpdateRunning set, and start-up would keep waiting.
        leaveWizard(program_);
        Unload();
        return;
    }
    // UpdateRunning stays set here, so start-up waits until the closing screens are done.
    program_.windows.WMenu4->Show();
    closeWizardLink(program_);
    Unload();
}

} // namespace instrument
