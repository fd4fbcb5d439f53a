#pragma once
// The open customer in memory: its details, the array layout of its site, its construction
// histories with their contractors, and the customer list's entries.
#include <QSet>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace customers {

inline constexpr int BlockCount = 10;     // string groups of an array layout
inline constexpr int RowsPerBlock = 5;    // module rows of one string group
inline constexpr int RowCount = BlockCount * RowsPerBlock;
inline constexpr int HistorySlots = 100;  // construction histories numbered 1 to 100
inline constexpr int PictureSlots = 4;    // pictures of one construction history
inline constexpr int ContractorRows = 5;  // contractor rows of one construction history
inline constexpr const char* NoTotal = "----";

struct UserRecord {
    QString ManageNo, Name, Kana, SiteName, PostCode, Address, Tel1, Tel2, Mail, RegDate;
    QString Memo; // may span lines
    bool operator==(const UserRecord&) const = default;
};

// One row of the customer list.
struct UserListEntry {
    QString ManageNo, Name, Kana, SiteName, PostCode, Address, Tel1, RegDate;
    // The customer folder the row was read from: the customer opens from there, whatever its name.
    QString Folder;
    bool operator==(const UserListEntry&) const = default;
};
UserListEntry listEntryOf(const UserRecord& user);

struct ModuleRow {
    QString Model, Series, Parallel, Pm, Voc, Isc;
    bool operator==(const ModuleRow&) const = default;
};

struct BlockTail {
    QString Group, PcMaker, PcModel;
    bool operator==(const BlockTail&) const = default;
};

// Rows 5b to 5b + 4 belong to block b. Element 10 of the block arrays and row 50 are spare.
struct ArrayLayout {
    QString PmMaxText;
    std::array<QString, BlockCount + 1> Maker;
    std::array<ModuleRow, RowCount + 1> Row;
    std::array<BlockTail, BlockCount + 1> Tail;
    QString ExDataText; // may span lines
    // Held in memory only: the group totals of the array-layout window.
    std::array<QString, BlockCount + 1> StringTotalPm;
    // Correction coefficients filled from the module catalogue by the array-layout window; the
    // customer files neither store nor empty them.
    std::array<QString, BlockCount + 1> PmTempCoef, Alpha, Beta, Rs, K, CellsV, CellsH;
};

struct WorkHistory {
    QString Title, Date;
    std::array<QString, PictureSlots + 1> Picture; // full paths in the picture folder; 4 is spare
    QString Memo;                                  // may span lines
    QString PmTotal, VocTotal, IscTotal;           // "----" when no measurement is selected
    bool operator==(const WorkHistory&) const = default;
};

struct ContractorRec {
    std::array<QString, ContractorRows + 1> CompanyName, Tel, Charge; // 5 is spare
    bool operator==(const ContractorRec&) const = default;
};

struct CustomerState {
    UserRecord CurUser;
    // The folder the open customer was read from or last saved to; empty while the customer on the
    // page has no folder yet.
    QString CurUserFolder;
    ArrayLayout CurArray;
    std::array<WorkHistory, HistorySlots> WorkHistoryList;
    std::array<ContractorRec, HistorySlots> ContractorList;
    // The highest history number found by the last read: pages 0 to WorkHistoryCount - 1 are
    // stored histories (some may be gaps), page WorkHistoryCount is the new page.
    std::int32_t WorkHistoryCount = 0;
    std::int32_t WorkHistoryCur = 0;
    // The folder read for each slot, empty where there is none.
    std::array<QString, HistorySlots> HistoryFolderNames;

    std::vector<UserListEntry> UserList;
    std::int32_t UserListCur = 0;
    std::int32_t UserGridRow = 0; // 0 = none
    // The construction-history name was touched since the last save or rename check.
    bool WorkNameEdited = false;

    // Files of the open customer that held bytes outside code page 932: they are never
    // rewritten. Keys as made by damagedFileKey.
    QSet<QString> DamagedFiles;

    // The histories' typed texts (names, memos, contractors) as last read.
    std::array<WorkHistory, HistorySlots> ReadHistoryList;
    std::array<ContractorRec, HistorySlots> ReadContractorList;
    // What the histories hold now is what was read: nothing waits for a save.
    void historiesRead();
    // Something typed into a history since it was read, kept for the next save; leaving the
    // customer drops it.
    bool historiesWaiting() const;

    // The new page is offered only while its slot can still become a history folder.
    bool newPageOffered() const { return WorkHistoryCount < HistorySlots - 1; }
    // Something was typed into history `slot`: a name, a memo or a contractor.
    bool historyTyped(int slot) const;
    // The pages there are to turn: the stored histories, and the new page once something typed
    // there waits for the next save.
    int pageCount() const;
};

// "UserData.csv" or "MakerData.csv" with slot -1; a history's file with its slot.
QString damagedFileKey(int slot, const QString& fileName);

} // namespace customers
