#pragma once
// Names fit for the folders and files the program makes.
#include <QString>
#include <QStringView>

namespace text {

enum class NameProblem { None, Empty, ForbiddenCharacter, DotName, BlankAtEnd, ControlCharacter, NotCodePage932, TooLong };

// For customer and construction-history folders.
NameProblem folderNameProblem(QStringView name);
inline bool isSafeFolderName(QStringView name) { return folderNameProblem(name) == NameProblem::None; }

// As Windows makes the folder, so its program finds it; the files
// keep the name as typed.
QString windowsFolderName(QStringView name);

} // namespace text
