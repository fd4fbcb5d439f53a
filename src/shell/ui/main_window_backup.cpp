// The main window's backup and import commands.
#include "catalogue/ui/catalogue_page.h"
#include "platform/error_box.h"
#include "platform/files/path_map.h"
#include "platform/sys/event_pump.h"
#include "program.h"
#include "services/core/program_identity.h"
#include "services/data_root.h"
#include "services/messages.h"
#include "services/ui/progress_window.h"
#include "shell/catalogue_import.h"
#include "shell/full_backup.h"
#include "shell/page_services.h"
#include "shell/ui/main_window.h"
#include "text/core/text_numbers.h"

#include <QDir>

namespace shell {

using platform::dialogs::Icon;

// Copies the data folders into a folder under the chosen one, named from the current date and
// time. The destination is checked before the progress window appears, so a refusal shows only its
// message.
void FrmMain::MnuBackup_Click()
{
    const auto chosen = program_.dialogs().browseFolder(program_.langText(texts::BackupTitle), QString());
    // No value and an empty path both count as a cancelled choice.
    if (!chosen || chosen->isEmpty())
        return;
    if (const std::optional<int> refusal = backupDestinationRefusal(program_.shell.SaveFolder, *chosen))
        return services::showText(program_, *refusal, Icon::Warning);
    const QString target = platform::files::joinPath({*chosen, FullBackupFolderName(QDateTime::currentDateTime())});

    // A progress window that is still loaded is dropped first, so this run starts with a fresh
    // one.
    program_.windows.FrmLoading.unload();
    services::FrmLoading& progress = program_.windows.FrmLoading.get();
    progress.Show(this);
    // The bar runs from 0 to 4, so step 2 of the copy fills half of it.
    progress.pBar.setMax(4);
    progress.pBar.setMin(0);
    progress.pBar.setValue(0);
    std::optional<BackupResult> made;
    try {
        made = copyDataFolders(
            program_, target,
            [&](int step) {
                progress.pBar.setValue(float(step));
                progress.Refresh();
                Refresh();
            },
            [] { platform::sys::pumpEvents(); });
    } catch (const platform::RuntimeError& error) {
        // Closed before the error box, so the progress window does not stay on screen with it.
        program_.windows.FrmLoading.unload();
        return platform::showErrorBox(program_.dialogs(), QStringLiteral("MnuBackup_Click"), error);
    }
    program_.windows.FrmLoading.unload();
    // made holds a value here: the try block assigned it, and the catch block returns.
    const BackupResult& result = *made;
    if (result.complete())
        services::showText(program_, texts::BackupDone, Icon::Information, u'\n' + QDir::toNativeSeparators(result.folder));
    else
        platform::dialogs::inform(program_.dialogs(), backupFailedMessage(program_, result),
                                  services::ProgramTitle, Icon::Warning);
}

// Imports a folder into one catalogue sheet: sheet 0 takes modules, any other takes the PowCon
// data. The sheet is read once, so the folder check, the import and the reload agree on it.
void FrmMain::MnuInport_Click()
{
    const int sheet = pages::catalogueSheet(program_);
    // Pending edits are offered for storing first, because the reload at the end rereads the
    // sheet.
    if (cataloguePage().offerToStore(sheet) == catalogue::CataloguePage::SaveAnswer::StoreFailed)
        return;
    const bool modules = sheet == 0;
    const QString required = modules ? services::ModuleDataFolder : services::PowConDataFolder;
    const auto chosen = program_.dialogs().browseFolder(
        program_.langText(modules ? texts::ImportModulesTitle : texts::ImportPowConTitle), program_.shell.SaveFolder);
    if (!chosen || chosen->isEmpty())
        return;
    const int wrongName = modules ? texts::NotModuleFolder : texts::NotPowConFolder;
    if (const std::optional<int> refusal = importSourceRefusal(program_.shell.SaveFolder, *chosen, required, wrongName)) {
        services::showText(program_, *refusal, Icon::Warning);
        return;
    }
    const ImportOutcome outcome = importCatalogueFolder(program_, *chosen, required);
    if (outcome == ImportOutcome::Cancelled)
        return;
    // Every outcome but Cancelled rereads the sheet; only Imported also reports success.
    pages::reloadCatalogue(program_, sheet);
    if (outcome == ImportOutcome::Imported)
        services::showText(program_, texts::ImportDone, Icon::Information);
}

} // namespace shell
