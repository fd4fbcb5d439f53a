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
#include "platform/files/replacing_write.h"
#include "platform/files/shared_write.h"
#include "platform/files/text_file.h"
#include "platform/files/whole_read.h"
#include "services/data_root.h"
#include "text/core/text_numbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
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

// Paths below the customer folder: `path` once the histories
// are renamed, `pathNow` before.
struct FileWrite {
    QString path;
    QString pathNow;
    QString stampKey; // damagedFileKey; none for a new file
    QStringList lines;
    QByteArray bytes; // of `lines`, once they fit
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

// folderNow: the history's folder before the save, below the
// customer's, and `folderOnDisk` its whole path.
// pictureDataStays: keep the picture list file.
void planHistoryFiles(const CustomerState& state, const HistoryPlan& plan, const QString& folderNow,
                      const QString& folderOnDisk, bool pictureDataStays, std::vector<FileWrite>& files)
{
    const WorkHistory& history = state.WorkHistoryList[std::size_t(plan.slot)];
    const auto existing = readCustomerLines(folderOnDisk + u'/' + formats::MeasDataFile);
    const bool selectionMark = existing && formats::hasSelectionMark(existing->lines);
    const auto add = [&](const QString& file, QStringList lines) {
        files.push_back({plan.target + u'/' + file, folderNow + u'/' + file, damagedFileKey(plan.slot, file),
                         std::move(lines), {}});
    };
    add(formats::MeasDataFile, formats::measDataLines(history, selectionMark));
    if (!pictureDataStays)
        add(formats::PictureDataFile, formats::pictureDataLines(existingPictureNames(history)));
    add(formats::ContractorFile, formats::contractorLines(state.ContractorList[std::size_t(plan.slot)]));
}

Refusal changedByOther(const QString& path, const QString& stampKey)
{
    const FileKeyParts key = partsOfFileKey(stampKey);
    return Refusal{texts::ChangedByOtherProgram, path, {}, {{key.slot, key.fileName, path}}};
}

// Refused when another program changed the file since this
// one read or wrote it.
std::optional<Refusal> changedMeanwhile(const CustomerState& state, const QString& path, const QString& stampKey,
                                        const platform::files::FileStamp& now)
{
    if (now == state.FileStamps.value(stampKey))
        return std::nullopt;
    return changedByOther(path, stampKey);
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
    std::vector<FileWrite>& files = plan.files;
    // Marker only in a new documents folder: one the user
    // deleted stays deleted.
    const QString documents = place.names.documentsFolderIn(onDisk);
    const QString marker = place.names.DocumentsMarkers.value(0);
    if (!documents.isEmpty() && !QFileInfo::exists(onDisk + u'/' + documents)) {
        plan.documentsFolder = documents;
        if (!marker.isEmpty())
            files.push_back({documents + u'/' + marker, documents + u'/' + marker, {}, {QString()}, {}});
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
        planHistoryFiles(state, history, folderNow, onDisk + u'/' + folderNow, keyChanged || renamed, files);
        plan.histories.push_back(history);
    }
    const auto customerFile = [&](const QString& file, QStringList lines) {
        files.push_back({file, file, damagedFileKey(-1, file), std::move(lines), {}});
    };
    customerFile(formats::MakerDataFile, formats::makerDataLines(state.CurArray));
    customerFile(formats::UserDataFile, formats::userDataLines(state.CurUser));
    for (FileWrite& file : files) {
        bool fits = true;
        file.bytes = customerFileBytes(file.lines, &fits);
        if (!fits)
            return Refusal{texts::UnwritableText, customer + u'/' + file.path};
    }
    // Before anything moves: a save that would lose another
    // program's change writes nothing. All are told at once, so
    // the user settles them with one answer.
    std::optional<Refusal> changed;
    for (const FileWrite& file : files) {
        const QString path = onDisk + u'/' + file.pathNow;
        const platform::files::FileStamp now = platform::files::FileStamp::current(path);
        if (now != platform::files::FileStamp::of(file.bytes))
            if (auto refusal = changedMeanwhile(state, path, file.stampKey, now)) {
                if (!changed)
                    changed = std::move(refusal);
                else
                    changed->changedFiles.push_back(refusal->changedFiles.front());
            }
    }
    if (changed)
        return *changed;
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

// From `inner` up to `outer`, while each is empty: another
// program may have saved into one meanwhile. What stays of
// them, or "".
QString removeEmptyFolders(const QString& inner, const QString& outer)
{
    for (QString folder = inner;; folder = QFileInfo(folder).path()) {
        if (!QDir().rmdir(folder))
            return QFileInfo(folder).isDir() ? folder : QString();
        if (folder == outer)
            return {};
    }
}

// Also the customers folder, if missing.
void makeCustomerFolder(const QString& path, UndoSteps& undo)
{
    if (QFileInfo(path).isDir())
        return;
    // Undo covers a half-made path, parents included.
    undo.add([path, made = outermostMissing(path)] { return removeEmptyFolders(path, made); });
    if (const int fault = platform::files::makeFolders(path))
        platform::raiseFileError(fault, path);
}

// The customer folder must be there. One another program made
// meanwhile is its: never taken back.
void makeFolderInside(const QString& path, UndoSteps& undo)
{
    if (QFileInfo(path).isDir())
        return;
    if (const platform::files::FileResult made = platform::files::makeFolder(path); !made) {
        if (made.cause() == EEXIST && QFileInfo(path).isDir())
            return;
        platform::raiseFileError(made.number(), path);
    }
    undo.add([path] { return removeEmptyFolders(path, path); });
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// Renamed back only while it holds what it did: another program
// that saved into it meanwhile finds it where it left it.
void renameFolder(const QString& parent, const QString& from, const QString& to, UndoSteps& undo)
{
    if (renameWithoutReplace(parent, from, to) != FolderResult::Done)
        platform::raiseFileError(platform::error::PathFileAccess, parent + u'/' + from);
    undo.add([parent, from, to, held = entriesOf(parent + u'/' + to)] {
        const QString renamed = parent + u'/' + to;
        if (entriesOf(renamed) != held || renameWithoutReplace(parent, to, from) != FolderResult::Done)
            return QFileInfo(renamed).isDir() ? renamed : QString();
        return QString();
    });
}

// Checked again once its bytes are flushed, just before it is
// replaced: two saves at one moment stop at the first file the
// other changed.
std::optional<Refusal> writeFile(const CustomerState& state, const QString& path, const FileWrite& file,
                                 UndoSteps& undo, const SaveSeams& seams)
{
    using platform::files::FileStamp;
    // Else undo could restore a truncated file.
    std::optional<QByteArray> before;
    FileStamp now;
    if (QFile::exists(path)) {
        before = platform::files::readWhole(path);
        if (!before)
            platform::raiseFileError(platform::error::PathFileAccess, path);
        now = FileStamp::of(*before);
    }
    const FileStamp written = FileStamp::of(file.bytes);
    // Nothing to write, nothing to take back; a link is still
    // refused below.
    if (now == written && platform::files::mayReplace(path))
        return std::nullopt;
    if (auto refusal = changedMeanwhile(state, path, file.stampKey, now))
        return refusal;
    const platform::files::Fallible<platform::files::PlacedFile> placed =
        platform::files::writeIfStill(path, file.bytes, now, [&] {
            if (seams.beforeEachReplace)
                seams.beforeEachReplace(path);
        });
    if (platform::files::changedMeanwhile(placed.result()))
        return changedByOther(path, file.stampKey);
    if (!placed)
        platform::raiseFileError(placed.result().number(), path);
    // Another program's later write stays, and is named.
    undo.add([path, before, placed = *placed] {
        return platform::files::takeBackIfStill(path, placed, before) ? QString() : path;
    });
    return std::nullopt;
}

// All but the customer folder's rename.
std::optional<Refusal> carryOut(const CustomerState& state, const SavePlan& plan, const QString& customer,
                                UndoSteps& undo, const SaveSeams& seams, const std::function<void()>& stepDone)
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
        if (auto refusal = writeFile(state, customer + u'/' + file.path, file, undo, seams))
            return refusal;
        stepDone();
    }
    return std::nullopt;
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

std::optional<Refusal> replacePictureList(CustomerState& state, int slot, const QString& historyFolder,
                                          const std::array<QString, PictureSlots>& names)
{
    const QString path = historyFolder + u'/' + formats::PictureDataFile;
    const QString key = damagedFileKey(slot, formats::PictureDataFile);
    if (auto refusal = changedMeanwhile(state, path, key, platform::files::FileStamp::current(path)))
        return refusal;
    const auto written = writeCustomerLinesIfStill(path, formats::pictureDataLines(names), state.FileStamps.value(key));
    if (!written)
        return changedByOther(path, key);
    state.FileStamps.insert(key, *written);
    return std::nullopt;
}

std::optional<Refusal> UserDataSave(CustomerState& state, const CustomerPlace& place, const QString& currentName,
                                    const QString& folderName, const SaveSeams& seams)
{
    const auto planned = planSave(state, place, currentName, folderName);
    if (const auto* refusal = std::get_if<Refusal>(&planned))
        return *refusal;
    const SavePlan& plan = std::get<SavePlan>(planned);
    const auto stepDone = [&] {
        if (seams.afterEachStep)
            seams.afterEachStep();
    };
    UndoSteps undo;
    const auto takenBack = [&](Refusal refusal) {
        refusal.leftAsFound = undo.takeBack(seams.afterEachTakeBackStep);
        return refusal;
    };

    // Rename last: until then "UserData.csv", written last,
    // tells the list the folder's intended name.
    const bool renamed = !currentName.isEmpty() && currentName != folderName;
    try {
        if (currentName.isEmpty()) {
            makeCustomerFolder(place.customer(folderName), undo);
            stepDone();
        }
        if (auto refusal = carryOut(state, plan, place.customer(currentName.isEmpty() ? folderName : currentName),
                                    undo, seams, stepDone))
            return takenBack(*refusal);
        if (renamed) {
            if (auto refusal = renameCustomer(place, currentName, folderName))
                return takenBack(*refusal);
            stepDone();
        }
    } catch (const platform::RuntimeError& fault) {
        if (QStringList left = undo.takeBack(seams.afterEachTakeBackStep); !left.isEmpty())
            throw SaveTakenBack(fault, std::move(left));
        throw;
    } catch (...) {
        undo.takeBack(seams.afterEachTakeBackStep);
        throw;
    }
    state.CurUserFolder = folderName;
    for (const HistoryPlan& history : plan.histories)
        state.HistoryFolderNames[std::size_t(history.slot)] = history.target;
    for (const FileWrite& file : plan.files)
        if (!file.stampKey.isEmpty())
            state.FileStamps.insert(file.stampKey, platform::files::FileStamp::of(file.bytes));
    return std::nullopt;
}

} // namespace customers
