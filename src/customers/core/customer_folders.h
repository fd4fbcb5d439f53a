#pragma once
// Customer folders: no replacing, direct children only.
#include "customers/core/customer_tree.h"
#include "platform/files/file_fault.h"

#include <QString>

namespace customers {

enum class FolderResult {
    Done,
    BadName, // new name unfit for a folder, or old one no direct child
    Exists,  // the target is taken
    Missing, // the folder to act on is not there (or is no real folder)
    Failed,  // the disk refused
};
// Failed carries why.
using FolderOutcome = platform::files::WithCause<FolderResult>;

// 0 for a result that is no refusal.
int refusalText(FolderResult result);

// In one step; refused when parent/to exists.
FolderOutcome renameWithoutReplace(const QString& parent, const QString& from, const QString& to);

FolderOutcome renameCustomerFolder(const QString& usersFolder, const QString& oldName, const QString& newName);
// A customer read from `current` under another name stays there
// while `wanted` is taken, unless a new number or name was typed.
QString folderToSave(const QString& usersFolder, const QString& current, const QString& wanted, bool keyTyped);
// Takes an existing folder only while it has no customer file.
FolderResult createCustomerFolder(const QString& usersFolder, const QString& name);

// To "<its number>_<newTitle>".
FolderOutcome renameHistoryFolder(const QString& customerFolder, const QString& listedName, const QString& newTitle);

// Then renumbers the other histories 1, 2, 3... in order.
FolderOutcome deleteHistory(const QString& customerFolder, const QString& listedName, const TreeNames& names);
FolderOutcome renumberHistories(const QString& customerFolder, const TreeNames& names);

} // namespace customers
