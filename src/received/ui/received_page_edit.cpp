// Editing a received row's identity in its cell. The
// new file is also copied to a dated backup folder; a
// name goes to the point names, not the file.
#include "received/ui/received_page.h"

#include "history/core/meas_file_rewrite.h"
#include "history/identity_commit.h"
#include "platform/error_box.h"
#include "program.h"
#include "received/core/edit_steps.h"
#include "received/point_names_notice.h"
#include "services/messages.h"
#include "text/core/text_numbers.h"

#include <QFileInfo>

namespace received {

namespace {

const QString EditProcedure = QStringLiteral("TxtPoinrIn_KeyPress");

void tellFileGone(services::ProgramBasics& program, const QFileInfo& loaded)
{
    services::showText(program, texts::EditedFileGone, platform::dialogs::Icon::Warning, u'\n' + loaded.fileName());
}

// False when nothing was stored; the user was told.
bool storeEdit(services::ProgramBasics& program, const history::IdentityEditTarget& target,
               history::CommittedEdit& committed, const std::function<void()>& namesRead)
{
    const QFileInfo loaded(target.path);
    const QString folder = loaded.absolutePath();
    // Gone since loading: not made again.
    if (!QFileInfo(folder).isDir()) {
        history::showCommitFileError(program, platform::error::PathNotFound, folder);
        return false;
    }
    // Moved or deleted by another program: no name kept for it,
    // no file written back in its place.
    if (!history::somethingAt(target.path)) {
        tellFileGone(program, loaded);
        return false;
    }
    EditSteps steps(target.path, *target.record, committed.path, committed.written,
                    history::identityField(target.column), target.options, program.lang.LangText, target.backupFolder,
                    namesRead);
    if (steps.namesOnly() && !loaded.isFile()) {
        history::showCommitFileError(program, platform::error::FileNotFound, target.path);
        return false;
    }
    // Refused and told there, before the other file's name changes.
    if (committed.path != target.path && history::somethingAt(committed.path))
        return history::writeIdentityEdit(program, target, committed);

    setDamagedNamesAside(program, folder, EditProcedure);
    history::Rewrite rewrite = history::runRewriteSteps(steps);
    rewrite.backupFailed = steps.backupFailed();
    if (!history::tellRewrite(program, committed, rewrite))
        return false;
    // Moved meanwhile: what was typed may be in no file.
    if (steps.nameKeptWithFile())
        return true;
    tellFileGone(program, loaded);
    return false;
}

} // namespace

void ReceivedPage::MfgForwardList_DblClick()
{
    platform::guarded(program_.dialogs(), QStringLiteral("MfgForwardList_DblClick"), [&] {
        const ReceivedSet& set = program_.received;
        if (MfgForwardList.Rows() <= 1 || set.ForwardCur < 0)
            return;
        // Not ForwardCur: a Ctrl press leaves it behind.
        // An empty record would be written over the file.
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
    // The list was reloaded under the editor.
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
    history::IdentityCommit result = history::prepareIdentityEdit(program_, target);
    if (result.typedRefused)
        editor_->reopen(typed);
    if (!result.committed || !storeEdit(program_, target, *result.committed, namesRead))
        return;
    const history::CommittedEdit& committed = *result.committed;
    stored = committed.written;
    set.ForwardFile[record] = committed.path;
    MfgForwardList.setTextMatrix(record + 1, column, history::identityText(stored, column));
}

} // namespace received
