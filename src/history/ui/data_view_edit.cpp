// Editing a measurement's identity in its cell.
#include "history/ui/data_view_page.h"

#include "history/core/shared_selection.h"
#include "history/identity_commit.h"
#include "platform/error_box.h"
#include "program.h"

namespace history {

void DataViewPage::MfgMeasList_DblClick()
{
    platform::guarded(program_.dialogs(), QStringLiteral("MfgMeasList_DblClick"), [&] {
        const MeasSet& set = program_.history;
        if (MfgMeasList.Rows() <= 1 || set.MeasCur < 0)
            return;
        // Row(), not MeasCur: the row under the editor. Not the
        // combined row (no file) nor an empty record, which a
        // commit would write over the file.
        const int element = MfgMeasList.Row() - 1;
        if (element < 1 || element > set.MeasCount || set.measurements[std::size_t(element - 1)].record.isEmpty())
            return;
        editor_->openAt(set.MeasMouseX, element, set.HistoryFileList[element - 1],
                        set.measurements[std::size_t(element - 1)].record);
    });
}

void DataViewPage::TxtPoinrIn_KeyPress(int index, int& keyAscii)
{
    if (index != 0)
        return;
    platform::guarded(program_.dialogs(), QStringLiteral("TxtPoinrIn_KeyPress"), [&] {
        editor_->keyPress(keyAscii, [this](const QString& typed) { commitEdit(typed); });
    });
}

void DataViewPage::TxtPoinrIn_LostFocus(int index)
{
    // The control the user went to keeps the focus.
    if (index == 0)
        editor_->close();
}

void DataViewPage::commitEdit(const QString& typed)
{
    MeasSet& set = program_.history;
    const int element = editor_->record();
    // The list was reloaded under the editor.
    if (MfgMeasList.Rows() < 2 || element < 1 || element > set.MeasCount
        || set.HistoryFileList[element - 1] != editor_->path())
        return;
    Measurement& measurement = set.measurements[std::size_t(element - 1)];
    const int column = editor_->column();
    IdentityEditTarget target{column,
                              typed,
                              MfgMeasList.TextMatrix(element + 1, column),
                              MfgMeasList.TextMatrix(0, column),
                              &measurement.record,
                              editor_->path(),
                              {instrument::MeasVariant::History},
                              {}};
    target.options.withCellTemp2 = true;
    target.fromFile = true;
    if (set.HistoryFilesLeftOut == 0)
        target.folderFiles = &set.HistoryFileList;
    const IdentityCommit result = commitIdentityEdit(program_, target);
    if (result.typedRefused)
        editor_->reopen(typed);
    if (!result.committed)
        return;
    const CommittedEdit& committed = *result.committed;
    // The file keeps raw values; all variants get the identity.
    if (committed.edit.outcome == EditOutcome::NewValue)
        for (FieldTexts* fields : {&measurement.record.fields, &measurement.normalised.fields, &measurement.standard.fields})
            (*fields)[std::size_t(identityField(column))] = committed.edit.value;
    // Among the loaded files the memory's tick went by name.
    if (target.folderFiles)
        renameStoredTick(set, editor_->path(), committed.path);
    set.HistoryFileList[element - 1] = committed.path;
    MfgMeasList.setTextMatrix(element + 1, column, identityText(measurement.record, column));
    SSTab3_Click(SSTab3.Tab());
}

} // namespace history
