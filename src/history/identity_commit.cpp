#include "history/identity_commit.h"

#include "history/meas_file_rewrite.h"
#include "instrument/meas_file_name.h"
#include "platform/dialogs/dialogs.h"
#include "platform/error_box.h"
#include "program.h"
#include "shell/messages.h"

#include <QFileInfo>

namespace history {

namespace texts {
constexpr int LongName = 778;
constexpr int NameTaken = 779;
constexpr int BackupFailed = 793;
} // namespace texts

namespace {

const QString ProcedureName = QStringLiteral("TxtPoinrIn_KeyPress");

void showFileError(Program& program, int number, const QString& path)
{
    platform::showErrorBox(program.dialogs(), ProcedureName,
                           platform::RuntimeError(number, platform::errorDescription(number) + QStringLiteral(": ") + path));
}

} // namespace

std::optional<CommittedEdit> commitIdentityEdit(Program& program, const IdentityEditTarget& target)
{
    using platform::dialogs::Icon;
    const instrument::MeasRecord& record = *target.record;
    CommittedEdit committed{applyIdentityEdit(target.column, target.typed, record, target.cellText), record, {}};
    if (committed.edit.outcome == EditOutcome::Refused)
        return std::nullopt;
    if (committed.edit.longName)
        shell::showText(program, texts::LongName, Icon::Information);
    if (committed.edit.outcome == EditOutcome::NewValue)
        committed.written[identityField(target.column)] = committed.edit.value;
    // A name is no part of the file name: editing it never renames.
    const bool renames = identityField(target.column) != instrument::MeasRecord::Position;
    committed.path = renames ? QFileInfo(target.path).dir().filePath(instrument::measFileName(committed.written))
                             : target.path;

    const Rewrite rewrite = rewriteMeasFile(target.path, committed.path, committed.written, target.options,
                                            program.lang.LangText, target.backupFolder);
    switch (rewrite.result) {
    case RewriteResult::Done:
        break;
    case RewriteResult::Collision:
        shell::showText(program, texts::NameTaken, Icon::Warning, u'\n' + QFileInfo(committed.path).fileName());
        return std::nullopt;
    case RewriteResult::WriteFailed:
        showFileError(program, rewrite.folderMissing ? platform::error::PathNotFound : platform::error::PathFileAccess,
                      rewrite.failedPath);
        return std::nullopt;
    case RewriteResult::DeleteFailed:
        showFileError(program, platform::error::PathFileAccess, rewrite.failedPath);
        return std::nullopt;
    }
    if (!rewrite.backupFailed.isEmpty())
        shell::showText(program, texts::BackupFailed, Icon::Warning, u'\n' + rewrite.backupFailed);
    return committed;
}

} // namespace history
