// The language menu and LanguageSetup.
#include "catalogue/ui/catalogue_page.h"
#include "customers/ui/customer_page.h"
#include "history/ui/data_view_page.h"
#include "platform/error_box.h"
#include "platform/sys/event_pump.h"
#include "program.h"
#include "received/ui/received_page.h"
#include "services/core/program_identity.h"
#include "services/messages.h"
#include "shell/ui/main_window.h"
#include "text/core/text_numbers.h"
#include "text/language_files.h"

namespace shell {

using platform::dialogs::Icon;
using services::CopyPasteItem;
using services::LanguageItem;

// Rebuilds the menu so that item n stands for LangList[n - 1]. With two languages, items 1 and 2
// follow the placeholder; with an empty list the placeholder alone stays visible.
void FrmMain::loadLanguageMenu()
{
    MnuChangeLanguage[LanguageItem::Placeholder].setVisible(true);
    // Unloads from the top down, so UBound() falls with each turn until only the placeholder is
    // left.
    while (MnuChangeLanguage.UBound() > LanguageItem::Placeholder)
        MnuChangeLanguage.Unload(MnuChangeLanguage.UBound());
    for (const text::LanguageEntry& language : program_.lang.LangList)
        CmdInsertLanguage(language.name);
}

void FrmMain::CmdInsertLanguage(const QString& cmdName)
{
    platform::guarded(program_.dialogs(), QStringLiteral("CmdInsertLanguage"), [&] {
        platform::ui::MenuItem& item = MnuChangeLanguage.Load(MnuChangeLanguage.UBound() + 1);
        item.setCaption(cmdName);
        item.setVisible(true);
        // Hidden only after the new item is visible, so the menu is at no time without a visible
        // item.
        MnuChangeLanguage[LanguageItem::Placeholder].setVisible(false);
    });
}

void FrmMain::MnuChangeLanguage_Click(int index)
{
    const auto& list = program_.lang.LangList;
    // Languages count from 1 here: with three of them, 1 to 3 pass, while 0 and 4 are ignored.
    if (index < 1 || index > int(list.size()))
        return;
    // The program ends: offer unsaved edits first.
    if (!askClosingSaveQuestions())
        return;
    // Stored before the check marks move: if the write fails, the marks still show the old
    // language and the program goes on.
    if (!program_.settings.RegStrSet(services::SystemKeyPath, QStringLiteral("Language"), list[index - 1].numberLine)) {
        services::showSettingNotSaved(program_);
        return;
    }
    for (int i = 1; i <= int(list.size()); ++i)
        MnuChangeLanguage[i].setChecked(i == index);
    platform::dialogs::inform(program_.dialogs(), program_.langText(texts::LanguageChanged), services::ProgramTitle,
                              Icon::None);
    program_.end();
}

// Turns the whole window to one language: reads the texts, rebuilds the contents through
// FormInitial, then sets the captions. LanguageRead must come first, since the captions that
// follow come from langText().
void FrmMain::LanguageSetup(int row)
{
    Hide();
    // While this is set SSTab_Click returns at once, so the page changes below raise no save
    // questions and no reloads.
    program_.lang.LanguageSetupBusy = true;
    platform::sys::pumpEvents();
    platform::guarded(program_.dialogs(), QStringLiteral("LanguageSetup"), [&] {
        text::LanguageRead(program_, row);
        program_.windows.unloadForLanguageSetup();
        FormInitial();

        const auto caption = [&](platform::ui::MenuItem& item, int text) { item.setCaption(program_.langText(text)); };
        caption(MnuSystem, texts::MenuFile);
        caption(MnuEnd, texts::MenuEnd);
        caption(MnuSaveFolderSel, texts::MenuSaveFolder);
        caption(MnuTools, texts::MenuTools);
        caption(MnuBackup, texts::MenuBackup);
        caption(MnuLanguage, texts::MenuLanguage);
        caption(MnuPicDelete, texts::MenuDelete);
        caption(MnuCopyPaste[CopyPasteItem::Copy], texts::MenuCopy);
        caption(MnuCopyPaste[CopyPasteItem::Paste], texts::MenuPaste);
        MnuCopyPaste[CopyPasteItem::Paste].setEnabled(false);
        caption(MnuInport, texts::MenuImport);
        showImportMenu(false);
        caption(MnuUpdate, texts::MenuUpdate);
        caption(MnuUpdateInternet, texts::MenuUpdateInternet);

        const std::pair<int, int> pageCaptions[] = {{PageCustomers, texts::PageCustomersCaption},
                                                    {PageDataView, texts::PageDataViewCaption},
                                                    {PageReceived, texts::PageReceivedCaption},
                                                    {PageCatalogue, texts::PageCatalogueCaption}};
        for (const auto& [page, text] : pageCaptions) {
            SSTab.setTab(page);
            // SSTab_Click does nothing during the setup, so the wheel hook has to follow the page
            // by hand.
            GridWheelHookSet();
            SSTab.setTabCaption(page, program_.langText(text));
            switch (page) {
            case PageCustomers: customerPage().applyCaptions(); break;
            case PageDataView: dataViewPage().applyCaptions(); break;
            case PageReceived: receivedPage().applyCaptions(); break;
            case PageCatalogue: cataloguePage().applyCaptions(); break;
            }
        }
        cataloguePage().SSTab2.setTab(0);
        SSTab.setTab(PageCustomers);
        GridWheelHookSet();
    });
    // The flag is cleared only after the window is shown, so a page click raised by Show() is
    // still ignored.
    Show();
    program_.lang.LanguageSetupBusy = false;
}

} // namespace shell
