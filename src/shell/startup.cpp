/*
 * Takes the program from launch to its first window. Main claims the instance lock, makes the
 * language and cache folders, reads a language, runs the firmware check, then reads the sort
 * settings and opens a window: the main one behind the splash, or the folder window when the saved
 * data folder is missing. The language has to come before the steps that show texts from it. Main
 * gives false when the start is refused or fails, or when the program has already ended.
 */
#include "shell/startup.h"

#include "instrument/ui/startup_update_window.h"
#include "platform/error_box.h"
#include "platform/files/path_map.h"
#include "platform/sys/event_pump.h"
#include "program.h"
#include "services/core/program_identity.h"
#include "services/data_root.h"
#include "services/file_helpers.h"
#include "services/system_helpers.h"
#include "shell/ui/folder_window.h"
#include "shell/ui/main_window.h"
#include "shell/ui/splash_window.h"
#include "text/core/text_numbers.h"
#include "text/language_files.h"

namespace shell {

namespace {

using platform::dialogs::Icon;

bool inJapan(const Program& program) { return text::LanguageGet(program).toUpper() == QLatin1String("JAPAN"); }

// Shown before any language is loaded.
void showStartUpRefusal(Program& program, const char* japanese, const char* english)
{
    // The language setting is compared in any case; a value other than "JAPAN" gets the English
    // text.
    const QString text = inJapan(program) ? QString::fromUtf8(japanese) : QString::fromUtf8(english);
    platform::dialogs::inform(program.dialogs(), text, services::ProgramTitle, Icon::Critical);
}

bool anotherCopyRuns(Program& program)
{
    auto& lock = program.shell.instanceLock;
    // Kept in the shell state, because a local lock would be gone on return and a second copy
    // could then start.
    lock = std::make_unique<platform::sys::InstanceLock>(program.system().runtimeFolder);
    // Lock not takeable at all: start anyway.
    return lock->state() == platform::sys::InstanceLock::State::HeldElsewhere;
}

void readSortSettings(Program& program)
{
    ShellState& shell = program.shell;
    shell.SortCol = program.settings.RegNumGet(services::SystemKeyPath, QStringLiteral("SortCol"));
    shell.SortContition = program.settings.RegNumGet(services::SystemKeyPath, QStringLiteral("SortContition"));
    // A stored 2 becomes 0, while 1 stays.
    if (shell.SortContition > 1)
        shell.SortContition = 0;
}

void showMainBehindSplash(Program& program, bool logMarkers)
{
    FrmSplash& splash = program.windows.frmSplash.get();
    splash.Show();
    // Paints the splash at once; otherwise it could stay blank while the main window loads.
    splash.Refresh();
    if (logMarkers)
        services::DebugOut(program.system(), QStringLiteral("1"));
    program.windows.FrmMain->Show();
    if (logMarkers)
        services::DebugOut(program.system(), QStringLiteral("2"));
}

void openFirstWindow(Program& program)
{
    ShellState& shell = program.shell;
    shell.SaveFolder = program.settings.RegStrGet(services::SystemKeyPath, QStringLiteral("SaveFolder"));
    // Three cases: a saved folder that is there opens the main window, a saved one that is missing
    // leads to the folder window, and none saved means a first run, which gets the default folder.
    if (!shell.SaveFolder.isEmpty() && !services::FolderCheck(shell.SaveFolder).isEmpty()) {
        showMainBehindSplash(program, true);
    } else if (!shell.SaveFolder.isEmpty()) {
        platform::dialogs::inform(program.dialogs(), program.langText(texts::DataFolderMissing), services::ProgramTitle,
                                  Icon::Warning);
        program.windows.FrmFolderList->Show();
    } else {
        // Set in memory first, so this run uses the folder whether or not the setting can be
        // stored.
        shell.SaveFolder = services::firstRunDataRoot(program.system());
        (void)program.settings.RegStrSet(services::SystemKeyPath, QStringLiteral("SaveFolder"), shell.SaveFolder);
        services::MkFol(shell.SaveFolder);
        showMainBehindSplash(program, false);
    }
}

} // namespace

bool Main(Program& program)
{
    // Comes before any folder is made, so a second copy leaves the disk's folders as they are.
    if (anotherCopyRuns(program)) {
        showStartUpRefusal(program, "二重起動はできません", "Double starting cannot be performed.");
        return false;
    }
    try {
        text::TextState& lang = program.lang;
        lang.LangDir = program.system().programFolder + QStringLiteral("/LANGUAGE/");
        services::MkFol(lang.LangDir);
        services::MkFol(program.system().cacheFolder);

        text::buildLanguageList(lang);
        // Without a language file there are no texts to show, so the refusal uses its built-in
        // wording.
        if (lang.LangList.empty()) {
            showStartUpRefusal(program, "言語ファイルが1つも存在しないため起動出来ません",
                               "Since a language file does not exist, it cannot perform.");
            return false;
        }
        // When no language is chosen, the start goes on without reading one.
        if (const std::optional<int> row = text::chooseLanguage(program))
            text::LanguageRead(program, *row);

        instrument::runStartupFirmwareCheck(program);

        readSortSettings(program);
        openFirstWindow(program);
        // Also reached when the folder window was opened and no splash was shown.
        program.windows.frmSplash.unload();
        // The program may have been ended while the windows opened, so getting this far is not yet
        // success.
        return !program.runtime.ending.ended();
    } catch (const platform::RuntimeError& error) {
        // The splash may still be up after a failure, so it is removed before the error box
        // appears.
        program.windows.frmSplash.unload();
        platform::showErrorBox(program.dialogs(), QStringLiteral("Main"), error);
        services::DebugOut(program.system(), QStringLiteral("999"));
        return false;
    }
}

} // namespace shell
