#pragma once
// Folder operations on the customer tree. A rename never replaces an existing folder, and only a
// direct child of the given folder is ever renamed or deleted.
#include "customers/core/customer_tree.h"
#include "platform/files/file_fault.h"

#include <QString>

namespace customers {

enum class FolderResult {
    Done,
    BadName, // the new name may not be a folder name, or the old one is no direct child
    Exists,  // the target is taken
    Missing, // the folder to act on is not there (or is no real folder)
    Failed,  // the disk refused
};
// Failed carries why.
using FolderOutcome = platform::files::WithCause<FolderResult>;

// The text a refusal is shown with (575 for a name, 687 for a taken folder); 0 for none.
int refusalText(FolderResult result);

// Renames parent/from to parent/to in one step, refusing when parent/to exists.
FolderOutcome renameWithoutReplace(const QString& parent, const QString& from, const QString& to);

FolderOutcome renameCustomerFolder(const QString& usersFolder, const QString& oldName, const QString& newName);
// The folder a save of the customer read from `current` (empty for a new one) writes into: its
// number and name's own folder `wanted`, except that a folder whose name only disagreed with its
// file (renamed or copied by hand, left by a rename cut short) stays where it is while `wanted`
// is taken. A number or name the user typed anew always asks for `wanted`.
QString folderToSave(const QString& usersFolder, const QString& current, const QString& wanted, bool keyTyped);
// Makes the folder of a new customer; an existing folder is taken only while it holds no
// customer file.
FolderResult createCustomerFolder(const QString& usersFolder, const QString& name);

// Gives the history folder `listedName` the name number_title.
FolderOutcome renameHistoryFolder(const QString& customerFolder, const QString& listedName, const QString& newTitle);

// Deletes the history folder `listedName` with its contents, then numbers the remaining history
// folders 1, 2, 3, ... in their order; the documents folder and other folders stay as they are.
FolderOutcome deleteHistory(const QString& customerFolder, const QString& listedName, const TreeNames& names);
FolderOutcome renumberHistories(const QString& customerFolder, const TreeNames& names);

} // namespace customers
