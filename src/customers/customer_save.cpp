#include "customers/customer_files.h"

#include "customers/core/customer_folders.h"
#include "customers/core/customer_formats.h"
#include "customers/core/customer_io.h"
#include "customers/core/customer_names.h"
#include "customers/core/undo_steps.h"
#include "platform/errors.h"
#include "platform/files/entry_steps.h"
#include "platform/files/file_fault.h"
#include "platform/files/folder_tree.h"
#include "platform/files/text_file.h"
#include "platform/files/whole_read.h"
#include "services/data_root.h"
#include "text/core/text_numbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <variant>
#include <vector>

namespace customers {

namespace {

struct HistoryPlan {
    int slot;
    QString current; // empty when it is to be made
    QString target;  // number_title
};

// path: below the customer folder.
struct FileWrite {
    QString path;
    QByteArray bytes;
};

// Worked out before anything moves.
struct SavePlan {
    std::vector<HistoryPlan> histories;
    QString documentsFolder;      // to make, with marker; empty if there
    std::vector<FileWrite> files; // "UserData.csv" last: it marks the folder whole
};

std::optional<Refusal> damaged(const CustomerState& state, int slot, const QString& folder, const QString& file)
{
    if (!state.DamagedFiles.contains(damagedFileKey(slot, file)))
        return std::nullopt;
    Refusal refusal{texts::DamagedFile, folder + u'/' + file};
    if (slot >= 0)
        refusal.historySlots = {slot};
    return refusal;
}

std::array<QString, PictureSlots> existingPictureNames(const WorkHistory& history)
{
    std::array<QString, PictureSlots> names;
    for (int k = 0; k < PictureSlots; ++k)
        if (const QFileInfo picture(history.Picture[k]); !history.Picture[k].isEmpty() && picture.isFile())
            names[k] = picture.fileName();
    return names;
}

// pictureDataStays: keep the picture list file.
void planHistoryFiles(const CustomerState& state, const HistoryPlan& plan, const QString& onDisk,
                      bool pictureDataStays, std::vector<std::pair<QString, QStringList>>& files)
{
    const WorkHistory& history = state.WorkHistoryList[std::size_t(plan.slot)];
    const auto existing = readCustomerLines(onDisk + u'/' + formats::MeasDataFile);
    const bool selectionMark = existing && formats::hasSelectionMark(existing->lines);
    const QString folder = plan.target + u'/';
    files.emplace_back(folder + formats::MeasDataFile, formats::measDataLines(history, selectionMark));
    if (!pictureDataStays)
        files.emplace_back(folder + formats::PictureDataFile, formats::pictureDataLines(existingPictureNames(history)));
    files.emplace_back(folder + formats::ContractorFile,
                       formats::contractorLines(state.ContractorList[std::size_t(plan.slot)]));
}

std::variant<Refusal, SavePlan> planSave(const CustomerState& state, const CustomerPlace& place,
                                         const QString& currentName, const QString& folderName)
{
    if (!isSafeFolderName(folderName))
        return Refusal{texts::BadName, folderName};
    if (customerPathTooLong(place.SaveFolder, folderName))
        return Refusal{texts::PathTooLong, folderName};
    const QString customer = place.customer(folderName);
    const bool moves = !currentName.isEmpty() && currentName != folderName;
    const QFileInfo target(customer);
    if (currentName.isEmpty() && target.exists()
        && (!target.isDir() || QFileInfo::exists(customer + u'/' + formats::UserDataFile)))
        return Refusal{texts::FolderExists, folderName};
    if (moves && target.exists())
        return Refusal{texts::FolderExists, folderName};
    // Remaking a vanished folder would leave a hollow
    // customer beside the real one.
    services::requireDataRoot(place.SaveFolder);
    const QString onDisk = currentName.isEmpty() ? customer : place.customer(currentName);
    if (!currentName.isEmpty() && !QFileInfo(onDisk).isDir())
        platform::raiseFileError(platform::error::PathNotFound, onDisk);
    for (const QString& file : {formats::UserDataFile, formats::MakerDataFile})
        if (auto refusal = damaged(state, -1, onDisk, file))
            return *refusal;

    const bool keyChanged = currentName != folderName;
    const std::array<QString, HistorySlots> historiesOnDisk = historyFoldersBySlot(onDisk, place.names);
    SavePlan plan;
    std::vector<std::pair<QString, QStringList>> files;
    // Marker only in a new documents folder: one the user
    // deleted stays deleted.
    const QString documents = place.names.documentsFolderIn(onDisk);
    const QString marker = place.names.DocumentsMarkers.value(0);
    if (!documents.isEmpty() && !QFileInfo::exists(onDisk + u'/' + documents)) {
        plan.documentsFolder = documents;
        if (!marker.isEmpty())
            files.emplace_back(documents + u'/' + marker, QStringList{QString()});
    }
    for (int slot = 0; slot < HistorySlots; ++slot) {
        const QString& title = state.WorkHistoryList[std::size_t(slot)].Title;
        if (title.isEmpty())
            continue;
        // Not the title: the numbered name is longer.
        if (!isSafeFolderName(historyFolderName(slot + 1, title)))
            return Refusal{texts::HistoryNameForbiddenCharacter, title, {slot}};
        if (historyPathTooLong(place.SaveFolder, folderName, title))
            return Refusal{texts::PathTooLong, title, {slot}};
        // Remade empty, a vanished history folder would
        // lose its data unnoticed. New histories have none.
        if (const QString& listed = state.HistoryFolderNames[std::size_t(slot)];
            !listed.isEmpty() && !QFileInfo(onDisk + u'/' + listed).isDir())
            platform::raiseFileError(platform::error::PathNotFound, onDisk + u'/' + listed);
        const HistoryPlan history{slot, historiesOnDisk[std::size_t(slot)], historyFolderName(slot + 1, title)};
        const QString folderNow = history.current.isEmpty() ? history.target : history.current;
        for (const QString& file : {formats::MeasDataFile, formats::PictureDataFile, formats::ContractorFile})
            if (auto refusal = damaged(state, slot, onDisk + u'/' + folderNow, file))
                return *refusal;
        const QFileInfo targetFolder(onDisk + u'/' + history.target);
        const bool renamed = !history.current.isEmpty() && history.current != history.target;
        if (history.current != history.target && targetFolder.exists() && (renamed || !targetFolder.isDir()))
            return Refusal{texts::FolderExists, history.target, {slot}};
        planHistoryFiles(state, history, onDisk + u'/' + folderNow, keyChanged || renamed, files);
        plan.histories.push_back(history);
    }
    files.emplace_back(formats::MakerDataFile, formats::makerDataLines(state.CurArray));
    files.emplace_back(formats::UserDataFile, formats::userDataLines(state.CurUser));
    for (auto& [path, lines] : files) {
        bool fits = true;
        plan.files.push_back({path, customerFileBytes(lines, &fits)});
        if (!fits)
            return Refusal{texts::UnwritableText, customer + u'/' + path};
    }
    return plan;
}

// All that making `path` adds.
QString outermostMissing(QString path)
{
    for (QString parent = QFileInfo(path).path(); parent != path && !QFileInfo::exists(parent);
         parent = QFileInfo(parent).path())
        path = parent;
    return path;
}

// Also the customers folder, if missing.
void makeCustomerFolder(const QString& path, UndoSteps& undo)
{
    if (QFileInfo(path).isDir())
        return;
    // Undo covers a half-made path, parents included.
    undo.add([made = outermostMissing(path)] { QDir(made).removeRecursively(); });
    if (const int fault = platform::files::makeFolders(path))
        platform::raiseFileError(fault, path);
}

// The customer folder must be there.
void makeFolderInside(const QString& path, UndoSteps& undo)
{
    if (QFileInfo(path).isDir())
        return;
    if (const platform::files::FileResult made = platform::files::makeFolder(path); !made)
        platform::raiseFileError(made.number(), path);
    undo.add([path] { QDir(path).removeRecursively(); });
}

void renameFolder(const QString& parent, const QString& from, const QString& to, UndoSteps& undo)
{
    if (renameWithoutReplace(parent, from, to) != FolderResult::Done)
        platform::raiseFileError(platform::error::PathFileAccess, parent + u'/' + from);
    undo.add([parent, from, to] { renameWithoutReplace(parent, to, from); });
}

void writeFile(const QString& path, const QByteArray& bytes, UndoSteps& undo)
{
    // Else undo could restore a truncated file.
    std::optional<QByteArray> before;
    if (QFile::exists(path)) {
        before = platform::files::readWhole(path);
        if (!before)
            platform::raiseFileError(platform::error::PathFileAccess, path);
    }
    if (const platform::files::FileResult written = platform::files::writeBytesAtomically(path, bytes); !written)
        platform::raiseFileError(written.number(), path);
    undo.add([path, before] {
        if (before)
            (void)platform::files::writeBytesAtomically(path, *before);
        else
            (void)platform::files::removeFile(path);
    });
}

// All but the customer folder's rename.
void carryOut(const SavePlan& plan, const QString& customer, UndoSteps& undo, const std::function<void()>& stepDone)
{
    if (!plan.documentsFolder.isEmpty()) {
        makeFolderInside(customer + u'/' + plan.documentsFolder, undo);
        stepDone();
    }
    for (const HistoryPlan& history : plan.histories) {
        if (!history.current.isEmpty() && history.current != history.target)
            renameFolder(customer, history.current, history.target, undo);
        else
            makeFolderInside(customer + u'/' + history.target, undo);
        stepDone();
    }
    for (const FileWrite& file : plan.files) {
        writeFile(customer + u'/' + file.path, file.bytes, undo);
        stepDone();
    }
}

// Refused when the disk will not move it.
std::optional<Refusal> renameCustomer(const CustomerPlace& place, const QString& currentName, const QString& folderName)
{
    const FolderOutcome renamed = renameCustomerFolder(place.users(), currentName, folderName);
    switch (renamed.kind) {
    case FolderResult::Done: return std::nullopt;
    case FolderResult::Failed:
        // Not writable: an error, not "in use".
        if (renamed.cause.number() == platform::error::PermissionDenied)
            platform::raiseFileError(platform::error::PermissionDenied, place.users());
        return Refusal{texts::FolderInUse, place.customer(currentName)};
    case FolderResult::Missing: platform::raiseFileError(platform::error::PathNotFound, place.customer(currentName));
    default: return Refusal{texts::FolderExists, folderName};
    }
}

} // namespace

std::optional<Refusal> UserDataSave(CustomerState& state, const CustomerPlace& place, const QString& currentName,
                                    const QString& folderName, const std::function<void()>& afterEachStep)
{
    const auto planned = planSave(state, place, currentName, folderName);
    if (const auto* refusal = std::get_if<Refusal>(&planned))
        return *refusal;
    const SavePlan& plan = std::get<SavePlan>(planned);
    const auto stepDone = [&] {
        if (afterEachStep)
            afterEachStep();
    };

    // Rename last: until then "UserData.csv", written last,
    // tells the list the folder's intended name.
    const bool renamed = !currentName.isEmpty() && currentName != folderName;
    UndoSteps undo;
    try {
        if (currentName.isEmpty()) {
            makeCustomerFolder(place.customer(folderName), undo);
            stepDone();
        }
        carryOut(plan, place.customer(currentName.isEmpty() ? folderName : currentName), undo, stepDone);
        if (renamed) {
            if (auto refusal = renameCustomer(place, currentName, folderName)) {
                undo.takeBack();
                return refusal;
            }
            stepDone();
        }
    } catch (...) {
        undo.takeBack();
        throw;
    }
    state.CurUserFolder = folderName;
    for (const HistoryPlan& history : plan.histories)
        state.HistoryFolderNames[std::size_t(history.slot)] = history.target;
    return std::nullopt;
}

} // namespace customers
