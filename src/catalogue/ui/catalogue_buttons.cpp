/*
 * Carries out the catalogue buttons of the main window, creating and deleting makers and models
 * and opening a maker's documents. A maker is a folder on disk and a model is a file in it, for
 * modules and power conditioners alike. A click builds a Commands object, which turns the button
 * number into one method and a Kind. The creating and deleting methods share one order: let the
 * page store its edits, check the names, change the disk, then have the page reread its lists.
 * File faults are raised out of the methods to the guard around the click.
 */
#include "catalogue/ui/catalogue_buttons.h"

#include "catalogue/core/catalogue_commands.h"
#include "catalogue/core/catalogue_files.h"
#include "catalogue/ui/catalogue_page.h"
#include "customers/core/customer_formats.h"
#include "customers/core/customer_names.h"
#include "platform/error_box.h"
#include "platform/files/entry_steps.h"
#include "platform/files/folder_tree.h"
#include "program.h"
#include "services/file_helpers.h"
#include "services/main_frame.h"
#include "services/messages.h"
#include "services/core/program_identity.h"
#include "text/core/folder_names.h"
#include "text/core/name_rule.h"
#include "text/core/text_numbers.h"

#include <QFileInfo>

namespace catalogue {

using customers::isDirectChildName;
using platform::dialogs::Icon;
using services::MainButton;

namespace {

// Made for a single click and holds only references, so the program and the main window have to
// outlive it.
class Commands {
public:
    Commands(Program& program, services::MainFrame& main) : program_(program), main_(main) {}

    void run(int index)
    {
        switch (index) {
        case MainButton::DeleteModuleMaker: deleteMaker(Kind::Module); break;
        case MainButton::NewModuleMaker: newMaker(Kind::Module); break;
        case MainButton::DeleteModule: deleteModel(Kind::Module); break;
        case MainButton::NewModule: newModel(Kind::Module); break;
        case MainButton::DeletePowConMaker: deleteMaker(Kind::PowCon); break;
        case MainButton::NewPowConMaker: newMaker(Kind::PowCon); break;
        case MainButton::DeletePowCon: deleteModel(Kind::PowCon); break;
        case MainButton::NewPowCon: newModel(Kind::PowCon); break;
        case MainButton::PowConDocuments: makerDocuments(Kind::PowCon); break;
        case MainButton::ModuleDocuments: makerDocuments(Kind::Module); break;
        // Button numbers that do not belong to the catalogue sheets do nothing here.
        default: break;
        }
    }

private:
    CataloguePage& page() { return main_.cataloguePage(); }

    QString text(int number) const { return program_.langText(number); }
    void warn(int number) { services::showText(program_, number, Icon::Warning); }

    // Empty while none is chosen.
    QString chosenMaker(Kind kind) const
    {
        // The current positions in the program's catalogue decide, not what the grids on the page
        // show.
        const auto& catalogue = program_.catalogue;
        return kind == Kind::Module ? catalogue.ModuleCatalog.maker(catalogue.ModuleMakerCur).Name
                                    : catalogue.PowConCatalog.maker(catalogue.PowConMakerCur).Name;
    }
    QString chosenModel(Kind kind) const
    {
        const auto& catalogue = program_.catalogue;
        return kind == Kind::Module
            ? catalogue.ModuleCatalog.model(catalogue.ModuleMakerCur, catalogue.ModuleModelCur).Name
            : catalogue.PowConCatalog.model(catalogue.PowConMakerCur, catalogue.PowConModelCur).Name;
    }
    QString makerFolder(Kind kind, const QString& maker) const
    {
        // The qualification is needed: inside the class the plain name finds this method, which
        // hides the free function.
        return catalogue::makerFolder(program_.shell.SaveFolder, kind, maker);
    }

    void makerDocuments(Kind kind)
    {
        const QString maker = chosenMaker(kind);
        // The name becomes part of a folder path, so one that is empty or not a direct child's
        // name ends the command without a message.
        if (maker.isEmpty() || !isDirectChildName(maker))
            return;
        const DocumentNames names = makerDocumentTexts(kind);
        const QString folder = makerFolder(kind, maker);
        services::OpenDocumentsFolder(program_,
                                      folder + u'/' + text::existingFolderName(program_.lang, names.folderText, folder),
                                      text(names.markerText));
    }

    // Gives a name only when it can be used. A dismissed dialog, an empty answer and a bad name
    // all come back as nothing, and only the bad name gets a warning, so callers can simply
    // return.
    std::optional<QString> askName(int prompt, const platform::dialogs::TypedRefusal& refused = {})
    {
        const auto answer = program_.dialogs().input(text(prompt), services::ProgramTitle, {}, refused);
        if (!answer || answer->isEmpty())
            return std::nullopt;
        if (!text::isSafeFolderName(*answer)) {
            warn(texts::BadName);
            return std::nullopt;
        }
        return answer;
    }

