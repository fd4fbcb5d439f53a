#pragma once
// Folder operations on the customer tree. A rename never replaces an existing folder, and only a
// direct child of the given folder is ever renamed or deleted.
#include "customers/core/customer_tree.h"

#include <QString>

namespace customers {

enum class FolderResult {
    Done,
    BadName, // the new name may not be a folder name, or the old one is no direct child
    Exists,  // the target is taken
    Missing, // the folder to act on is not there (or is no real folder)
    Failed,  // the disk refused
};

// The text a refusal is shown with (575 for a name, 687 for a taken folder); 0 for none.
int refusalText(FolderResult result);

// Renames parent/from to parent/to in one step, refusing when parent/to exists.
FolderResult renameWithoutReplace(const QString& parent, const QString& from, const QString& to);

FolderResult renameCustomerFolder(const QString& usersFolder, const QString& oldName, const QString& newName);
// A customer folder whose name is not the number and name its "UserData.csv" holds is given that
// name: a save writes the file before it renames the folder, so the file is the newer word. Gives
// the folder's name afterwards; it stays as it was when that name is taken or the disk refuses.
QString settleCustomerFolder(const QString& usersFolder, const QString& folderName, const UserRecord& user);
// Makes the folder of a new customer; an existing folder is taken only while it holds no
// customer file.
FolderResult createCustomerFolder(const QString& usersFolder, const QString& name);

// Gives the history folder `listedName` the name number_title.
FolderResult renameHistoryFolder(const QString& customerFolder, const QString& listedName, const QString& newTitle);

// Deletes the history folder `listedName` with its contents, then numbers the remaining history
// folders 1, 2, 3, ... in their order; the documents folder and other folders stay as they are.
FolderResult deleteHistory(const QString& customerFolder, const QString& listedName, const TreeNames& names);
FolderResult renumberHistories(const QString& customerFolder, const TreeNames& names);

} // namespace customers
