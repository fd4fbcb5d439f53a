// History pictures and catalogue photo references.
// Reduced copies are stored; none a list names is ever deleted.
#include "catalogue/core/catalogue_files.h"
#include "customers/catalogue_link.h"
#include "customers/customer_files.h"
#include "customers/core/customer_formats.h"
#include "customers/core/customer_io.h"
#include "customers/ui/customer_page.h"
#include "customers/picture_storage.h"
#include "platform/error_box.h"
#include "platform/ui/keys.h"
#include "platform/ui/menu.h"
#include "platform/ui/picture_file_check.h"
#include "program.h"
#include "services/file_helpers.h"
#include "services/messages.h"
#include "services/picture_request.h"
#include "services/main_frame.h"
#include "text/core/folder_names.h"
#include "text/core/text_numbers.h"

#include <QFileInfo>

namespace customers {

using catalogue::PictureButton;

namespace {

// The chosen file's copy in `folder`; an empty path when no
// such file. None when refused or not copied: the user was
// told, and the target keeps what it had.
std::optional<PictureCopy> storedCopyOf(Program& program, const QString& chosen, const QString& folder)
{
    // An empty PictureCopy is still a value, so callers carry on and store an empty reference;
    // nullopt makes them stop.
    if (chosen.isEmpty() || services::FileCheck(chosen).isEmpty())
        return PictureCopy{};
    // Else it would reach the files as "?" and be lost.
    if (!copyNameFitsFiles(chosen)) {
        services::showTextAboutFile(program, texts::UnstorablePictureName, chosen);
        return std::nullopt;
    }
    // Checked before the copy is made, so a file that is no picture leaves nothing behind in the
    // folder.
    if (!platform::ui::isReadablePicture(chosen)) {
        services::showNotAPicture(program, chosen);
        return std::nullopt;
    }
    return PicCopySizeDown(program.dialogs(), chosen, folder);
}

} // namespace

// Falls back to slot 0 when no option is set, so the result is a valid index in every case.
int CustomerPage::selectedSlot() const
{
    for (int k = 0; k < PictureSlots; ++k)
        if (OpPicSel[k].Value())
            return k;
    return 0;
}

// On disk; empty for an unsaved customer or history.
QString CustomerPage::historyFolder() const
{
    const auto& state = program_.customers;
    if (state.UserGridRow <= 0 || state.WorkHistoryCur < 0 || state.WorkHistoryCur >= HistorySlots)
        return {};
    const QString& listed = state.HistoryFolderNames[std::size_t(state.WorkHistoryCur)];
    // Both a folder name and a title are required before the disk is looked at.
    if (listed.isEmpty() || state.WorkHistoryList[std::size_t(state.WorkHistoryCur)].Title.isEmpty())
        return {};
    const QString folder = customerFolder() + u'/' + listed;
    return services::FolderCheck(folder).isEmpty() ? QString() : folder;
}

// The file is written before the slot changes. False for a
// damaged file; a failed write throws, changing nothing.
bool CustomerPage::setPictureReference(int slot, const QString& reference)
{
    auto& state = program_.customers;
    // The key joins history and file, so damage to one history's picture list does not block the
    // others.
    if (state.DamagedFiles.contains(damagedFileKey(state.WorkHistoryCur, formats::PictureDataFile))) {
        warn(texts::DamagedFile, historyFolder() + u'/' + formats::PictureDataFile);
        return false;
    }
    WorkHistory& history = state.WorkHistoryList[std::size_t(state.WorkHistoryCur)];
    // The list is written as a whole: a change to slot 1 sends the names of all other slots along
    // from memory. The repeated call after a merge builds it again, so that it takes in the names
    // that came from the other program.
    std::array<QString, PictureSlots> names;
    for (int k = 0; k < PictureSlots; ++k)
        names[std::size_t(k)] = services::FileCheck(k == slot ? reference : history.Picture[std::size_t(k)]);
    // After Yes the other program's pictures are in; this one
    // then goes in beside them.
    if (const auto refusal = replacePictureList(state, state.WorkHistoryCur, historyFolder(), names))
        return settleChangedFiles(*refusal) && setPictureReference(slot, reference);
    // Reached only when the file was written, so memory and file agree.
    history.Picture[std::size_t(slot)] = reference;
    // As written here: what another program's list is merged against.
    state.ReadHistoryList[std::size_t(state.WorkHistoryCur)].Picture[std::size_t(slot)] = reference;
    return true;
}

// Serves the customer's history pictures and the two catalogue photos. A history picture is
// written to its list at once through setPictureReference, whereas a catalogue photo only changes
// memory and marks the catalogue page as edited.
void CustomerPage::CmdPicReg_Click(int index)
{
    platform::guarded(program_.dialogs(), QStringLiteral("CmdPicReg_Click"), [&] {
        // A history name still being typed is settled first, since historyFolder depends on the
        // title.
        if (!settleHistoryName())
            return;
        if (index == PictureButton::Customer) {
            const QString folder = historyFolder();
            if (folder.isEmpty())
                return;
            const QString pictures = folder + u'/' + place().names.pictureFolderIn(folder);
            // The folder must exist before a copy can go into it. It is made ahead of the dialog,
            // so it is there even after Cancel.
            services::MkFol(pictures);
            // Read before the dialog opens, so the picture goes to the slot that was marked when
            // the button was pressed.
            const int slot = selectedSlot();
            const auto chosen = program_.dialogs().openFile(services::pictureRequest(program_));
            if (!chosen)
                return;
            const std::optional<PictureCopy> copy = storedCopyOf(program_, *chosen, pictures);
            if (!copy)
                return;
            // Without a reference no list would name the new copy, so it is discarded again.
            if (!setPictureReference(slot, copy->path))
                return discardPictureCopy(*copy);
            // The explicit call shows the new picture even if the option was already set and
            // setting it changes nothing.
            OpPicSel[slot].setValue(true);
            OpPicSel_Click(slot);
            return;
        }
        if (index != PictureButton::ModulePhoto && index != PictureButton::PowConPhoto)
            return;
        // The sheet number, 0 for modules and 1 for the other kind, selects the catalogue, the
        // maker, the folder and the place in CatalogPhotoPath.
        const int sheet = index == PictureButton::ModulePhoto ? 0 : 1;
        auto& catalogue = program_.catalogue;
        // Points into the catalogue data itself, so the assignment further down changes the record
        // directly. Null means there is no field to fill, and the button does nothing.
        QString* field = catalogue::chosenPhotoFile(catalogue, sheet);
        if (!field)
            return;
        const auto kind = sheet == 0 ? catalogue::Kind::Module : catalogue::Kind::PowCon;
        const QString maker = sheet == 0 ? catalogue.ModuleCatalog.maker(catalogue.ModuleMakerCur).Name
                                         : catalogue.PowConCatalog.maker(catalogue.PowConMakerCur).Name;
        const QString makerFolder = catalogue::makerFolder(program_.shell.SaveFolder, kind, maker);
        const QString photos = makerFolder + u'/'
            + text::existingFolderName(program_.lang, sheet == 0 ? texts::ModulePhotoFolder : texts::PowConPhotoFolder,
                                       makerFolder);
        services::MkFol(photos);
        const auto chosen = program_.dialogs().openFile(services::pictureRequest(program_));
        if (!chosen)
            return;
        const std::optional<PictureCopy> copy = storedCopyOf(program_, *chosen, photos);
        if (!copy)
            return;
        *field = services::FileCheck(copy->path);
        // The record keeps what FileCheck returns, while the full path is held here for the page.
        // If no file was found, both end up empty.
        catalogue.CatalogPhotoPath[std::size_t(sheet)] = field->isEmpty() ? QString() : copy->path;
        program_.shell.EditFlags[shell::PageCatalogue] = true;
    });
}

void CustomerPage::OpPicSel_Click(int index)
{
    if (index >= 0 && index < PictureSlots)
        showPicture(index, false);
}

// Offers the delete menu only on the option already selected, because MnuPicDelete_Click works on
// selectedSlot and not on the option that was pressed.
void CustomerPage::optionPressed(int index, int button)
{
    const auto& state = program_.customers;
    if (button != platform::ui::mouse::Right || !OpPicSel[index].Value())
        return;
    // The clamp keeps the index inside the list when the current history is out of range. An empty
    // slot gets no menu, as it has nothing to delete.
    if (state.WorkHistoryList[std::size_t(std::clamp(state.WorkHistoryCur, 0, HistorySlots - 1))]
            .Picture[std::size_t(index)]
            .isEmpty())
        return;
    platform::ui::PopupMenu(main_.MnuPicDel);
}

// One menu serves two pages; the tab on show decides whether a history picture or a catalogue
// photo is meant.
void CustomerPage::MnuPicDelete_Click()
{
    if (main_.SSTab.Tab() == shell::PageCustomers) {
        if (historyFolder().isEmpty())
            return;
        const int slot = selectedSlot();
        clearPictureBox();
        ImgPic[ChosenPicture].setVisible(true);
        // An empty reference blanks this slot's name in the written list; the other slots keep
        // theirs.
        setPictureReference(slot, QString());
        return;
    }
    if (main_.SSTab.Tab() == shell::PageCatalogue)
        main_.catalogueLink().deleteShownPhoto();
}

} // namespace customers
