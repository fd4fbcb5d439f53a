// Answers to the customer page and buttons.
#include "catalogue/ui/array_window_display.h"
#include "catalogue/ui/catalogue_page.h"
#include "program.h"
#include "services/main_frame.h"

namespace catalogue {

namespace {

// Starts below the header and stops at the first exact match. Without a match the current row is
// left alone. It only moves the row, so the caller must run the click handler itself.
bool selectGridRow(platform::grid::ListGrid& grid, const QString& name)
{
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        if (grid.TextMatrix(row, 0) == name) {
            grid.setRow(row);
            return true;
        }
    return false;
}

} // namespace

void CataloguePage::refillArrayWindow() { catalogue::refillArrayWindow(program_); }

void CataloguePage::clearArrayWindow(bool noCustomer) { catalogue::clearArrayWindow(program_, noCustomer); }

void CataloguePage::showArrayWindow() { catalogue::showArrayWindow(program_, main_); }

// Declined and NotAsked count as true. Unlike storeOrForgetEdits, a No does not reread the
// catalogue here.
bool CataloguePage::storeEditsFirst(Kind kind) { return offerToStore(int(kind)) != SaveAnswer::StoreFailed; }

void CataloguePage::relist(Kind kind, const QString& maker, const QString& model)
{
    auto& state = program_.catalogue;
    if (kind == Kind::Module) {
        // Read first: MakerListIni lists what is in memory, not what is on disk.
        ModuleDataRead();
        MakerListIni();
        state.ModuleMakerCur = state.ModuleModelCur = -1;
    } else {
        PowConDataRead();
        PowConListIni();
        state.PowConMakerCur = state.PowConModelCur = -1;
    }
    const int sheet = int(kind);
    // With no maker given, or one no longer listed, nothing is chosen.
    if (maker.isEmpty() || !selectGridRow(MfgMakerList[sheet], maker))
        return;
    MfgMakerList_Click(sheet);
    // The maker's click has just filled the model grid, so the model can be looked up only now.
    if (!model.isEmpty() && selectGridRow(MfgSerialNoList[sheet], model))
        MfgSerialNoList_Click(sheet);
}

void CataloguePage::deleteShownPhoto() { MnuPicDelete_Click(); }

} // namespace catalogue
