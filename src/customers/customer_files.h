#pragma once
// Reading, saving and emptying the open customer.
#include "customers/core/customer_model.h"
#include "customers/core/customer_tree.h"
#include "customers/core/save_refusal.h"

#include <QStringList>
#include <functional>
#include <optional>

namespace customers {

// The customer tree's place and its language-given names.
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
    // Non-UTF-8 history folder names and unreadable history files,
    // told apart in the skipped-names message.
    std::vector<platform::files::SkippedName> skipped;
    bool faulty() const { return !missing.isEmpty() || !damaged.isEmpty() || !notStored.isEmpty(); }
    bool needsWarning() const { return faulty() || !cutMemos.isEmpty(); }
};
// Text 940 and the faulty files, then text 978 and the cut memos;
// empty when there is nothing to say.
QString readWarning(const ReadReport& report, const text::TextTable& texts);

struct UserFileRead {
    UserRecord user;
    bool found = false;
    bool complete = false; // all ten field lines there
    bool clean = false;    // every byte code page 932
};
// "UserData.csv", as the customer list reads it.
UserFileRead readUserFile(const QString& customerFolder);

// `folderName` is number_name. Starts from empty records, so nothing of the
// previous customer remains. Pictures named in an old "MeasData.csv" head are
// copied into the history's picture folder and those lines emptied.
ReadReport UserDataRead(CustomerState& state, const CustomerPlace& place, const QString& folderName);

// `currentName`: the folder now (empty if never saved). Order: a new
// customer's folder made, history folders renamed or made, files written
// ("UserData.csv" last), a renamed customer's folder renamed at the end;
// CurUserFolder and HistoryFolderNames follow.
// All checks, the move's too, come first; a disk failure after that puts
// everything back and rethrows. A missing data folder or existing customer's
// folder is never made: error 76 naming it.
std::optional<Refusal> UserDataSave(CustomerState& state, const CustomerPlace& place, const QString& currentName,
                                    const QString& folderName, const std::function<void()>& afterEachStep = {});

// No customer open: empty records, no histories.
void UserMemoryClear(CustomerState& state);

} // namespace customers
