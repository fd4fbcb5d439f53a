/*
 * Checks a folder chosen for import and copies it into the catalogue folder of the required name
 * under the data root. importSourceRefusal gives the text number of a refusal, or nothing;
 * importCatalogueFolder does not repeat that check, so it has to come first. The import asks its
 * questions before it copies, and turns a RuntimeError into an error box and Failed.
 */
#include "shell/catalogue_import.h"

#include "platform/error_box.h"
#include "platform/files/copy_additions.h"
#include "platform/files/folder_tree.h"
#include "platform/files/path_map.h"
#include "platform/sys/event_pump.h"
#include "program.h"
#include "services/core/program_identity.h"
#include "services/data_root.h"
#include "text/core/text_numbers.h"

#include <QDir>
#include <QFileInfo>

namespace shell {

using platform::dialogs::Answer;
using platform::dialogs::Buttons;
using platform::dialogs::Icon;

std::optional<int> importSourceRefusal(const QString& saveFolder, const QString& chosen, const QString& requiredName,
                                       int wrongNameText)
{
    // Cleaning drops a final separator, so the last section is the folder's name and not empty.
    const QString folder = QDir::cleanPath(chosen);
    // Only the chosen name is put in upper case, so `requiredName` must already be in upper case
    // to match.
    if (folder.section('/', -1).toUpper() != requiredName)
        return wrongNameText;
    const QString own = QFileInfo(platform::files::joinPath({saveFolder, requiredName})).canonicalFilePath();
    // The canonical path is empty for a folder that does not exist; without the first test, two
    // missing folders would count as the same. Links are resolved, so a link to the own folder is
    // refused too.
    if (!own.isEmpty() && QFileInfo(folder).canonicalFilePath() == own)
        return texts::OwnCatalogueFolder;
    return std::nullopt;
}

ImportOutcome importCatalogueFolder(Program& program, const QString& chosen, const QString& requiredName)
{
    const QString destination = platform::files::joinPath({program.shell.SaveFolder, requiredName});
    auto ask = [&](int text, Buttons buttons) {
        return platform::dialogs::ask(program.dialogs(), program.langText(text), services::ProgramTitle, buttons,
                                      Icon::Question, 1);
    };
    // Stays at Refuse when no file would be met, since the user was then not asked about
    // replacing.
    auto existing = platform::files::ExistingFiles::Refuse;
    try {
        services::requireDataRoot(program.shell.SaveFolder);
        if (QFileInfo(destination).isDir()) {
            if (ask(texts::MergeQuestion, Buttons::YesNo) != Answer::Yes)
                return ImportOutcome::Cancelled;
            if (platform::files::copyWouldMeetFiles(chosen, destination)) {
                const Answer replace = ask(texts::ReplaceQuestion, Buttons::YesNoCancel);
                if (replace == Answer::Cancel)
                    return ImportOutcome::Cancelled;
                // No does not cancel the import: the copy still runs, with Keep.
                existing = replace == Answer::Yes ? platform::files::ExistingFiles::Replace
                                                  : platform::files::ExistingFiles::Keep;
            }
        }
        // Must be made before the copy starts, while the destination is still as the user left it.
        const platform::files::CopyAdditions additions(chosen, destination);
        try {
            platform::files::copyFolderTree(chosen, destination, existing, [] { platform::sys::pumpEvents(); });
        } catch (const platform::RuntimeError&) {
            // Half a maker folder would list, missing models.
            additions.takeBack();
            // Passed on to the outer handler, which shows the error once the additions are taken
            // back.
            throw;
        }
        return ImportOutcome::Imported;
    } catch (const platform::RuntimeError& error) {
        platform::showErrorBox(program.dialogs(), QStringLiteral("MnuInport_Click"), error);
        return ImportOutcome::Failed;
    }
}

} // namespace shell
