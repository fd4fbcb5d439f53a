#pragma once
// The open customer and the customer list, in memory.
#include "platform/files/file_stamp.h"

#include <QHash>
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

struct UserListEntry {
    QString ManageNo, Name, Kana, SiteName, PostCode, Address, Tel1, RegDate;
    // The customer opens from here, whatever the folder's name.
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

// Block b: rows 5b to 5b + 4. Block 10 and row 50 are spare.
struct ArrayLayout {
    QString PmMaxText;
    std::array<QString, BlockCount + 1> Maker;
    std::array<ModuleRow, RowCount + 1> Row;
    std::array<BlockTail, BlockCount + 1> Tail;
    QString ExDataText; // may span lines
    // Group totals of the array-layout window; never stored.
    std::array<QString, BlockCount + 1> StringTotalPm;
    // Set by the array-layout window; files never store or clear them.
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
    // Read from or saved to; empty until it has one.
    QString CurUserFolder;
    ArrayLayout CurArray;
    std::array<WorkHistory, HistorySlots> WorkHistoryList;
    std::array<ContractorRec, HistorySlots> ContractorList;
    // Pages below it are stored (gaps possible); it is the new page.
    std::int32_t WorkHistoryCount = 0;
    std::int32_t WorkHistoryCur = 0;
    // Empty where a slot has no folder.
    std::array<QString, HistorySlots> HistoryFolderNames;

    std::vector<UserListEntry> UserList;
    std::int32_t UserListCur = 0;
    std::int32_t UserGridRow = 0; // 0 = none
    // Touched since the last save or rename check.
    bool WorkNameEdited = false;

    // Files with bytes outside code page 932: never rewritten.
    QSet<QString> DamagedFiles;
    // Each file a save writes, as last read or written here, by
    // damagedFileKey; another program may change it meanwhile.
    // Unlisted: no file.
    QHash<QString, platform::files::FileStamp> FileStamps;

    // Typed texts (names, memos, contractors) as last read.
    std::array<WorkHistory, HistorySlots> ReadHistoryList;
    std::array<ContractorRec, HistorySlots> ReadContractorList;
    // The stored part as last read; the array window edits CurArray
    // in place. (CurUser itself is the record as read: the page's
    // boxes hold the typing.)
    ArrayLayout ReadArray;
    // Now nothing waits for a save.
    void historiesRead();
    // Typed since read, kept for the next save; leaving drops it.
    bool historiesWaiting() const;

    // Only while its slot can still become a history folder.
    bool newPageOffered() const { return WorkHistoryCount < HistorySlots - 1; }
    // A name, memo or contractor.
    bool historyTyped(int slot) const;
    // Plus the new page once typing there waits for a save.
    int pageCount() const;
};

// Slot -1 for UserData.csv and MakerData.csv.
QString damagedFileKey(int slot, const QString& fileName);
struct FileKeyParts {
    int slot;
    QString fileName;
};
// What damagedFileKey was given.
FileKeyParts partsOfFileKey(const QString& key);

} // namespace customers
