/*
 * Loads one customer from its folder into the state, and empties that state again. UserDataRead
 * clears first, then reads the user file, the maker file and the histories, collecting in the
 * report what was missing or damaged. Only an unusable folder name or an unreadable user file ends
 * the load early; a missing maker file is just reported. At the end the live data and its as-read
 * copies agree, which later checks for unsaved typing rely on.
 */
#include "customers/customer_files.h"

#include "customers/core/customer_formats.h"
#include "customers/core/customer_io.h"
#include "customers/core/customer_names.h"
#include "customers/core/memo_box.h"
#include "customers/history_read.h"
#include "text/core/text_numbers.h"
#include "text/core/text_table.h"

namespace customers {

namespace {

// Empties only what the files fill; group totals and the array window's own values stay.
void clearStoredArray(ArrayLayout& layout)
{
    layout.PmMaxText.clear();
    layout.ExDataText.clear();
    layout.Maker.fill({});
    layout.Row.fill({});
    layout.Tail.fill({});
}

void clearHistories(CustomerState& state)
{
    state.WorkHistoryList.fill({});
    state.ContractorList.fill({});
    state.HistoryFolderNames.fill({});
    state.WorkHistoryCount = 0;
    // These keys hold only slot and file name, so entries left over would be taken for the next
    // customer's files.
    state.DamagedFiles.clear();
    state.FileStamps.clear();
    // Must come after the lists are emptied, or the old customer's texts would count as waiting
    // for a save.
    state.historiesRead();
}

void noteDamage(CustomerState& state, ReadReport& report, const QString& path, const QString& fileName, bool clean)
{
    report.damaged << path;
    // An incomplete file is only reported; bytes outside the code page also bar it from being
    // rewritten.
    if (!clean)
        state.DamagedFiles.insert(damagedFileKey(-1, fileName));
}

} // namespace

QString readWarning(const ReadReport& report, const text::TextTable& texts)
{
    // Up to two sections, each a heading with its entries on lines below; with nothing to tell the
    // result is empty.
    QStringList parts;
    if (report.faulty())
        parts << (QStringList{texts[texts::CustomerFilesDamaged]} + report.missing + report.damaged + report.notStored)
                     .join(u'\n');
    if (!report.cutMemos.isEmpty())
        parts << (QStringList{texts[texts::MemosCut]} + report.cutMemos).join(u'\n');
    return parts.join(QStringLiteral("\n\n"));
}

UserFileRead readUserFile(const QString& customerFolder)
{
    UserFileRead read;
    const QString path = customerFolder + u'/' + formats::UserDataFile;
    const auto lines = readCustomerLines(path);
    // Stamped even when the read failed, so the caller still learns what stood at the path.
    read.stamp = stampOfRead(lines, path);
    if (!lines)
        return read;
    read.found = true;
    read.clean = lines->clean;
    read.user = formats::parseUserData(lines->lines, &read.complete);
    return read;
}

ReadReport UserDataRead(CustomerState& state, const CustomerPlace& place, const QString& folderName)
{
    ReadReport report;
    // Cleared before any test, so an early return leaves no customer open and not the previous
    // one.
    state.CurUser = {};
    state.CurUserFolder.clear();
    clearStoredArray(state.CurArray);
    clearStoredArray(state.ReadArray);
    clearHistories(state);
    const QString folder = place.customer(folderName);
    if (!isDirectChildName(folderName)) {
        report.missing << folder;
        return report;
    }

    const UserFileRead user = readUserFile(folder);
    if (!user.found) {
        report.missing << folder + u'/' + formats::UserDataFile;
        return report;
    }
    report.customerFound = true;
    state.CurUser = user.user;
    state.CurUserFolder = folderName;
    state.FileStamps.insert(damagedFileKey(-1, formats::UserDataFile), user.stamp);
    const QString userPath = folder + u'/' + formats::UserDataFile;
    if (!user.complete || !user.clean)
        noteDamage(state, report, userPath, formats::UserDataFile, user.clean);
    if (memoIsCut(user.user.Memo))
        report.cutMemos << userPath;

    const QString makerPath = folder + u'/' + formats::MakerDataFile;
    const auto maker = readCustomerLines(makerPath);
    // Recorded with or without a maker file, so that a later save has something to compare with.
    state.FileStamps.insert(damagedFileKey(-1, formats::MakerDataFile), stampOfRead(maker, makerPath));
    if (maker) {
        bool complete = false;
        // Parses straight into CurArray, which is why it was emptied above.
        formats::parseMakerData(maker->lines, state.CurArray, &complete);
        if (!complete || !maker->clean)
            noteDamage(state, report, makerPath, formats::MakerDataFile, maker->clean);
    } else {
        report.missing << makerPath;
    }
    state.ReadArray = state.CurArray;

    state.HistoryFolderNames = historyFoldersBySlot(folder, place.names, &report.skipped);
    // Searched from the top because numbers may have gaps: folders 1, 2 and 5 give a count of 5.
    // With no folder the count stays 0 from the clearing.
    for (int slot = HistorySlots - 1; slot >= 0; --slot)
        if (!state.HistoryFolderNames[slot].isEmpty()) {
            state.WorkHistoryCount = slot + 1;
            break;
        }
    readHistories(state, folder, place.names, report);
    // Taken once the histories are in; any earlier, freshly loaded memos would look like unsaved
    // typing.
    state.historiesRead();
    return report;
}

// Goes further than the clearing in UserDataRead: the group totals and the current page are reset
// as well. The customer list and its selection are kept.
void UserMemoryClear(CustomerState& state)
{
    state.CurUser = {};
    state.CurUserFolder.clear();
    clearStoredArray(state.CurArray);
    state.CurArray.StringTotalPm.fill({});
    clearStoredArray(state.ReadArray);
    clearHistories(state);
    state.WorkHistoryCur = 0;
}

} // namespace customers
