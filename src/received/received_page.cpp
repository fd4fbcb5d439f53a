/*
 * Builds the list and element 1 of three control arrays on the given container; the two display
 * methods do nothing.
 */
#include "received/received_page.h"

#include "program.h"

namespace received {

ReceivedPage::ReceivedPage(Program& program, shell::FrmMain& main, platform::ui::Container& page)
    : MfgForwardList(page), program_(program), main_(main)
{
    CmbCodeName.add(1, page);
    CmbHistorySel.add(1, page);
    LblCodeName.add(1, page);
}

void ReceivedPage::applyCaptions() {}

void ReceivedPage::ForwordDisplayInitial() {}

} // namespace received
