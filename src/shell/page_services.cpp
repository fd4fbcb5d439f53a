#include "shell/page_services.h"

#include "catalogue/catalogue_files.h"
#include "program.h"

namespace shell::pages {

// The customer page comes with the customer windows; until then there is nothing to save.
bool saveCustomer(Program&, bool) { return true; }

// The customer page comes with the customer windows; until then there is no label to set.
void setModulePmMax(Program&, const QString&) {}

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
