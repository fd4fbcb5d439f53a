/*
 * Brings files changed by another program into the open customer without losing what the user
 * typed. For each changed file it finds the present path, reads and stamps it, parses it into a
 * record of the other side, and merges that with two records in memory: the user's and the one
 * last read. The last-read record then becomes the other side's, so a later comparison starts from
 * what is on disk now.
 */
#include "customers/other_versions.h"

#include "customers/core/customer_formats.h"
#include "customers/core/customer_io.h"
#include "customers/core/version_merge.h"

namespace customers {

namespace {

template <class Record>
void merge(Record& mine, Record& read, const Record& theirs)
{
    // The merge needs the old read value, so it is replaced only afterwards. With "A" read and
    // untouched and "B" on disk, the field becomes "B"; a typed "C" stays. Were read already "B",
    // the untouched "A" would look typed and be kept.
    mergeFields(mine, read, theirs);
    read = theirs;
}

// `folder`: the history's on disk now, below `customer`.
void takeHistoryFile(CustomerState& state, const TreeNames& names, int slot, const QString& customer,
                     const QString& folder, const QString& fileName, const QStringList& lines)
{
    const auto index = std::size_t(slot);
    // Contractors have a record of their own, so the history fields below are not involved.
    if (fileName == formats::ContractorFile)
        return merge(state.ContractorList[index], state.ReadContractorList[index], formats::parseContractors(lines));
    // Apart from this file's fields, theirs is what was read.
    WorkHistory theirs = state.ReadHistoryList[index];
    if (fileName == formats::MeasDataFile) {
        formats::parseMeasData(lines, theirs);
        theirs.Picture = state.ReadHistoryList[index].Picture; // the picture list holds them
        // The same fallback as when the history was first read; otherwise an empty title line
        // would look like a change made by the other program.
        if (theirs.Title.isEmpty())
            theirs.Title = titleOfFolder(folder);
    } else if (fileName == formats::PictureDataFile) {
        const QString history = customer + u'/' + folder;
        const QString pictures = history + u'/' + names.pictureFolderIn(history);
        const std::array<QString, PictureSlots> listed = formats::parsePictureData(lines);
        // Paths are rebuilt in full to be comparable with those in memory. An empty entry stays
        // empty instead of becoming the bare folder path.
        for (std::size_t k = 0; k < std::size_t(PictureSlots); ++k)
            theirs.Picture[k] = listed[k].isEmpty() ? QString() : pictures + u'/' + listed[k];
    }
    merge(state.WorkHistoryList[index], state.ReadHistoryList[index], theirs);
}

} // namespace

void takeOtherVersions(CustomerState& state, const CustomerPlace& place, const std::vector<ChangedFile>& files,
                       UserRecord& typed)
{
    const QString customer = place.customer(state.CurUserFolder);
    // Looked up on disk rather than taken from HistoryFolderNames, since a folder may have been
    // renamed in the meantime.
    const std::array<QString, HistorySlots> histories = historyFoldersBySlot(customer, place.names);
    for (const ChangedFile& file : files) {
        const QString key = damagedFileKey(file.slot, file.fileName);
        // A negative slot stands for a file directly in the customer's folder and must not be used
        // as an index.
        const QString folder = file.slot < 0 ? QString() : histories[std::size_t(file.slot)];
        if (file.slot >= 0 && folder.isEmpty())
            continue; // gone: the save names the folder
        const QString path = customer + u'/' + (folder.isEmpty() ? file.fileName : folder + u'/' + file.fileName);
        const auto read = readCustomerLines(path);
        // Stamped before the check below, so a file that could not be read gets its present stamp
        // too.
        state.FileStamps.insert(key, stampOfRead(read, path));
        if (!read)
            continue;
        if (!read->clean)
            state.DamagedFiles.insert(key); // never written over
        if (file.slot >= 0) {
            // The folder another program renamed is the one saved.
            state.HistoryFolderNames[std::size_t(file.slot)] = folder;
            takeHistoryFile(state, place.names, file.slot, customer, folder, file.fileName, read->lines);
        } else if (file.fileName == formats::UserDataFile) {
            const UserRecord theirs = formats::parseUserData(read->lines);
            // The page's details are the user's side here and CurUser is the version last read, so
            // CurUser is replaced only after the merge.
            mergeFields(typed, state.CurUser, theirs);
            state.CurUser = theirs;
        } else if (file.fileName == formats::MakerDataFile) {
            ArrayLayout theirs;
            formats::parseMakerData(read->lines, theirs);
            merge(state.CurArray, state.ReadArray, theirs);
        }
    }
}

} // namespace customers
