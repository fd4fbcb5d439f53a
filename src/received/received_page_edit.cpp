// The in-place editor of the received-data list: the identity of one received measurement
// corrected in its cell, its file rewritten in the received-data folder with a copy in a backup
// folder of the moment. A name goes to the folder's point names and leaves the file as it is.
#include "received/received_page.h"

#include "history/core/meas_file_rewrite.h"
#include "history/identity_commit.h"
#include "platform/error_box.h"
#include "platform/files/file_fault.h"
#include "platform/files/text_file.h"
#include "platform/files/whole_read.h"
#include "program.h"
#include "received/core/point_names.h"
#include "received/point_names_notice.h"

#include <QFileInfo>

namespace received {

namespace {

const QString EditProcedure = QStringLiteral("TxtPoinrIn_KeyPress");

using R = instrument::MeasRecord;

// Gives the old file the layout the rewrite writes, under its own identity: at every step of
// the rename its two files then differ in identity only, which the load tells as one
// measurement. False, told, when it could not be written.
bool relayoutFirst(services::ProgramBasics& program, const history::IdentityEditTarget& target)
{
    const QFileInfo old(target.path);
    if (!old.isFile() || old.isSymLink()) // the rename writes the new file whole; a link is never written through
        return true;
    R asBefore = *target.record;
    const QByteArray bytes = instrument::measFileBytes(asBefore, target.options, program.lang.LangText);
    if (platform::files::readWhole(target.path) == bytes || platform::files::writeBytesAtomically(target.path, bytes))
        return true;
    history::showCommitFileError(program, platform::files::lastFaultNumber(), target.path);
    return false;
}

// Stores a prepared edit; false when nothing was stored (the user was told). A name leaves the
// file byte for byte as the transfer wrote it, unless the file holds the name line of an earlier
// build: that file is rewritten in the transfer's layout, as any rewrite writes it. The name goes
// to the point names first, for the old and the new file name, so whichever file a kill or a
// failure leaves is listed with it; the old name's entry goes once its file is gone.
bool storeEdit(services::ProgramBasics& program, const history::IdentityEditTarget& target,
               history::CommittedEdit& committed)
{
    const QFileInfo loaded(target.path);
    const QString folder = loaded.absolutePath();
    // A folder or file gone since the list was loaded is not made again.
    if (!QFileInfo(folder).isDir()) {
        history::showCommitFileError(program, platform::error::PathNotFound, folder);
        return false;
    }
    const bool nameOnly = history::identityField(target.column) == R::Position
        && !instrument::readMeasFile(target.path, instrument::MeasVariant::Received).nameLine;
    if (nameOnly && !loaded.isFile()) {
        history::showCommitFileError(program, platform::error::FileNotFound, target.path);
        return false;
    }
    const bool renames = committed.path != target.path;
    // Refused there, and told, before the other file's name could change.
    if (renames && history::somethingAt(committed.path))
        return history::writeIdentityEdit(program, target, committed);

    setDamagedNamesAside(program, folder, EditProcedure);
    const PointNames before = readPointNames(folder);
    const QString newFile = QFileInfo(committed.path).fileName();
    const QStringList named = renames ? QStringList{loaded.fileName(), newFile} : QStringList{newFile};
    if (!storePointName(folder, named, committed.written[R::Position])) {
        history::showCommitFileError(program, platform::files::lastFaultNumber(), pointNamesPath(folder));
        return false;
    }
    if (nameOnly)
        return true;
    if ((renames && !relayoutFirst(program, target)) || !history::writeIdentityEdit(program, target, committed)) {
        // The file stands under its name: that name's entry goes back. The old name's keeps the
        // name the row shows, which a file given the new layout no longer holds itself.
        const auto entry = before.find(newFile);
        (void)storePointName(folder, {newFile}, entry == before.end() ? QString() : entry->second);
        return false;
    }
    // One left behind names a file that is gone: no load applies it, and the next write drops it.
    if (renames)
        (void)dropVanishedPointNames(folder);
    return true;
}

} // namespace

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
    history::IdentityCommit result = history::prepareIdentityEdit(program_, target);
    if (result.typedRefused)
        editor_->reopen(typed);
    if (!result.committed || !storeEdit(program_, target, *result.committed))
        return;
    const history::CommittedEdit& committed = *result.committed;
    stored = committed.written;
    set.ForwardFile[record] = committed.path;
    MfgForwardList.setTextMatrix(record + 1, column, history::identityText(stored, column));
}

} // namespace received
