/*
 * Fills the customer state from the history folders on disk, slot by slot: first the head with
 * title and memo, then the picture list, then the contractors. Stamps and damage marks go into the
 * state under a key of slot and file name, while the report collects the paths to tell the user
 * about. Reading can also write: a title that differs from its folder's is corrected, and pictures
 * named by full path in an old head are copied and listed. The head must be parsed before the
 * pictures, because its paths are what gets taken over.
 */
#include "customers/history_read.h"

#include "customers/core/customer_formats.h"
#include "customers/core/customer_io.h"
#include "customers/core/customer_tree.h"
#include "customers/core/memo_box.h"
#include "customers/picture_storage.h"
#include "platform/errors.h"
#include "platform/files/replacing_write.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace customers {

namespace {

// Keeps a slot and its paths together, so that the report's path and the state's key are built
// from the same history.
struct HistoryFiles {
    int slot;
    QString folder;
    QString pictureFolder;
    QString path(const QString& file) const { return folder + u'/' + file; }
};

// The content that could be read stays in use; the mark only records that the file must not be
// written over.
void noteDamage(CustomerState& state, ReadReport& report, const HistoryFiles& files, const QString& file)
{
    report.damaged << files.path(file);
    state.DamagedFiles.insert(damagedFileKey(files.slot, file));
}

// A pipe, a dangling link: told, never written over.
bool noteUnreadable(CustomerState& state, ReadReport& report, const HistoryFiles& files, const QString& file)
{
    // False means there was nothing to note, which takeOverPictures then treats as a list that
    // does not exist yet.
    if (!platform::files::noteUnreadableFile(report.skipped, files.folder, file))
        return false;
    state.DamagedFiles.insert(damagedFileKey(files.slot, file));
    return true;
}

void noteStamp(CustomerState& state, const HistoryFiles& files, const QString& file,
               const platform::files::FileStamp& stamp)
{
    state.FileStamps.insert(damagedFileKey(files.slot, file), stamp);
}

// The new stamp is noted only after a successful write; on failure the stamp from reading stands.
// A null notStored keeps the failure out of the report.
bool tryWrite(CustomerState& state, const HistoryFiles& files, const QString& file, const QStringList& lines,
              QStringList* notStored)
{
    const QString path = files.path(file);
    try {
        noteStamp(state, files, file, writeCustomerLines(path, lines));
        return true;
    } catch (const platform::RuntimeError& error) {
        if (notStored)
            *notStored << path + QStringLiteral(": ") + error.description();
        return false;
    }
}

// Copies full-path pictures of an old head (lines 6-9) into
// the picture folder and "PictureData.csv", emptying only
// lines taken over. Listed slots keep theirs.
void takeOverPictures(CustomerState& state, const HistoryFiles& files, const LinesRead& meas, ReadReport& report)
{
    WorkHistory& history = state.WorkHistoryList[files.slot];
    const QString picturePath = files.path(formats::PictureDataFile);
    const auto pictureData = readCustomerLines(picturePath);
    noteStamp(state, files, formats::PictureDataFile, stampOfRead(pictureData, picturePath));
    // With an unreadable list the paths from the head stay in memory and nothing is copied.
    if (!pictureData && noteUnreadable(state, report, files, formats::PictureDataFile))
        return;
    if (pictureData && !pictureData->clean)
        noteDamage(state, report, files, formats::PictureDataFile);
    // Taking a picture over rewrites both files, so damage in either one rules it out for the
    // whole history. A missing list does not, since it can be created.
    const bool mayRewrite = meas.clean && (!pictureData || pictureData->clean);

    const std::array<QString, PictureSlots> listed =
        formats::parsePictureData(pictureData ? pictureData->lines : QStringList{});
    QStringList pictureLines = pictureData ? pictureData->lines : QStringList{};
    // A short or missing list is padded so that pictureLines[j] exists for each slot; lines beyond
    // the slots are kept as they are.
    while (pictureLines.size() < PictureSlots)
        pictureLines << QString();

    std::array<bool, PictureSlots> takenOver{};
    for (int j = 0; j < PictureSlots; ++j) {
        // A listed name wins over a path in the head. The list holds bare names, so the picture
        // folder is put in front.
        if (!listed[j].isEmpty()) {
            history.Picture[j] = files.pictureFolder + u'/' + listed[j];
            continue;
        }
        const QString old = history.Picture[j];
        // A list line that has text but gave no picture name is left alone rather than
        // overwritten.
        if (old.isEmpty() || !mayRewrite || !pictureLines[j].isEmpty() || !QFileInfo(old).isFile())
            continue;
        try {
            // A failed copy is reported and the loop goes on, so one bad picture does not hold
            // back the others; its slot keeps the old path.
            if (const auto copy = storePictureCopy(old, files.pictureFolder)) {
                history.Picture[j] = copy->path;
                pictureLines[j] = copy->fileName;
                takenOver[j] = true;
            }
        } catch (const platform::RuntimeError& error) {
            report.notStored << old + QStringLiteral(": ") + error.description();
        }
    }

    const bool anyTaken = std::find(takenOver.begin(), takenOver.end(), true) != takenOver.end();
    if (!anyTaken) {
        // Make a missing list; failing loses nothing.
        if (!pictureData)
            tryWrite(state, files, formats::PictureDataFile, pictureLines, nullptr);
        return;
    }
    // The list is written before the head is emptied. In the other order, a failed list would
    // leave the copies named in neither file.
    if (!tryWrite(state, files, formats::PictureDataFile, pictureLines, &report.notStored))
        return; // the head keeps naming the pictures, so the next read tries again
    QStringList measLines = meas.lines;
    for (int j = 0; j < PictureSlots; ++j)
        if (takenOver[j])
            measLines[5 + j].clear();
    tryWrite(state, files, formats::MeasDataFile, measLines, &report.notStored);
}

// A save cut between a history folder's rename and the rewrite
// of its file, or its take-back cut between the two: the folder
// holds the measurements and the title typed last, so it wins.
void takeTitleOfFolder(CustomerState& state, const HistoryFiles& files, const QString& folderName, LinesRead& meas,
                       ReadReport& report)
{
    const QString title = titleOfFolder(folderName);
    // Set before the checks below, so the folder's title is used in memory even when the file may
    // not be rewritten.
    state.WorkHistoryList[files.slot].Title = title;
    // Damaged or linked: never written over; a save names it.
    if (!meas.clean || !platform::files::mayReplace(files.path(formats::MeasDataFile)))
        return;
    // Changes the caller's lines, not a copy: takeOverPictures may write them again afterwards and
    // would otherwise bring the old title back.
    meas.lines[0] = title;
    tryWrite(state, files, formats::MeasDataFile, meas.lines, &report.notStored);
}

void readHistory(CustomerState& state, const HistoryFiles& files, const QString& folderName, ReadReport& report)
{
    auto meas = readCustomerLines(files.path(formats::MeasDataFile));
    noteStamp(state, files, formats::MeasDataFile, stampOfRead(meas, files.path(formats::MeasDataFile)));
    if (meas) {
        WorkHistory& history = state.WorkHistoryList[files.slot];
        formats::parseMeasData(meas->lines, history);
        // An empty title is filled from the folder in memory only; a title that disagrees with the
        // folder also has its file corrected.
        if (history.Title.isEmpty())
            history.Title = titleOfFolder(folderName);
        else if (!folderHoldsTitle(folderName, history.Title))
            takeTitleOfFolder(state, files, folderName, *meas, report);
        if (!meas->clean)
            noteDamage(state, report, files, formats::MeasDataFile);
        if (memoIsCut(history.Memo))
            report.cutMemos << files.path(formats::MeasDataFile);
        // Must come before the pictures are taken over, because storePictureCopy throws when its
        // destination is not a folder.
        QDir().mkpath(files.pictureFolder);
        takeOverPictures(state, files, *meas, report);
    } else if (noteUnreadable(state, report, files, formats::MeasDataFile)) {
        // Listed by folder title: data stays reachable.
        state.WorkHistoryList[files.slot].Title = titleOfFolder(folderName);
    }
    // Read whether or not the head could be, so a lost head does not hide the contractors.
    const auto contractors = readCustomerLines(files.path(formats::ContractorFile));
    noteStamp(state, files, formats::ContractorFile, stampOfRead(contractors, files.path(formats::ContractorFile)));
    if (contractors) {
        state.ContractorList[files.slot] = formats::parseContractors(contractors->lines);
        if (!contractors->clean)
            noteDamage(state, report, files, formats::ContractorFile);
    } else {
        noteUnreadable(state, report, files, formats::ContractorFile);
    }
}

} // namespace

void readHistories(CustomerState& state, const QString& customerFolder, const TreeNames& names, ReadReport& report)
{
    for (int slot = 0; slot < HistorySlots; ++slot) {
        // The index is the slot itself, so gaps are fine: names in slots 0 and 2 fill those two
        // and leave slot 1 untouched.
        const QString& name = state.HistoryFolderNames[slot];
        if (name.isEmpty())
            continue;
        const QString folder = customerFolder + u'/' + name;
        readHistory(state, {slot, folder, folder + u'/' + names.pictureFolderIn(folder)}, name, report);
    }
}

} // namespace customers
