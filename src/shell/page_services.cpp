/*
 * Tells which catalogue sheet is open and reloads a sheet, with or without the main window. Both
 * functions ask loaded() for the window; when it gives null, the sheet counts as 0 and the reload
 * goes straight to the program's own tables.
 */
#include "shell/page_services.h"

#include "catalogue/ui/catalogue_page.h"
#include "catalogue/core/catalogue_files.h"
#include "program.h"
#include "shell/ui/main_window.h"

namespace shell::pages {

int catalogueSheet(const Program& program)
{
    FrmMain* main = program.windows.FrmMain.loaded();
    return main ? main->cataloguePage().SSTab2.Tab() : 0;
}

void reloadCatalogue(Program& program, int sheet)
{
    if (FrmMain* main = program.windows.FrmMain.loaded()) {
        catalogue::CataloguePage& page = main->cataloguePage();
        // The data is read before the lists are built, or they would show the old entries.
        if (sheet == 0) {
            page.ModuleDataRead();
            page.MakerListIni();
        } else {
            page.PowConDataRead();
            page.PowConListIni();
        }
        return;
    }
    // Without a window there are no lists to rebuild, so only the table in memory is replaced.
    auto& catalogue = program.catalogue;
    if (sheet == 0)
        catalogue.ModuleCatalog = catalogue::readModuleCatalog(program.shell.SaveFolder).table;
    else
        catalogue.PowConCatalog = catalogue::readPowConCatalog(program.shell.SaveFolder).table;
}

} // namespace shell::pages
