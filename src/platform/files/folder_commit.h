#pragma once
// Finishing a folder written without waiting for the disk:
// flushed, then renamed, so a crash leaves the working name.
#include <QString>

namespace platform::files {

// "File already exists": the final name is taken.
inline constexpr int NameTaken = 58;

// 0, or the fault (file_fault.h), e.g. a late refusal.
int syncFileSystem(const QString& path);

// Flushed. 0, NameTaken (`to` left alone), or the fault.
int renameFolderNoReplace(const QString& from, const QString& to);

// The first free of "<stem><ending>", "<stem>-2<ending>"...
// A dangling link counts as taken.
QString freeName(const QString& folder, const QString& stem, const QString& ending);

} // namespace platform::files