    // Offer to store edits before any reread.
    void newMaker(Kind kind)
    {
        // False stops the command before anything is asked or changed on disk.
        if (!page().storeEditsFirst(kind))
            return;
        const auto name = askName(texts::NewMakerPrompt);
        if (!name)
            return;
        // The folder drops trailing periods and blanks.
        if (!text::isSafeFolderName(text::windowsFolderName(*name)))
            return warn(texts::BadName);
        const QString folder = typedMakerFolder(program_.shell.SaveFolder, kind, *name);
        // Zero means success; any other number is raised with the folder it concerns.
        if (const int fault = platform::files::makeFolders(folder))
            platform::raiseFileError(fault, folder);
        // The new maker is chosen by its folder's name, not by the typed text, since the two can
        // differ in trailing periods and blanks.
        page().relist(kind, QFileInfo(folder).fileName(), {});
    }

    void deleteMaker(Kind kind)
    {
        if (!page().storeEditsFirst(kind))
            return;
        // Read after the edits are settled, so it is the choice standing at that moment.
        const QString maker = chosenMaker(kind);
        if (maker.isEmpty() || !isDirectChildName(maker))
            return;
        const int* questions = kind == Kind::Module ? texts::DeleteModuleMaker : texts::DeletePowConMaker;
        // A maker takes three questions where a model takes two, because its whole folder goes.
        if (!services::askBeforeDeleting(program_, {questions[0], questions[1], questions[2]}))
            return;
        const QString folder = makerFolder(kind, maker);
        // A folder that is already gone is passed over, but the lists are still reread, so its
        // entry does not linger.
        if (!services::FolderCheck(folder).isEmpty())
            services::DlFol(program_, folder);
        page().relist(kind, {}, {});
    }

    // Unlike the other commands, a missing maker is reported here, since the user has to choose
    // one before a model can be added.
    void newModel(Kind kind)
    {
        if (!page().storeEditsFirst(kind))
            return;
        const QString maker = chosenMaker(kind);
        if (maker.isEmpty())
            return warn(texts::ChooseMakerFirst);
        if (!isDirectChildName(maker))
            return;
        // Layout rows are comma-separated.
        platform::dialogs::TypedRefusal refused;
        // For a power conditioner the refusal stays empty, so the dialog takes a name containing
        // the separator.
        if (kind == Kind::Module)
            refused = {QString(QChar(customers::formats::RowSeparator)), text(texts::ModelNameCommaRefused)};
        const auto name = askName(kind == Kind::Module ? texts::NewModulePrompt : texts::NewPowConPrompt, refused);
        if (!name)
            return;
        const QString path = modelFilePath(makerFolder(kind, maker), *name);
        // An existing model file is left as it is; the command ends before createEmptyModel()
        // could touch it.
        if (!services::FileCheck(path).isEmpty())
            return warn(texts::ModelExists);
        if (const platform::files::FileResult created = createEmptyModel(path, kind); !created)
            platform::raiseFileError(created.number(), path);
        // Rereads the lists with the maker kept and the new model chosen, ready to be filled in.
        page().relist(kind, maker, *name);
    }

    void deleteModel(Kind kind)
    {
        if (!page().storeEditsFirst(kind))
            return;
        const QString maker = chosenMaker(kind);
        const QString model = chosenModel(kind);
        // Both names are needed for the file's path; with either missing there is nothing to
        // delete.
        if (maker.isEmpty() || model.isEmpty() || !isDirectChildName(maker))
            return;
        const int* questions = kind == Kind::Module ? texts::DeleteModuleModel : texts::DeletePowConModel;
        if (!services::askBeforeDeleting(program_, {questions[0], questions[1]}))
            return;
        const QString path = modelFilePath(makerFolder(kind, maker), model);
        // A file already missing counts as deleted, and only a failed removal is raised.
        if (!services::FileCheck(path).isEmpty()) {
            if (const platform::files::FileResult removed = platform::files::removeFile(path); !removed)
                platform::raiseFileError(removed.number(), path);
        }
        // The maker stays chosen, with no model.
        page().relist(kind, maker, {});
    }

    Program& program_;
    services::MainFrame& main_;
};

} // namespace

void CmdBtn_Click(Program& program, services::MainFrame& main, int index)
{
    // The guard encloses the whole command, so a fault raised halfway also skips the rereading of
    // the lists.
    platform::guarded(program.dialogs(), QStringLiteral("CmdBtn_Click"), [&] { Commands(program, main).run(index); });
}

} // namespace catalogue
