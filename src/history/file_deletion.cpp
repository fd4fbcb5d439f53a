/*
 * Deletes files one after another and then tells the user how it went. The outcome travels in a
 * Deletion, so the deleting itself shows no message.
 */
#include "history/file_deletion.h"

#include "platform/dialogs/dialogs.h"
#include "platform/error_box.h"
#include "platform/files/entry_steps.h"
#include "services/core/program_identity.h"
#include "services/program_basics.h"
#include "text/core/text_numbers.h"

#include <QFileInfo>

namespace history {

Deletion deleteFiles(const QStringList& paths)
{
    Deletion deletion;
    for (const QString& path : paths) {
        // A file that has gone already is no failure: its name is noted and the run goes on.
        if (!QFileInfo::exists(path)) {
            deletion.passedOver << QFileInfo(path).fileName();
            continue;
        }
        const platform::files::FileResult removed = platform::files::removeFile(path);
        if (!removed) {
            // If the second of three files fails, `deleted` is 1 and the third is not tried.
            deletion.failedFault = removed.number();
            deletion.failed = path;
            break;
        }
        ++deletion.deleted;
    }
    return deletion;
}

void reportDeletion(services::ProgramBasics& program, const Deletion& deletion, const QString& procedure)
{
    // An empty `failed` means no failure. The box below still follows a failure, for files handled
    // before it.
    if (!deletion.failed.isEmpty())
        platform::showErrorBox(program.dialogs(), procedure, platform::fileError(deletion.failedFault, deletion.failed));
    QStringList lines;
    if (deletion.deleted > 0)
        lines << program.langText(texts::DataDeleted);
    if (!deletion.passedOver.isEmpty())
        lines << program.langText(texts::PassedOver) << deletion.passedOver;
    if (!lines.isEmpty())
        platform::dialogs::inform(program.dialogs(), lines.join(u'\n'), services::ProgramTitle,
                                  platform::dialogs::Icon::Information);
}

} // namespace history
