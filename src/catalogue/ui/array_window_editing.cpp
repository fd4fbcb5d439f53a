// Array-layout window: choices, totals, Delete.
#include "catalogue/ui/array_window.h"

#include "customers/core/customer_formats.h"
#include "platform/dialogs/dialogs.h"
#include "platform/error_box.h"
#include "platform/ui/keys.h"
#include "program.h"
#include "services/core/program_identity.h"
#include "text/core/text_numbers.h"

namespace catalogue {

using namespace platform::ui;
using customers::RowsPerBlock;

namespace {

// firstRowOf(g + 1) also serves as the end of group g in the loops below.
int firstRowOf(int group) { return RowsPerBlock * group; }

} // namespace

// Works from the texts on screen, not from CurArray, so unsaved edits count at once. All rows are
// read each time, since the overall total needs every group.
void FrmArraySet::recomputeTotals()
{
    std::array<CountedRow, customers::RowCount> rows;
    for (int i = 0; i < customers::RowCount; ++i)
        rows[std::size_t(i)] = {LblPm[i].Caption(), TxtCnt[i].Text(), TxtCntH[i].Text()};
    const LayoutTotals totals = layoutTotals(rows);
    LblTotalPm.setCaption(totalText(totals.total));
    for (int g = 0; g < customers::BlockCount; ++g)
        LblStringTotalPm[g].setCaption(totalText(totals.groups[std::size_t(g)]));
}

// The row number is not needed, because a change in one row recomputes all totals.
void FrmArraySet::TxtCnt_Change(int)
{
    platform::guarded(program_.dialogs(), QStringLiteral("TxtCnt_Change"), [&] { recomputeTotals(); });
}

// Keeps the last accepted text of each row in acceptedParallel_. With 12 accepted and a longer
// entry refused, the warning appears and the box shows 12 again.
void FrmArraySet::TxtCntH_Change(int row)
{
    const QString text = TxtCntH[row].Text();
    if (!parallelCountAccepted(text)) {
        platform::dialogs::inform(program_.dialogs(), program_.langText(texts::ParallelCountTooLarge),
                                  services::ProgramTitle, platform::dialogs::Icon::Warning);
        TxtCntH[row].setText(acceptedParallel_[std::size_t(row)]);
        return;
    }
    acceptedParallel_[std::size_t(row)] = text;
    // Reached only with an accepted text, so the totals are then recomputed just as for a series
    // count.
    TxtCnt_Change(row);
}

// An empty ModuleModel blanks all five labels; callers pass {} for that.
void FrmArraySet::setCoefficientLabels(int g, const ModuleModel& model)
{
    LblPmTemp[g].setCaption(model.PmTempCoef);
    LblAlpha[g].setCaption(model.Alpha);
    LblBeta[g].setCaption(model.Beta);
    LblRs[g].setCaption(model.Rs);
    LblK[g].setCaption(model.K);
}

// Fills a row's ratings from the catalogue entry at the chosen maker and model positions. The same
// handler serves the user's choices, pasting and loading a stored layout.
void FrmArraySet::CmbModSel_Click(int row)
{
    platform::guarded(program_.dialogs(), QStringLiteral("CmbModSel_Click"), [&] {
        const int g = row / RowsPerBlock;
        const int maker = CmbMaker[g].ListIndex();
        const int model = CmbModSel[row].ListIndex();
        // Emptying a row also sets the position to -1, and the catalogue must not be asked for
        // that entry.
        if (maker < 0 || model < 0)
            return;
        const ModuleModel& chosen = program_.catalogue.ModuleCatalog.model(maker, model);
        // A new choice may not contain the character that separates the fields of a customer file
        // row. Names already stored pass while ArraySetDisplay() has showingStored set.
        if (!showingStored && chosen.Name.contains(customers::formats::RowSeparator))
            return refuseModel(row, chosen.Name);
        LblPm[row].setCaption(chosen.Pm);
        LblVoc[row].setCaption(chosen.Voc);
        LblIsc[row].setCaption(chosen.Isc);
        // The coefficients belong to the whole group and follow its first row only. CurArray takes
        // them at once, without waiting for Save; declining the edits reloads the stored layout
        // and with it the stored model's coefficients.
        if (row == firstRowOf(g)) {
            setCoefficientLabels(g, chosen);
            setGroupCoefficients(program_.customers.CurArray, g, chosen);
        }
        // Setting the rating captions changes no count box, so the totals need an explicit update.
        recomputeTotals();
    });
}

// Emptied, so no customer file row holds the name.
void FrmArraySet::refuseModel(int row, const QString& name)
{
    // Leaves the list at -1, which is how chooseByName() can tell that the choice did not hold.
    emptyRow(row);
    platform::dialogs::inform(program_.dialogs(), program_.langText(texts::ModelWithCommaRefused) + u'\n' + name,
                              services::ProgramTitle, platform::dialogs::Icon::Warning);
}

// The series count goes last, so that its change recomputes the totals with the row's Pm already
// blank.
void FrmArraySet::blankRowValues(int row)
{
    TxtCntH[row].setText(QString());
    LblVoc[row].setCaption(QString());
    LblIsc[row].setCaption(QString());
    LblPm[row].setCaption(QString());
    TxtCnt[row].setText(QString());
}

void FrmArraySet::emptyRow(int row)
{
    CmbModSel[row].setListIndex(-1);
    blankRowValues(row);
}

// The models of the previous maker no longer apply, so every row of the group gets the new maker's
// list and loses its ratings and counts.
void FrmArraySet::CmbMaker_Click(int g)
{
    platform::guarded(program_.dialogs(), QStringLiteral("CmbMaker_Click"), [&] {
        const int maker = CmbMaker[g].ListIndex();
        // Nothing is cleared when the choice is dropped; code that drops a maker has to empty the
        // rows itself, as CmbMaker_KeyDown() does.
        if (maker < 0)
            return;
        const QStringList models = program_.catalogue.ModuleCatalog.modelNames(maker);
        for (int i = firstRowOf(g); i < firstRowOf(g + 1); ++i) {
            CmbModSel[i].Clear();
            for (const QString& model : models)
                CmbModSel[i].AddItem(model);
            blankRowValues(i);
        }
    });
}

void FrmArraySet::CmbPowConMaker_Click(int g)
{
    platform::guarded(program_.dialogs(), QStringLiteral("CmbPowConMaker_Click"), [&] {
        const int maker = CmbPowConMaker[g].ListIndex();
        if (maker < 0)
            return;
        // The old models go first, otherwise the new maker's would be added after them.
        CmbPowConSerial[g].Clear();
        for (const QString& model : program_.catalogue.PowConCatalog.modelNames(maker))
            CmbPowConSerial[g].AddItem(model);
    });
}

// Delete empties the row but keeps its model list, so another model of the same maker can be
// chosen straight away.
void FrmArraySet::CmbModSel_KeyDown(int row, int keyCode)
{
    if (keyCode != key::Delete)
        return;
    platform::guarded(program_.dialogs(), QStringLiteral("CmbModSel_KeyUp"), [&] {
        emptyRow(row);
    });
}

void FrmArraySet::CmbMaker_KeyDown(int g, int keyCode)
{
    if (keyCode != key::Delete)
        return;
    platform::guarded(program_.dialogs(), QStringLiteral("CmbMaker_KeyUp"), [&] {
        // The rows are emptied here because the maker's click handler does nothing for an empty
        // choice.
        for (int i = firstRowOf(g); i < firstRowOf(g + 1); ++i) {
            CmbModSel[i].setListIndex(-1);
            CmbModSel[i].Clear();
            blankRowValues(i);
        }
        CmbMaker[g].setListIndex(-1);
        setCoefficientLabels(g, {});
    });
}

// Without a maker the model list has nothing to offer, so both the choice and the entries go.
void FrmArraySet::CmbPowConMaker_KeyDown(int g, int keyCode)
{
    if (keyCode != key::Delete)
        return;
    platform::guarded(program_.dialogs(), QStringLiteral("CmbPowConMaker_KeyUp"), [&] {
        CmbPowConMaker[g].setListIndex(-1);
        CmbPowConSerial[g].setListIndex(-1);
        CmbPowConSerial[g].Clear();
    });
}

// Deleting the group number takes the power conditioner with it: maker, model and the model list.
void FrmArraySet::CmbNoSel_KeyDown(int g, int keyCode)
{
    if (keyCode != key::Delete)
        return;
    platform::guarded(program_.dialogs(), QStringLiteral("CmbNoSel_KeyUp"), [&] {
        CmbNoSel[g].setListIndex(-1);
        CmbPowConMaker[g].setListIndex(-1);
        CmbPowConSerial[g].setListIndex(-1);
        CmbPowConSerial[g].Clear();
    });
}

} // namespace catalogue
