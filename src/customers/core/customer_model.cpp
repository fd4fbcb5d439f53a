/*
 * Answers questions about the customer held in memory and makes the keys for its per-file records.
 * The waiting check compares the live histories with the copies historiesRead takes, so those
 * copies must be renewed whenever the lists match the disk again.
 */
#include "customers/core/customer_model.h"

namespace customers {

UserListEntry listEntryOf(const UserRecord& user)
{
    // Filled by position, and the members are all QString, so a swapped pair would still compile.
    // Folder stays empty for the caller to set.
    return {user.ManageNo, user.Name, user.Kana, user.SiteName, user.PostCode, user.Address, user.Tel1, user.RegDate, {}};
}

bool CustomerState::historyTyped(int slot) const
{
    const auto index = std::size_t(slot);
    const WorkHistory& history = WorkHistoryList[index];
    const ContractorRec& contractors = ContractorList[index];
    bool typed = !history.Title.isEmpty() || !history.Memo.isEmpty();
    for (int row = 0; row < ContractorRows; ++row)
        typed = typed || !contractors.CompanyName[row].isEmpty() || !contractors.Tel[row].isEmpty()
            || !contractors.Charge[row].isEmpty();
    return typed;
}

void CustomerState::historiesRead()
{
    ReadHistoryList = WorkHistoryList;
    ReadContractorList = ContractorList;
}

bool CustomerState::historiesWaiting() const
{
    for (std::size_t slot = 0; slot < std::size_t(HistorySlots); ++slot) {
        const WorkHistory& now = WorkHistoryList[slot];
        const WorkHistory& read = ReadHistoryList[slot];
        // Dates, pictures and totals are not compared, so a change in them alone does not count as
        // waiting.
        if (now.Title != read.Title || now.Memo != read.Memo || ContractorList[slot] != ReadContractorList[slot])
            return true;
    }
    return false;
}

int CustomerState::pageCount() const
{
    // With 3 stored pages, typing in slot 3 makes 4. The offer is tested first, so a count of 100
    // never indexes past the lists.
    return WorkHistoryCount + (newPageOffered() && historyTyped(WorkHistoryCount) ? 1 : 0);
}

QString damagedFileKey(int slot, const QString& fileName)
{
    return slot < 0 ? fileName : QString::number(slot) + '/' + fileName;
}

FileKeyParts partsOfFileKey(const QString& key)
{
    const qsizetype slash = key.indexOf(u'/');
    if (slash < 0)
        return {-1, key};
    return {key.left(slash).toInt(), key.mid(slash + 1)};
}

} // namespace customers
