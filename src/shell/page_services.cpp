#include "shell/page_services.h"

#include "program.h"

namespace shell::pages {

// The customer page comes with the customer windows; until then there is nothing to save.
bool saveCustomer(Program&, bool) { return true; }

// The catalogue page comes with the catalogue windows; until then no entry is shown.
int catalogueSheet(const Program&) { return 0; }

bool catalogueModelChosen(const Program& program, int sheet)
{
    const auto& catalogue = program.catalogue;
    return (sheet == 0 ? catalogue.ModuleModelCur : catalogue.PowConModelCur) >= 0;
}

bool storeCatalogueEntry(Program&, int) { return true; }

} // namespace shell::pages
