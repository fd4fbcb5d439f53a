#pragma once
// Which names may become folder and file names the program makes: customer and history folders
// and the names language texts give on disk.
#include <QString>
#include <QStringView>

namespace text {

enum class NameProblem { None, Empty, ForbiddenCharacter, DotName, BlankAtEnd, ControlCharacter, NotCodePage932, TooLong };

// A name the user gives to a customer or construction-history folder: none of
// / > < ? : ; " \ * |, not "." or "..", no ASCII blank at either end, no control character, every
// character in code page 932, at most 255 bytes on disk.
NameProblem folderNameProblem(QStringView name);
inline bool isSafeFolderName(QStringView name) { return folderNameProblem(name) == NameProblem::None; }

// The name a Windows disk gives a folder made as `name`: it drops trailing periods and blanks.
// Folders are made under this name, so that the other program finds them; the name itself is
// kept as typed in the files.
QString windowsFolderName(QStringView name);

} // namespace text
