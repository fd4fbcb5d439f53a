#include "shell/page_services.h"

#include "catalogue/catalogue_files.h"
#include "customers/customer_page.h"
#include "shell/main_window.h"
#include "program.h"

namespace shell::pages {

bool saveCustomer(Program& program, bool showMessage)
{
    return program.windows.FrmMain->customerPage().CmdBtn0_Click(showMessage);
}

// The catalogue page comes with the catalogue windows; until then no entry is shown.
int catalogueSheet(const Program&) { return 0; }

bool catalogueModelChosen(const Program& program, int sheet)
{
    const auto& catalogue = program.catalogue;
    return (sheet == 0 ? catalogue.ModuleModelCur : catalogue.PowConModelCur) >= 0;
}

bool storeCatalogueEntry(Program&, int) { return true; }

void reloadCatalogue(Program& program, int sheet)
{
    auto& catalogue = program.catalogue;
    if (sheet == 0)
        catalogue.ModuleCatalog = catalogue::readModuleCatalog(program.shell.SaveFolder).table;
    else
        catalogue.PowConCatalog = catalogue::readPowConCatalog(program.shell.SaveFolder).table;
}

} // namespace shell::pages
