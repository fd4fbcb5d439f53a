/*
 * Turns a button index of the main window into one command on customers, catalogue makers and
 * models, or their document folders. A click builds a short-lived command object that runs inside
 * a guard, and what must last is kept in the program and its windows. Customer commands first let
 * the page settle its history name and stop if it refuses; those that leave the page then offer to
 * save. Commands that add or delete makers or models store pending catalogue edits, change the
 * disk, and read the catalogue again so that the lists match the files.
 */
#include "customers/ui/main_window_buttons.h"

#include "catalogue/core/catalogue_files.h"
#include "customers/core/catalogue_commands.h"
#include "customers/catalogue_link.h"
#include "customers/customer_files.h"
#include "customers/core/customer_names.h"
#include "customers/ui/customer_page.h"
#include "customers/ui/customer_sort_dialog.h"
#include "platform/error_box.h"
#include "platform/files/entry_steps.h"
#include "platform/files/folder_tree.h"
#include "platform/files/text_file.h"
#include "program.h"
#include "services/file_helpers.h"
#include "services/messages.h"
#include "services/core/program_identity.h"
#include "services/main_frame.h"
#include "text/core/folder_names.h"
#include "text/core/text_numbers.h"

namespace customers {

using catalogue::Kind;
using platform::dialogs::Icon;

namespace {

class Commands {
public:
    Commands(Program& program, services::MainFrame& main) : program_(program), main_(main) {}

    // One method serves both catalogues, with the kind passed in: index 6 and index 13 both reach
    // newMaker, for Module and PowCon. Indexes 5 and 8 have no case and do nothing, like numbers
    // out of range.
    void run(int index)
    {
        switch (index) {
        case 0: save(); break;
        case 1: deleteCustomer(); break;
        case 2: sortDialog(); break;
        case 3: newCustomer(); break;
        case 4: deleteMaker(Kind::Module); break;
        case 6: newMaker(Kind::Module); break;
        case 7: deleteModel(Kind::Module); break;
        case 9: newModel(Kind::Module); break;
        case 10: arrayWindow(); break;
        case 11: customerDocuments(); break;
        case 12: deleteMaker(Kind::PowCon); break;
        case 13: newMaker(Kind::PowCon); break;
        case 14: deleteModel(Kind::PowCon); break;
        case 15: newModel(Kind::PowCon); break;
        case 16: makerDocuments(Kind::PowCon); break;
        case 17: makerDocuments(Kind::Module); break;
        default: break;
        }
    }

private:
    CustomerPage& page() { return main_.customerPage(); }

    void save()
    {
        if (page().settleHistoryName())
            page().CmdBtn0_Click(true);
    }

    QString text(int number) const { return program_.langText(number); }
    void warn(int number)
    {
        services::showText(program_, number, Icon::Warning);
    }

    // Only the open, saved customer is deleted: its folder as last read, a direct child of the
    // customer folders.
    void deleteCustomer()
    {
        if (!page().settleHistoryName())
            return;
        auto& state = program_.customers;
        // A row of 0 or below means that no saved customer is open, so there is nothing on disk to
        // delete.
        if (state.UserGridRow <= 0)
            return;
        // A copy, not a reference, because the name is still needed after UserMemoryClear has
        // worked on the state it comes from.
        const QString folderName = state.CurUserFolder;
        const QString folder = usersFolder(program_.shell.SaveFolder) + u'/' + folderName;
        if (!services::askBeforeDeleting(program_, {texts::DeleteCustomerFirst, texts::DeleteCustomerSecond}, folder))
            return;
        page().UserRawBackClear();
        UserMemoryClear(state);
        // Stays false when the name fails the test, the folder is not found or DlFol returns
        // anything but 0. The path is a plain join, so a name such as ".." would lead out of the
        // customer folders; hence the test of the name before the deletion.
        bool deleted = false;
        if (isDirectChildName(folderName) && !services::FolderCheck(folder).isEmpty())
            deleted = services::DlFol(program_, folder) == 0;
        // Reset whatever the outcome: the page has already been cleared, so after a failed
        // deletion no customer is open either. Only the closing message depends on success.
        state.UserGridRow = 0;
        page().UserListIni(true);
        if (deleted)
            services::showText(program_, texts::DataDeleted, Icon::Information);
    }

    void sortDialog()
    {
        // The order matters: when the history name is not settled, the offer to save is not made
        // at all.
        if (!page().settleHistoryName() || !page().offerSaveBeforeLeaving())
            return;
        program_.windows.FrmCustomerSort->ShowModal(&main_);
    }

