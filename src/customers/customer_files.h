#pragma once
// Reading, saving and emptying the open customer.
#include "customers/core/customer_model.h"
#include "customers/core/customer_tree.h"
#include "customers/core/save_refusal.h"

#include <QStringList>
#include <functional>
#include <optional>

namespace customers {

// Where the customer tree lies and the language-given names inside it.
struct CustomerPlace {
    QString SaveFolder; // the data root
    TreeNames names;
    QString users() const { return usersFolder(SaveFolder); }
    QString customer(const QString& folderName) const { return users() + u'/' + folderName; }
};

// What a read met besides the data: shown once as one warning (readWarning).
struct ReadReport {
    bool customerFound = false; // the folder held "UserData.csv"
    QStringList missing;        // files a customer always has
    QStringList damaged;        // files cut short or holding bytes outside code page 932
    QStringList notStored;      // pictures or files the read could not store, with the reason
    QStringList cutMemos;       // files whose memo is longer than its box shows
    // History folders whose names are not UTF-8 and history files that cannot be read: told
    // apart, in the message of skipped names.
    std::vector<platform::files::SkippedName> skipped;
    bool faulty() const { return !missing.isEmpty() || !damaged.isEmpty() || !notStored.isEmpty(); }
    bool needsWarning() const { return faulty() || !cutMemos.isEmpty(); }
};
// Text 940 followed by the files concerned, then text 978 followed by the files whose memo is
// shown cut; empty when there is nothing to say.
QString readWarning(const ReadReport& report, const text::TextTable& texts);

struct UserFileRead {
    UserRecord user;
    bool found = false;
    bool complete = false; // all ten field lines were there
    bool clean = false;    // every byte was code page 932
};
// "UserData.csv" of one customer folder (as the customer list reads it).
UserFileRead readUserFile(const QString& customerFolder);

// Reads the customer of `folderName` (number_name) into `state`: details, array layout,
// construction histories with contractors. Starts from empty records, so nothing of the customer
// read before remains. Pictures named in the head of an old "MeasData.csv" are stored as copies in
// the history's picture folder and the lines that named them emptied.
ReadReport UserDataRead(CustomerState& state, const CustomerPlace& place, const QString& folderName);

// Writes the records of `state` as the customer `folderName`, whose folder is now `currentName`
// (empty for a customer not saved before): a new customer's folder is made, each named history
// folder renamed or made, every file written ("UserData.csv" last), and a renamed customer's
// folder given its new name at the end. `state.CurUserFolder` and `state.HistoryFolderNames`
// follow. Every check, the move's included, comes before anything moves; when the disk fails after
// that, the folders and files are put back as they were and the run-time error goes on to the
// caller. A data folder or an existing customer's folder that is not there is never made: error
// 76 naming it. `afterEachStep`, when given, runs after each step on the disk.
std::optional<Refusal> UserDataSave(CustomerState& state, const CustomerPlace& place, const QString& currentName,
                                    const QString& folderName, const std::function<void()>& afterEachStep = {});

// No customer open: empty records, no histories.
void UserMemoryClear(CustomerState& state);

} // namespace customers
