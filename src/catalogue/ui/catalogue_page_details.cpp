// The catalogue page's model details.
#include "catalogue/ui/catalogue_page.h"
#include "catalogue/ui/catalogue_page_fields.h"
#include "catalogue/core/catalogue_files.h"
#include "catalogue/core/model_details.h"
#include "platform/error_box.h"
#include "program.h"
#include "services/main_frame.h"
#include "text/core/folder_names.h"
#include "text/core/text_numbers.h"

#include <algorithm>

namespace catalogue {

namespace {

// Indexed by sheet, 0 for modules and 1 for power conditioners.
constexpr int PhotoFolderText[2] = {texts::ModulePhotoFolder, texts::PowConPhotoFolder};

} // namespace

// An outdated row chooses no model. One that cannot be shown
// leaves no fields for a store to write under its name.
void CataloguePage::MfgSerialNoList_Click(int sheet)
{
    const QString procedure = QStringLiteral("MfgSerialNoList_Click");
    platform::guarded(program_.dialogs(), procedure, [&] {
        platform::grid::ListGrid& grid = MfgSerialNoList[sheet];
        // Row 0 is the header, so a grid with fewer than two rows holds no model to choose.
        if (grid.Rows() < 2)
            return;
        // Comes before anything is replaced, because the edits in the boxes belong to the model
        // still in modelCur. A failed store leaves that model and its edits in place.
        if (!storeOrForgetEdits(sheet))
            return;
        // The repaint puts the current row back, so grid.Row() below is still the chosen one.
        SerialNoRawBackClear(sheet);
        grid.setCol(0);
        // The names are fetched after the edits were dealt with, since answering No rereads the
        // catalogue and may change them.
        const std::int32_t slot =
            slotOfGridRow(modelNamesOf(program_.catalogue, sheet, makerCur(sheet)), grid.Row(), grid.Text());
        if (slot >= 0)
            markCurrentRow(grid);
        showModel(sheet, slot, procedure);
    });
}

void CataloguePage::showModel(int sheet, std::int32_t slot, const QString& procedure)
{
    // Stays -1 until the fields are filled. If filling throws, askToStore finds no model and
    // cannot write half-filled boxes over a stored one.
    modelCur(sheet) = -1;
    resetPhoto(sheet);
    if (slot < 0)
        return showNoModel(sheet);
    const std::int32_t maker = makerCur(sheet);
    const auto& state = program_.catalogue;
    QString photoFile;
    try {
        if (sheet == 0) {
            showFields(state.ModuleCatalog.model(maker, slot));
            photoFile = state.ModuleCatalog.model(maker, slot).PhotoFile;
        } else {
            showFields(state.PowConCatalog.model(maker, slot));
            photoFile = state.PowConCatalog.model(maker, slot).PhotoFile;
        }
    } catch (const platform::RuntimeError&) {
        // Empties what was already filled, then passes the error on to the caller.
        showNoModel(sheet);
        throw;
    }
    // From here the model counts as chosen, whatever happens to its photo.
    modelCur(sheet) = slot;
    const QString makerName = makerNamesOf(state, sheet).value(maker);
    const QString folder = makerFolder(program_.shell.SaveFolder, kindOf(sheet), makerName);
    const QString path =
        photoPath(folder, text::existingFolderName(program_.lang, PhotoFolderText[sheet], folder), photoFile);
    // Reported; the model stays shown without it.
    try {
        // Caught here so that a photo error does not reach the outer handler as a failure of the
        // whole click.
        showPhoto(sheet, path);
    } catch (const platform::RuntimeError& error) {
        platform::showErrorBox(program_.dialogs(), procedure, error);
    }
}

// The model keeps the cell type as text and the combo box as an index. moduleFields makes the
// opposite conversion, and both walk the same tables, so a field added to a table is shown and
// read back alike.
void CataloguePage::showFields(const ModuleModel& model)
{
    CmbCel.setListIndex(cellTypeListIndex(model.CellType));
    for (const FieldBox& entry : ModuleEntryBoxes)
        TxtIn[entry.box].setText(model.field(entry.field));
    for (const FieldBox& entry : ModuleCoefficientBoxes)
        TxtIn[entry.box].setText(model.field(entry.field));
    TxtIn[ModulePmTempCoefBox.box].setText(model.PmTempCoef);
}

void CataloguePage::showFields(const PowConModel& model)
{
    for (const FieldBox& entry : PowConEntryBoxes)
        TxtIn[entry.box].setText(model.field(entry.field));
    TxtIn[PowConMemoBox.box].setText(model.Memo);
}

// Builds a new model from the boxes alone. PhotoFile is not filled in, so a caller that replaces a
// stored model must supply it.
ModuleModel CataloguePage::moduleFields() const
{
    ModuleModel model;
    model.CellType = cellTypeText(CmbCel.ListIndex());
    for (const FieldBox& entry : ModuleEntryBoxes)
        model.field(entry.field) = TxtIn[entry.box].Text();
    for (const FieldBox& entry : ModuleCoefficientBoxes)
        model.field(entry.field) = TxtIn[entry.box].Text();
    model.PmTempCoef = TxtIn[ModulePmTempCoefBox.box].Text();
    return model;
}

// As in moduleFields, PhotoFile is not filled in.
PowConModel CataloguePage::powConFields() const
{
    PowConModel model;
    for (const FieldBox& entry : PowConEntryBoxes)
        model.field(entry.field) = TxtIn[entry.box].Text();
    model.Memo = TxtIn[PowConMemoBox.box].Text();
    return model;
}

// Labels follow the field tables' order.
QString CataloguePage::entryCaption(int sheet, int field) const
{
    // Gives the field's position in a table, or -1 when it is not there.
    const auto rowOf = [field](const auto& boxes) {
        const auto found = std::find_if(boxes.begin(), boxes.end(), [field](const FieldBox& b) { return b.field == field; });
        return found == boxes.end() ? -1 : int(found - boxes.begin());
    };
    // The memo has no label, so its frame's caption names it. It is tested first because it is not
    // in PowConEntryBoxes.
    if (sheet != 0)
        return field == PowConMemoBox.field ? FraPowConMemo.Caption() : LblPowConMess[rowOf(PowConEntryBoxes)].Caption();
    if (field == ModulePmTempCoefBox.field)
        return LblModuleMess[PmTempCoefCaption].Caption();
    // BetaField is row 1 of its table, giving label 16 + 1 = 17. A result of -1 sends the search
    // on to the entry table.
    if (const int row = rowOf(ModuleCoefficientBoxes); row >= 0)
        return LblModuleMess[FirstCoefficientCaption + row].Caption();
    // The field must be in ModuleEntryBoxes by now. IpmField is row 2, giving label 1 + 2 = 3.
    return LblModuleMess[FirstEntryCaption + rowOf(ModuleEntryBoxes)].Caption();
}

void CataloguePage::showNoModel(int sheet)
{
    // An index of -1 selects no cell type. This is done here and not in clearFields because
    // ModuleDataRead wants the first type selected instead.
    if (sheet == 0)
        CmbCel.setListIndex(-1);
    clearFields(kindOf(sheet));
}

// The cell type is left to the caller.
void CataloguePage::clearFields(Kind kind)
{
    if (kind == Kind::Module) {
        for (const FieldBox& entry : ModuleEntryBoxes)
            TxtIn[entry.box].setText(QString());
        for (const FieldBox& entry : ModuleCoefficientBoxes)
            TxtIn[entry.box].setText(QString());
        TxtIn[ModulePmTempCoefBox.box].setText(QString());
    } else {
        for (const FieldBox& entry : PowConEntryBoxes)
            TxtIn[entry.box].setText(QString());
        TxtIn[PowConMemoBox.box].setText(QString());
    }
}

} // namespace catalogue
