// The maker and model grids, and the sheet switch.
#include "catalogue/ui/array_window.h"
#include "catalogue/ui/catalogue_page.h"
#include "catalogue/ui/catalogue_page_fields.h"
#include "catalogue/core/catalogue_files.h"
#include "catalogue/core/model_details.h"
#include "platform/error_box.h"
#include "platform/ui/colour.h"
#include "platform/ui/fonts.h"
#include "program.h"
#include "services/core/program_identity.h"
#include "services/messages.h"
#include "services/skipped_names.h"
#include "text/core/text_numbers.h"

namespace catalogue {

using platform::grid::ListGrid;
using platform::ui::rgb;

namespace {

constexpr std::uint32_t White = rgb(255, 255, 255);
constexpr std::uint32_t Black = rgb(0, 0, 0);
constexpr std::uint32_t DarkBlue = rgb(0, 0, 128);

// One column as wide as 20 characters of the grid's font.
const QString GridFormat = QString(20, QLatin1Char(' '));

// Indexed by sheet, like the grids themselves.
constexpr int MakersHeader[2] = {texts::ModuleMakersHeader, texts::PowConMakersHeader};
constexpr int ModelsHeader[2] = {texts::ModuleModelsHeader, texts::PowConModelsHeader};

// Loads the window only to give it makers; a loaded
// one gets every new list, empty or not.
void refillArrayMakerLists(Program& program, Kind kind)
{
    const QStringList makers = makerNames(program.catalogue, kind);
    if (makers.isEmpty() && !program.windows.FrmArraySet.loaded())
        return;
    program.windows.FrmArraySet->fillMakerLists(kind, makers);
}

} // namespace

// Rebuilds a grid from nothing, so colours set by markCurrentRow and the old selection are not
// meant to survive. It changes neither makerCur nor modelCur; the callers reset those.
void CataloguePage::setUpGrid(ListGrid& grid, int headerText, const QStringList& names)
{
    grid.Clear();
    grid.setFixedCols(0);
    grid.setCols(1);
    // One row more than there are names, for the header: three names give four rows, with slot 0
    // in row 1 and slot 2 in row 3.
    grid.setRows(int(names.size()) + 1);
    grid.setFixedRows(1);
    grid.setFont(platform::ui::fonts::Gothic, 9, false);
    grid.setHighLight(false);
    grid.setFormatString(GridFormat);
    grid.setColAlignment(0, platform::ui::Alignment::Left);
    grid.setTextMatrix(0, 0, program_.langText(headerText));
    // The cell alignment applies to the current cell, so the header cell is selected first. The
    // names keep the column's left alignment.
    grid.setRow(0);
    grid.setCol(0);
    grid.setCellAlignment(platform::ui::Alignment::Center);
    for (int row = 1; row <= int(names.size()); ++row)
        grid.setTextMatrix(row, 0, names[row - 1]);
    // Without names there is no row 1, and the current row stays on the header.
    if (grid.Rows() > 1)
        grid.setRow(1);
    grid.Refresh();
}

// Cell colours apply to the current cell, so the loop has to move it through the grid. Row, column
// and scroll position are saved first and put back, because the click handlers read the current
// row afterwards.
void CataloguePage::repaintRows(ListGrid& grid)
{
    if (grid.Rows() < 2)
        return;
    // Turned off only after the early return above, so that path cannot leave the grid without
    // redrawing.
    grid.setRedraw(false);
    const int row = grid.Row();
    const int col = grid.Col();
    const int top = grid.TopRow();
    for (int r = 1; r < grid.Rows(); ++r) {
        grid.setRow(r);
        for (int c = 0; c < grid.Cols(); ++c) {
            grid.setCol(c);
            grid.setCellBackColor(White);
            grid.setCellForeColor(Black);
        }
    }
    grid.setRow(row);
    grid.setCol(col);
    grid.setTopRow(top);
    grid.setRedraw(true);
}

// Colours the row that is current and leaves the others alone. Run repaintRows first, or the
// previous mark stays beside the new one.
void CataloguePage::markCurrentRow(ListGrid& grid)
{
    grid.setCol(0);
    grid.setCellBackColor(DarkBlue);
    grid.setCellForeColor(White);
}

// Lists the catalogue held in memory and reads no files, so ModuleDataRead or PowConDataRead must
// have run before.
void CataloguePage::listMakers(Kind kind)
{
    const int sheet = int(kind);
    makerCur(sheet) = -1;
    modelCur(sheet) = -1;
    setUpGrid(MfgSerialNoList[sheet], ModelsHeader[sheet], {});
    setUpGrid(MfgMakerList[sheet], MakersHeader[sheet], makerNamesOf(program_.catalogue, sheet));
    // No model is chosen, so none may seem shown.
    resetPhoto(sheet);
    showNoModel(sheet);
}

void CataloguePage::MakerListIni()
{
    platform::guarded(program_.dialogs(), QStringLiteral("MakerListIni"), [&] { listMakers(Kind::Module); });
}

void CataloguePage::PowConListIni()
{
    platform::guarded(program_.dialogs(), QStringLiteral("PowConListIni"), [&] { listMakers(Kind::PowCon); });
}

void CataloguePage::MakerRawBackClear(int sheet)
{
    platform::guarded(program_.dialogs(), QStringLiteral("MakerRawBackClear"), [&] { repaintRows(MfgMakerList[sheet]); });
}

void CataloguePage::SerialNoRawBackClear(int sheet)
{
    platform::guarded(program_.dialogs(), QStringLiteral("SerialNoRawBackClear"),
                      [&] { repaintRows(MfgSerialNoList[sheet]); });
}

CataloguePage::SaveAnswer CataloguePage::askToStore(int sheet)
{
    // Without a model there is no record for the boxes to be written to, so the user is not asked.
    if (modelCur(sheet) < 0)
        return SaveAnswer::NotAsked;
    if (!services::askSaveQuestion(program_))
        return SaveAnswer::Declined;
    if (CmdModuleReg_Click(sheet))
        return SaveAnswer::Stored;
    // Both callers, offerToStore and SSTab2_Click, cleared the mark before asking. Setting it
    // again means the edits are offered once more at the next move.
    program_.shell.EditFlags[shell::PageCatalogue] = true;
    return SaveAnswer::StoreFailed;
}

CataloguePage::SaveAnswer CataloguePage::offerToStore(int sheet)
{
    // A reference to the page's single flag, which both sheets share.
    bool& edited = program_.shell.EditFlags[shell::PageCatalogue];
    if (!edited)
        return SaveAnswer::NotAsked;
    // Cleared before the question, so Stored and Declined both leave the page unmarked.
    edited = false;
    return askToStore(sheet);
}

bool CataloguePage::storeOrForgetEdits(int sheet)
{
    const SaveAnswer answer = offerToStore(sheet);
    // Replaces the table in memory and empties the boxes, but leaves the grids, makerCur and
    // modelCur as they were. The click handlers set the choice anew right after.
    if (answer == SaveAnswer::Declined)
        readCatalogue(kindOf(sheet));
    return answer != SaveAnswer::StoreFailed;
}

// A header-only or outdated grid chooses no maker, so no
// command can act on an empty one.
void CataloguePage::MfgMakerList_Click(int sheet)
{
    platform::guarded(program_.dialogs(), QStringLiteral("MfgMakerList_Click"), [&] {
        if (!storeOrForgetEdits(sheet))
            return;
        MakerRawBackClear(sheet);
        ListGrid& grid = MfgMakerList[sheet];
        std::int32_t slot = -1;
        // With only the header row the slot stays -1, which empties the choice below.
        if (grid.Rows() > 1) {
            grid.setCol(0);
            slot = slotOfGridRow(makerNamesOf(program_.catalogue, sheet), grid.Row(), grid.Text());
        }
        if (slot >= 0)
            markCurrentRow(grid);
        makerCur(sheet) = slot;
        setUpGrid(MfgSerialNoList[sheet], ModelsHeader[sheet], modelNamesOf(program_.catalogue, sheet, slot));
        // Slots count within one maker: slot 2 under the old maker would name a different model
        // under the new one.
        modelCur(sheet) = -1;
        resetPhoto(sheet);
        showNoModel(sheet);
    });
}

// The sheet left is shown while its edits are offered,
// and kept if the store fails. No restores its stored
// model, as the page's one edit mark is gone.
void CataloguePage::SSTab2_Click(int)
{
    bool& edited = program_.shell.EditFlags[shell::PageCatalogue];
    if (!edited)
        return;
    // Cleared before setTab is called below, so a click raised by that call would return at once.
    edited = false;
    const int shown = SSTab2.Tab();
    // With two sheets, 1 - shown is the other one: showing sheet 1 means sheet 0 was left. The
    // previous tab passed in is not used.
    const int left = 1 - shown;
    // With no model chosen on the sheet left, the mark is simply dropped and the switch stands.
    if (modelCur(left) < 0)
        return;
    SSTab2.setTab(left);
    const SaveAnswer answer = askToStore(left);
    if (answer == SaveAnswer::StoreFailed)
        return;
    // Refills the boxes from the table in memory, without reading files, so the grids and the
    // chosen slot remain valid.
    if (answer == SaveAnswer::Declined)
        platform::guarded(program_.dialogs(), QStringLiteral("SSTab2_Click"),
                          [&] { showModel(left, modelCur(left), QStringLiteral("SSTab2_Click")); });
    SSTab2.setTab(shown);
}

void CataloguePage::readCatalogue(Kind kind)
{
    if (kind == Kind::Module)
        ModuleDataRead();
    else
        PowConDataRead();
}

// Unreadable files are left out, the rest offered.
void CataloguePage::ModuleDataRead()
{
    platform::guarded(program_.dialogs(), QStringLiteral("ModuleDataRead"), [&] {
        clearFields(Kind::Module);
        CmbCel.setListIndex(0);
        auto read = readModuleCatalog(program_.shell.SaveFolder);
        // Assigned only once the read has returned, so an error while reading keeps the old table.
        // Only the table is moved out; read.skipped is still used below.
        program_.catalogue.ModuleCatalog = std::move(read.table);
        services::tellSkippedNames(program_, read.skipped, catalogueRoot(program_.shell.SaveFolder, Kind::Module));
        // Must follow the assignment, because the makers are taken from program_.catalogue.
        refillArrayMakerLists(program_, Kind::Module);
    });
}

// Keeps the same order as ModuleDataRead, but has no cell type to reset. PowConListIni is what
// rebuilds the grids afterwards.
void CataloguePage::PowConDataRead()
{
    platform::guarded(program_.dialogs(), QStringLiteral("PowConDataRead"), [&] {
        clearFields(Kind::PowCon);
        auto read = readPowConCatalog(program_.shell.SaveFolder);
        program_.catalogue.PowConCatalog = std::move(read.table);
        services::tellSkippedNames(program_, read.skipped, catalogueRoot(program_.shell.SaveFolder, Kind::PowCon));
        refillArrayMakerLists(program_, Kind::PowCon);
    });
}

} // namespace catalogue
