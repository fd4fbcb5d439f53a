/*
 * Carries an identity typed into a list cell through to the measurement file. prepareIdentityEdit
 * checks the text against a copy of the record and works out the new path; writeIdentityEdit then
 * rewrites the file, and tellRewrite turns the result into messages. commitIdentityEdit runs both
 * steps. The caller's own record is left as it was, so the list has to take over the returned one.
 */
#include "history/identity_commit.h"

#include "history/core/meas_file_rewrite.h"
#include "instrument/core/meas_file_name.h"
#include "platform/dialogs/dialogs.h"
#include "platform/error_box.h"
#include "platform/files/cp932.h"
#include "platform/files/listing.h"
#include "services/messages.h"
#include "services/program_basics.h"
#include "text/core/text_numbers.h"

#include <QDir>
#include <QFileInfo>

namespace history {

void showCommitFileError(services::ProgramBasics& program, int number, const QString& path)
{
    platform::showErrorBox(program.dialogs(), QStringLiteral("TxtPoinrIn_KeyPress"), platform::fileError(number, path));
}

IdentityCommit prepareIdentityEdit(services::ProgramBasics& program, const IdentityEditTarget& target)
{
    using platform::dialogs::Icon;
    CommittedEdit committed;
    // Without `fromFile`, `record` must not be null. It is copied, so a refusal further down
    // leaves the list's record unchanged.
    if (!target.fromFile) {
        committed.written = *target.record;
    } else {
        instrument::MeasFileContent stored =
            instrument::readMeasFile(target.path, target.options.variant, instrument::HistoryReading::AsStored);
        if (stored.error != instrument::MeasReadError::None || stored.record.isEmpty()) {
            // A file that is there but gives an error or an empty record counts as an access
            // fault; one that has gone counts as not found.
            showCommitFileError(program,
                                QFileInfo::exists(target.path) ? platform::error::PathFileAccess : platform::error::FileNotFound,
                                target.path);
            return {};
        }
        committed.written = std::move(stored.record);
    }
    committed.edit = applyIdentityEdit(target.column, target.typed, committed.written, target.cellText);
    if (committed.edit.outcome == EditOutcome::Refused) {
        // Refusal 0 drops the edit without a message and without reopening the editor.
        if (committed.edit.refusal == 0)
            return {};
        services::showTextAbout(program, committed.edit.refusal, Icon::Warning, target.caption);
        // The one refusal here that asks for the editor again; the later ones return with
        // `typedRefused` false, and the edit is dropped.
        return {std::nullopt, true};
    }
    // Code-set text skips the box: "?" in the file.
    if (!platform::files::fitsCp932(committed.edit.value)) {
        services::showText(program, texts::NotStorable, Icon::Warning, u'\n' + target.caption);
        return {};
    }
    if (committed.edit.longName)
        services::showText(program, texts::LongName, Icon::Information);
    // An Unchanged outcome skips this assignment but still goes through the name check and comes
    // back as a committed edit.
    if (committed.edit.outcome == EditOutcome::NewValue)
        committed.written[identityField(target.column)] = committed.edit.value;
    // Names are not in file names: no rename.
    const bool renames = identityField(target.column) != instrument::MeasRecord::Position;
    const QFileInfo loaded(target.path);
    // The name is built from the record, so the new value has to be in it by now. A Position edit
    // keeps the loaded name.
    const QString name = renames ? instrument::RowFileName(committed.written) : loaded.fileName();
    // Off-pattern names are skipped by the lists.
    if (!platform::files::matchesPattern(name, QString::fromLatin1(instrument::MeasFilePattern))) {
        services::showText(program, texts::NameUnlisted, Icon::Warning, u'\n' + name);
        return {};
    }
    // An unchanged name keeps the path exactly as loaded; a new one stays in the same folder.
    committed.path = name == loaded.fileName() ? target.path : loaded.dir().filePath(name);
    return {std::move(committed), false};
}

bool writeIdentityEdit(services::ProgramBasics& program, const IdentityEditTarget& target, CommittedEdit& committed)
{
    // The old path and the new one both go to the rewrite; they are equal when the name did not
    // change.
    return tellRewrite(program, committed,
                       rewriteMeasFile(target.path, committed.path, committed.written, target.options,
                                       program.lang.LangText, target.backupFolder, target.folderFiles));
}

bool tellRewrite(services::ProgramBasics& program, const CommittedEdit& committed, const Rewrite& rewrite)
{
    using platform::dialogs::Icon;
    // Just Done goes on to the backup notice; a clash or a failed write or delete returns false
    // first.
    switch (rewrite.result) {
    case RewriteResult::Done:
        break;
    case RewriteResult::Collision:
        services::showText(program, texts::NameTaken, Icon::Warning, u'\n' + QFileInfo(committed.path).fileName());
        return false;
    case RewriteResult::WriteFailed:
    case RewriteResult::DeleteFailed:
        showCommitFileError(program, rewrite.fault, rewrite.failedPath);
        return false;
    }
    if (!rewrite.backupFailed.isEmpty())
        services::showText(program, texts::CommitBackupFailed, Icon::Warning, u'\n' + rewrite.backupFailed);
    return true;
}

IdentityCommit commitIdentityEdit(services::ProgramBasics& program, const IdentityEditTarget& target)
{
    IdentityCommit result = prepareIdentityEdit(program, target);
    // A failed write gives an empty result with `typedRefused` false, so the editor stays closed.
    // A refusal from the preparation passes through as it is.
    if (result.committed && !writeIdentityEdit(program, target, *result.committed))
        return {};
    return result;
}

} // namespace history
