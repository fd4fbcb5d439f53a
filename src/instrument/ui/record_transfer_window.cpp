/*
 * Shows a transfer's progress in the shared FrmLoading window, which show loads afresh, step
 * updates and close unloads.
 */
#include "instrument/ui/record_transfer_window.h"

#include "program.h"
#include "services/ui/progress_window.h"

namespace instrument {

void ProgressWindowTransfer::show(double maximum, const QString& label)
{
    // Unloading first makes the window start anew rather than keep the state of an earlier
    // transfer.
    program_.windows.FrmLoading.unload();
    services::FrmLoading& window = program_.windows.FrmLoading.get();
    window.Show();
    window.pBar.setMax(float(maximum));
    window.pBar.setMin(0);
    window.pBar.setValue(0);
    window.LblMess.setCaption(label);
    window.LblMess.Refresh();
}

void ProgressWindowTransfer::step(double value)
{
    // Asks for the window only if it is loaded, so a step after the user closed it does nothing.
    if (services::FrmLoading* window = program_.windows.FrmLoading.loaded())
        window->pBar.setValue(float(value));
}

void ProgressWindowTransfer::close() { program_.windows.FrmLoading.unload(); }

} // namespace instrument
