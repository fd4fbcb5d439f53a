#pragma once
// Reading, saving and emptying the open customer.
#include "customers/core/customer_model.h"
#include "customers/core/customer_tree.h"
#include "customers/core/save_refusal.h"
#include "platform/errors.h"

#include <QStringList>
#include <functional>
#include <optional>

namespace customers {

// Customer tree root and language-given names.
struct CustomerPlace {
    QString SaveFolder; // the data root
    TreeNames names;
    QString users() const { return usersFolder(SaveFolder); }
    QString customer(const QString& folderName) const { return users() + u'/' + folderName; }
};

// Shown once, as one warning (readWarning).
struct ReadReport {
    bool customerFound = false; // the folder held "UserData.csv"
    QStringList missing;        // files a customer always has
    QStringList damaged;        // cut short, or bytes outside code page 932
    QStringList notStored;      // with the reason
    QStringList cutMemos;       // memo longer than its box shows
    // Non-UTF-8 folders, unreadable history files.
    std::vector<platform::files::SkippedName> skipped;
    bool faulty() const { return !missing.isEmpty() || !damaged.isEmpty() || !notStored.isEmpty(); }
    bool needsWarning() const { return faulty() || !cutMemos.isEmpty(); }
};
// Texts 940 and 978, each with its files; or "".
QString readWarning(const ReadReport& report, const text::TextTable& texts);

struct UserFileRead {
    UserRecord user;
    bool found = false;
    bool complete = false; // all ten field lines there
    bool clean = false;    // every byte code page 932
    platform::files::FileStamp stamp;
};
// "UserData.csv", as the customer list reads it.
UserFileRead readUserFile(const QString& customerFolder);

// `folderName`: number_name; starts from empty records.
// Takes over old "MeasData.csv" pictures (history_read.h). A
// history whose file names another title than its folder (a
// save cut short) takes the folder's and stores it.
ReadReport UserDataRead(CustomerState& state, const CustomerPlace& place, const QString& folderName);

// Where a test stops a save or its take-back, as a kill could,
// or writes as another program could.
struct SaveSeams {
    std::function<void()> afterEachStep = {};
    std::function<void()> afterEachTakeBackStep = {};
    // The file's new bytes are flushed; its last look comes next.
    std::function<void(const QString& path)> beforeEachReplace = {};
};

// A disk fault stopped the save, and its take-back had to leave
// what another program wrote meanwhile.
class SaveTakenBack : public platform::RuntimeError {
public:
    SaveTakenBack(const platform::RuntimeError& fault, QStringList left)
        : platform::RuntimeError(fault), leftAsFound(std::move(left))
    {
    }
    QStringList leftAsFound;
};

// `currentName`: "" if never saved. Folders, then files
// ("UserData.csv" last), then the rename. Checks come first,
// and each file is checked again just before it is replaced;
// a refusal midway undoes all, as does a disk fault, which is
// rethrown. The take-back never undoes what another program
// changed since, and names it. A missing data root or customer
// folder is never made (error 76).
// On success sets CurUserFolder, HistoryFolderNames.
std::optional<Refusal> UserDataSave(CustomerState& state, const CustomerPlace& place, const QString& currentName,
                                    const QString& folderName, const SaveSeams& seams = {});

// The picture list of `slot`'s folder, written at once unless
// another program changed it since (refused); throws disk faults.
std::optional<Refusal> replacePictureList(CustomerState& state, int slot, const QString& historyFolder,
                                          const std::array<QString, PictureSlots>& names);

// No customer open: empty records, no histories.
void UserMemoryClear(CustomerState& state);

} // namespace customers
