/*
 * Shows large black text in a yellow, borderless window that unloads itself a second after
 * loading. The constructor sets the look and leaves the timer off; Form_Load takes the text, fits
 * the width and starts the timer, whose first tick unloads.
 */
#include "services/ui/message_window.h"

#include "platform/ui/colour.h"
#include "platform/ui/fonts.h"
#include "services/program_basics.h"

namespace services {

using namespace platform::ui;

FrmMessWindow::FrmMessWindow(ProgramBasics& program, const QString& messText)
    : Form(program.runtime), program_(program), messText_(messText)
{
    setBorderStyle(BorderStyle::None);
    setStartUpPosition(StartUpPosition::CenterOwner);
    setClientSize(7275, 900);
    setBackColor(rgb(255, 255, 0));
    LblMess.Move(360, 240);
    LblMess.setAutoSize(true);
    LblMess.setTransparent(true);
    LblMess.setForeColor(rgb(0, 0, 0));
    LblMess.setFont(fonts::Gothic, 20, true);
    TimClose.setEnabled(false);
    TimClose.Tick = {"TimClose_Timer", [this] { TimClose_Timer(); }};
}

void FrmMessWindow::Form_Load()
{
    LblMess.setCaption(messText_);
    // The label sizes itself to its caption, so the caption must be set first. With the label at
    // 360, the extra 1000 leaves 640 on the right.
    setWidth(LblMess.Width() + 1000);
    TimClose.setInterval(1000);
    TimClose.setEnabled(true);
}

void FrmMessWindow::TimClose_Timer() { Unload(); }

void FrmMessWindow::Form_QueryUnload(bool&, CloseReason reason)
{
    // A close by the system ends the whole program, not just this window.
    if (reason == CloseReason::System)
        program_.end();
}

} // namespace services
