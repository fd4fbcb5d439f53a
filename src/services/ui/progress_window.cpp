/*
 * Lays out a borderless window with a line of text above a progress bar. It sets neither the text
 * nor the bar's value; both controls are public for the code that runs the job.
 */
#include "services/ui/progress_window.h"

#include "platform/ui/colour.h"
#include "platform/ui/fonts.h"
#include "services/program_basics.h"

namespace services {

using namespace platform::ui;

FrmLoading::FrmLoading(ProgramBasics& program) : Form(program.runtime), program_(program)
{
    setBorderStyle(BorderStyle::None);
    setStartUpPosition(StartUpPosition::CenterOwner);
    setClientSize(5415, 885);
    setBackColor(rgb(255, 224, 192));
    setFont(fonts::Gothic, 9);
    LblMess.Move(120, 120);
    LblMess.setAutoSize(true);
    LblMess.setTransparent(true);
    // Leaves 60 on each side: 60 + 5295 + 60 is the client width of 5415.
    pBar.Move(60, 360, 5295, 435);
}

void FrmLoading::Form_QueryUnload(bool&, CloseReason reason)
{
    // A close by the system ends the whole program, not just this window.
    if (reason == CloseReason::System)
        program_.end();
}

} // namespace services
