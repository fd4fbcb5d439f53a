#pragma once
// Small file and folder operations used throughout the program.
#include <QString>
#include <cstdint>
#include <functional>

namespace services {

class ProgramBasics;

// Paths are native (platform/files/path_map.h maps Windows ones); a folder
// path may end with "/" or not.

// The file's name; "" when missing, a folder, hidden (dot-file), empty,
// or 256 characters or longer.
QString FileCheck(const QString& path);
// The same for a folder.
QString FolderCheck(const QString& path);
// With every missing parent; true when it exists afterwards. A path the
// checks above would call missing is not made.
bool MkFol(const QString& path);
// 0, or the error number after the error box. A read-only entry anywhere
// refuses the deletion before anything is deleted.
std::int32_t DlFol(ProgramBasics& program, const QString& path);
// Content of `source` into `destination` itself; false after the error box.
bool FolCopy(ProgramBasics& program, const QString& source, const QString& destination, bool overwrite,
             const std::function<void()>& afterEach = {});
// 0, or the error number after the error box.
std::int32_t FolCopyFault(ProgramBasics& program, const QString& source, const QString& destination, bool overwrite,
                          const std::function<void()>& afterEach = {});
// Into a new folder only this copy writes to: faster, but nothing is on disk
// until the caller flushes it (platform/files/folder_tree.h).
std::int32_t NewFolderCopyFault(ProgramBasics& program, const QString& source, const QString& destination,
                                const std::function<void()>& afterEach = {});
// Line ends plus one. Unreadable: asks to retry or end the program;
// missing: the error box, then 0.
std::int32_t GetFileLine(ProgramBasics& program, const QString& path);
// "YYYY/MM/DD HH:NN:SS" in Japan time (UTC+9, whatever this PC's zone);
// "" when there is no such file.
QString FileTimeGet(const QString& path);
// A missing folder is made first, with its empty marker file.
void OpenDocumentsFolder(ProgramBasics& program, const QString& folder, const QString& marker);
// Letter case aside. A missing `folder` throws error 76.
bool SubFolderExists(const QString& folder, const QString& name);
// Without waiting; nothing when the file does not exist.
void RunSubSystem(ProgramBasics& program, const QString& file);

} // namespace services