    // The page of a customer not yet saved: no row of the list is the open customer's.
    void newCustomer()
    {
        if (!page().settleHistoryName() || !page().offerSaveBeforeLeaving())
            return;
        page().UserRawBackClear();
        program_.customers.UserGridRow = 0;
        UserMemoryClear(program_.customers);
        page().UserDataInitial();
    }

    // Shows the warning itself, so callers just return on false. Only an empty box counts as
    // missing; a box holding a space passes.
    bool numberAndNameGiven()
    {
        if (page().TxtIn[0].Text().isEmpty() || page().TxtIn[1].Text().isEmpty()) {
            warn(texts::NumberAndNameNeeded);
            return false;
        }
        return true;
    }

    void arrayWindow()
    {
        // The boxes are checked before askSaveFirst, so the user is not asked to save a customer
        // that lacks a number or name.
        if (!page().settleHistoryName() || !numberAndNameGiven() || !page().askSaveFirst())
            return;
        main_.catalogueLink().showArrayWindow();
    }

    // The saved customer's own folder while one is open; for a new customer the boxes' name.
    void customerDocuments()
    {
        if (!page().settleHistoryName() || !numberAndNameGiven())
            return;
        const auto& state = program_.customers;
        const QString folderName =
            state.UserGridRow > 0 ? state.CurUserFolder : customerFolderName(page().TxtIn[0].Text(), page().TxtIn[1].Text());
        // Tested for both sources of the name, since either one becomes part of a path that
        // openDocuments may create.
        if (!isSafeFolderName(folderName))
            return warn(texts::BadName);
        const QString customer = usersFolder(program_.shell.SaveFolder) + u'/' + folderName;
        openDocuments(customer + u'/' + text::existingFolderName(program_.lang, texts::CustomerDocumentsFolder, customer),
                      text(texts::CustomerDocumentsMarker));
    }

    // Creates the folder on first use and puts in it a marker file made from one empty line. A
    // folder that is already there is opened as it is, and its marker is not written again.
    void openDocuments(const QString& folder, const QString& marker)
    {
        if (services::FolderCheck(folder).isEmpty()) {
            services::MkFol(folder);
            const QString markerPath = folder + u'/' + marker;
            if (const platform::files::FileResult written = platform::files::writeTextLines(markerPath, {QString()}); !written)
                platform::raiseFileError(written.number(), markerPath);
        }
        program_.runtime.shellOpen->open(folder);
    }

    // The chosen maker's name as the catalogue holds it; empty while none is chosen.
    QString chosenMaker(Kind kind) const
    {
        const auto& catalogue = program_.catalogue;
        return kind == Kind::Module ? catalogue.ModuleCatalog.maker(catalogue.ModuleMakerCur).Name
                                    : catalogue.PowConCatalog.maker(catalogue.PowConMakerCur).Name;
    }
    // A model index counts within its maker, so the lookup needs both current indexes.
    QString chosenModel(Kind kind) const
    {
        const auto& catalogue = program_.catalogue;
        return kind == Kind::Module
            ? catalogue.ModuleCatalog.model(catalogue.ModuleMakerCur, catalogue.ModuleModelCur).Name
            : catalogue.PowConCatalog.model(catalogue.PowConMakerCur, catalogue.PowConModelCur).Name;
    }
    QString makerFolder(Kind kind, const QString& maker) const
    {
        return catalogue::makerFolder(program_.shell.SaveFolder, kind, maker);
    }

    // Without a chosen maker the click does nothing and shows no message. Pending edits are not
    // stored first, because this command does not read the catalogue again.
    void makerDocuments(Kind kind)
    {
        const QString maker = chosenMaker(kind);
        if (maker.isEmpty() || !isDirectChildName(maker))
            return;
        const DocumentNames names = makerDocumentTexts(kind);
        const QString folder = makerFolder(kind, maker);
        openDocuments(folder + u'/' + text::existingFolderName(program_.lang, names.folderText, folder),
                      text(names.markerText));
    }

    // Unsaved catalogue edits are offered for storing before a command that reads the catalogue
    // again; false when the store failed, so the command must not go on.
    bool storeCatalogueEditsFirst(Kind kind) { return main_.catalogueLink().storeEditsFirst(kind); }

