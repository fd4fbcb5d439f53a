#pragma once
// Which names may become folder names of the customer tree.
#include <QStringView>

namespace customers {

enum class NameProblem { None, Empty, ForbiddenCharacter, DotName, BlankAtEnd, ControlCharacter, NotCodePage932, TooLong };

// A name the user gives to a customer or construction-history folder: none of
// / > < ? : ; " \ * |, not "." or "..", no blank at either end, no control character, every
// character in code page 932, at most 255 bytes on disk.
NameProblem folderNameProblem(QStringView name);
inline bool isSafeFolderName(QStringView name) { return folderNameProblem(name) == NameProblem::None; }

// A name read from the disk that may be used to reach one direct child of a folder.
bool isDirectChildName(QStringView name);

} // namespace customers
