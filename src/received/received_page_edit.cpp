// The in-place editor of the received-data list: the identity of one received measurement
// corrected in its cell, its file rewritten in the received-data folder with a copy in a backup
// folder of the moment.
#include "received/received_page.h"

#include "history/identity_commit.h"
#include "history/meas_file_rewrite.h"
#include "platform/error_box.h"
#include "program.h"

namespace received {

void ReceivedPage::MfgForwardList_DblClick()
{
    platform::guarded(program_.dialogs(), QStringLiteral("MfgForwardList_DblClick"), [&] {
        const ReceivedSet& set = program_.received;
        if (MfgForwardList.Rows() <= 1 || set.ForwardCur < 0)
            return;
        // The row under the editor: a press with Ctrl leaves ForwardCur on an earlier row. An
        // empty record (a file unread or of no measurement) would be written over the file.
        const int record = MfgForwardList.Row() - 1;
        if (record < 0 || record >= set.ForwardCount || set.ForwardData[std::size_t(record)].isEmpty())
            return;
        editor_->openAt(set.ForwardMouseX, record, set.ForwardFile[record], set.ForwardData[std::size_t(record)]);
    });
}

void ReceivedPage::TxtPoinrIn_KeyPress(int index, int& keyAscii)
{
    if (index != 1)
        return;
    platform::guarded(program_.dialogs(), QStringLiteral("TxtPoinrIn_KeyPress"), [&] {
        editor_->keyPress(keyAscii, [this](const QString& typed) { commitEdit(typed); });
    });
}

void ReceivedPage::TxtPoinrIn_LostFocus(int index)
{
    // The control the user went to keeps the focus.
    if (index == 1)
        editor_->close();
}

void ReceivedPage::commitEdit(const QString& typed)
{
    ReceivedSet& set = program_.received;
    const int record = editor_->record();
    // The list was loaded again under the editor: the row holds another record, or none.
    if (record < 0 || record >= set.ForwardCount || set.ForwardFile[record] != editor_->path())
        return;
    instrument::MeasRecord& stored = set.ForwardData[std::size_t(record)];
    const int column = editor_->column();
    const history::IdentityEditTarget target{column,
                                             typed,
                                             MfgForwardList.TextMatrix(record + 1, column),
                                             MfgForwardList.TextMatrix(0, column),
                                             &stored,
                                             editor_->path(),
                                             {instrument::MeasVariant::Received},
                                             history::commitBackupFolder(program_.shell.SaveFolder, program_.runtime.now())};
    const history::IdentityCommit result = history::commitIdentityEdit(program_, target);
    if (result.typedRefused)
        editor_->reopen(typed);
    if (!result.committed)
        return;
    const history::CommittedEdit& committed = *result.committed;
    stored = committed.written;
    set.ForwardFile[record] = committed.path;
    MfgForwardList.setTextMatrix(record + 1, column, history::identityText(stored, column));
}

} // namespace received