    // Reads the kind's catalogue again and lists its makers; then chooses `maker` and `model`
    // again when given, as a click on their rows would.
    void relist(Kind kind, const QString& maker = {}, const QString& model = {})
    {
        main_.catalogueLink().relist(kind, maker, model);
    }

    // Cancelling and an empty answer both give nullopt silently; an unusable name gives nullopt
    // after a warning. The question is not repeated, so callers simply stop.
    std::optional<QString> askName(int prompt)
    {
        const auto answer = program_.dialogs().input(text(prompt), services::ProgramTitle, {});
        if (!answer || answer->isEmpty())
            return std::nullopt;
        if (!isSafeFolderName(*answer)) {
            warn(texts::BadName);
            return std::nullopt;
        }
        return answer;
    }

    void newMaker(Kind kind)
    {
        if (!storeCatalogueEditsFirst(kind))
            return;
        const auto name = askName(texts::NewMakerPrompt);
        if (!name)
            return;
        const QString folder = makerFolder(kind, *name);
        // A maker is represented by its folder, so making the folder is enough for relist to find
        // and choose it. A nonzero result is the error number to raise.
        if (const int fault = platform::files::makeFolders(folder))
            platform::raiseFileError(fault, folder);
        relist(kind, *name);
    }

    void deleteMaker(Kind kind)
    {
        if (!storeCatalogueEditsFirst(kind))
            return;
        const QString maker = chosenMaker(kind);
        if (maker.isEmpty() || !isDirectChildName(maker))
            return;
        // This table must hold at least three text numbers, while deleteModel reads only two from
        // its own.
        const int* questions = kind == Kind::Module ? texts::DeleteModuleMaker : texts::DeletePowConMaker;
        if (!services::askBeforeDeleting(program_, {questions[0], questions[1], questions[2]}))
            return;
        const QString folder = makerFolder(kind, maker);
        // The documents folder lies inside the maker's folder and goes with it. A folder that is
        // already gone is no error; the list is still read again, with no maker chosen.
        if (!services::FolderCheck(folder).isEmpty())
            services::DlFol(program_, folder);
        relist(kind);
    }

    void newModel(Kind kind)
    {
        if (!storeCatalogueEditsFirst(kind))
            return;
        const QString maker = chosenMaker(kind);
        if (maker.isEmpty())
            return warn(texts::ChooseMakerFirst);
        if (!isDirectChildName(maker))
            return;
        const auto name = askName(kind == Kind::Module ? texts::NewModulePrompt : texts::NewPowConPrompt);
        if (!name)
            return;
        const QString path = modelFilePath(makerFolder(kind, maker), *name);
        // Checked before creation, so that an existing model's file is not replaced by an empty
        // one.
        if (!services::FileCheck(path).isEmpty())
            return warn(texts::ModelExists);
        if (const platform::files::FileResult created = createEmptyModel(path, kind); !created)
            platform::raiseFileError(created.number(), path);
        relist(kind, maker, *name);
    }

    void deleteModel(Kind kind)
    {
        if (!storeCatalogueEditsFirst(kind))
            return;
        const QString maker = chosenMaker(kind);
        // Both names are taken before the questions and the reread, and the maker's is used again
        // at the end to keep that maker chosen.
        const QString model = chosenModel(kind);
        if (maker.isEmpty() || model.isEmpty() || !isDirectChildName(maker))
            return;
        const int* questions = kind == Kind::Module ? texts::DeleteModuleModel : texts::DeletePowConModel;
        if (!services::askBeforeDeleting(program_, {questions[0], questions[1]}))
            return;
        const QString path = modelFilePath(makerFolder(kind, maker), model);
        // A file that has already disappeared is passed over and the list just catches up, whereas
        // a removal that fails is raised as a file error.
        if (!services::FileCheck(path).isEmpty()) {
            if (const platform::files::FileResult removed = platform::files::removeFile(path); !removed)
                platform::raiseFileError(removed.number(), path);
        }
        relist(kind, maker);
    }

    // Both references must outlive the object, which holds for the temporary built in
    // CmdBtn_Click.
    Program& program_;
    services::MainFrame& main_;
};

} // namespace

void CmdBtn_Click(Program& program, services::MainFrame& main, int index)
{
    // The whole command runs inside guarded, so the file errors raised in the methods above arise
    // within it, under this handler's name.
    platform::guarded(program.dialogs(), QStringLiteral("CmdBtn_Click"), [&] { Commands(program, main).run(index); });
}

} // namespace customers
