#include "shell/page_services.h"

#include "catalogue/array_window.h"
#include "catalogue/catalogue_files.h"
#include "catalogue/catalogue_page.h"
#include "customers/customer_page.h"
#include "program.h"
#include "shell/main_window.h"

namespace shell::pages {

bool saveCustomer(Program& program, bool showMessage)
{
    return program.windows.FrmMain->customerPage().CmdBtn0_Click(showMessage);
}

void setModulePmMax(Program& program, const QString& text)
{
    if (FrmMain* main = program.windows.FrmMain.loaded())
        main->customerPage().LblModulePmMax.setCaption(text);
}

int catalogueSheet(const Program& program)
{
    FrmMain* main = program.windows.FrmMain.loaded();
    return main ? main->cataloguePage().SSTab2.Tab() : 0;
}

void reloadCatalogue(Program& program, int sheet)
{
    if (FrmMain* main = program.windows.FrmMain.loaded()) {
        catalogue::CataloguePage& page = main->cataloguePage();
        if (sheet == 0) {
            page.ModuleDataRead();
            page.MakerListIni();
        } else {
            page.PowConDataRead();
            page.PowConListIni();
        }
        return;
    }
    auto& catalogue = program.catalogue;
    if (sheet == 0)
        catalogue.ModuleCatalog = catalogue::readModuleCatalog(program.shell.SaveFolder).table;
    else
        catalogue.PowConCatalog = catalogue::readPowConCatalog(program.shell.SaveFolder).table;
}

// The array window is loaded for its maker lists only when there are makers to give it; a
// loaded window always gets the new lists, empty ones included.
void refillArrayMakerLists(Program& program, catalogue::Kind kind)
{
    const QStringList makers = catalogue::makerNames(program.catalogue, kind);
    if (makers.isEmpty() && !program.windows.FrmArraySet.loaded())
        return;
    program.windows.FrmArraySet->fillMakerLists(kind, makers);
}

} // namespace shell::pages
