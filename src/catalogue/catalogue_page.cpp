/*
 * Builds a page of two sheets with two lists on each, and reloads either catalogue from the save
 * folder into the program's shared state.
 */
#include "catalogue/catalogue_page.h"

#include "catalogue/catalogue_files.h"
#include "program.h"

namespace catalogue {

CataloguePage::CataloguePage(Program& program, shell::FrmMain& main, platform::ui::Container& page)
    : SSTab2(page, 2), program_(program), main_(main)
{
    // The list index equals the sheet number.
    for (int sheet : {0, 1}) {
        MfgMakerList.add(sheet, SSTab2.page(sheet));
        MfgSerialNoList.add(sheet, SSTab2.page(sheet));
    }
}

void CataloguePage::applyCaptions() {}

void CataloguePage::ModuleDataRead()
{
    // Replaces the whole table; the reader's list of skipped names is dropped here.
    program_.catalogue.ModuleCatalog = readModuleCatalog(program_.shell.SaveFolder).table;
}

void CataloguePage::PowConDataRead()
{
    program_.catalogue.PowConCatalog = readPowConCatalog(program_.shell.SaveFolder).table;
}

void CataloguePage::MakerListIni() {}

void CataloguePage::PowConListIni() {}

bool CataloguePage::CmdModuleReg_Click(int) { return true; }

} // namespace catalogue
