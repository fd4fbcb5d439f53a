#include "history/data_view_page.h"

#include "program.h"

namespace history {

DataViewPage::DataViewPage(Program& program, shell::FrmMain& main, platform::ui::Container& page)
    : SSTab3(page, 3), SSTab1(page, 10), MfgMeasList(page), program_(program), main_(main)
{
    CmbCodeName.add(0, page);
    CmbHistorySel.add(0, page);
    LblCodeName.add(0, page);
}

void DataViewPage::applyCaptions() {}

void DataViewPage::DataViewDisplayInitial() {}

} // namespace history
