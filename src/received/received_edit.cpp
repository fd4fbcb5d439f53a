// The in-place editor of the received-data list: the identity of one received measurement
// corrected in its cell, its file rewritten in the received-data folder with a copy in a backup
// folder of the moment.
#include "received/received_page.h"

#include "history/identity_commit.h"
#include "history/meas_file_rewrite.h"
#include "platform/error_box.h"
#include "platform/ui/keys.h"
#include "program.h"

namespace received {

namespace key = platform::ui::key;

void ReceivedPage::MfgForwardList_DblClick()
{
    platform::guarded(program_.dialogs(), QStringLiteral("MfgForwardList_DblClick"), [&] {
        const ReceivedSet& set = program_.received;
        if (MfgForwardList.Rows() <= 1 || set.ForwardCur < 0)
            return;
        // The row under the editor: a press with Ctrl leaves ForwardCur on an earlier row.
        const int record = MfgForwardList.Row() - 1;
        // A record read from no file would be written empty over what the file holds.
        if (record < 0 || record >= set.ForwardCount || set.readFailed[std::size_t(record)])
            return;
        const int column = editor_->columnAt(set.ForwardMouseX);
        if (column < 0)
            return;
        editRecord_ = record;
        editPath_ = set.ForwardFile[record];
        editor_->open(column, history::identityText(set.ForwardData[std::size_t(record)], column));
    });
}

void ReceivedPage::TxtPoinrIn_KeyPress(int index, int& keyAscii)
{
    if (index != 1)
        return;
    platform::guarded(program_.dialogs(), QStringLiteral("TxtPoinrIn_KeyPress"), [&] {
        if (keyAscii == key::Return) {
            keyAscii = 0;
            const QString typed = editor_->text();
            editor_->close();
            commitEdit(typed);
            MfgForwardList.SetFocus();
        } else if (keyAscii == key::Escape) {
            editor_->close();
            MfgForwardList.SetFocus();
        }
    });
}

void ReceivedPage::TxtPoinrIn_LostFocus(int index)
{
    int keyAscii = key::Escape;
    TxtPoinrIn_KeyPress(index, keyAscii);
}

void ReceivedPage::commitEdit(const QString& typed)
{
    ReceivedSet& set = program_.received;
    const int record = editRecord_;
    // The list was loaded again under the editor: the row holds another record, or none.
    if (record < 0 || record >= set.ForwardCount || set.ForwardFile[record] != editPath_)
        return;
    instrument::MeasRecord& stored = set.ForwardData[std::size_t(record)];
    const int column = editor_->column();
    const history::IdentityEditTarget target{column,
                                             typed,
                                             MfgForwardList.TextMatrix(record + 1, column),
                                             &stored,
                                             editPath_,
                                             {instrument::MeasVariant::Received},
                                             history::commitBackupFolder(program_.shell.SaveFolder, program_.runtime.now())};
    const std::optional<history::CommittedEdit> committed = history::commitIdentityEdit(program_, target);
    if (!committed)
        return;
    stored = committed->written;
    set.ForwardFile[record] = committed->path;
    MfgForwardList.setTextMatrix(record + 1, column, history::identityText(stored, column));
}

} // namespace received
