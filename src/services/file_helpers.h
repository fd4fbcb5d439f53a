#pragma once
// Small file and folder helpers.
#include <QString>
#include <cstdint>
#include <functional>

namespace services {

class ProgramBasics;

// Paths are native (platform/files/path_map.h); folder
// paths may end with "/" or not.

// The file's name; "" if missing, a folder, hidden, empty
// or 256 characters or longer.
QString FileCheck(const QString& path);
// The same for a folder.
QString FolderCheck(const QString& path);
// With parents; true if it exists afterwards. Paths the
// checks above call missing are not made.
bool MkFol(const QString& path);
// 0, or the error number after the error box. A read-only
// entry anywhere refuses it all up front.
std::int32_t DlFol(ProgramBasics& program, const QString& path);
// Into `destination` itself; false after the error box.
bool FolCopy(ProgramBasics& program, const QString& source, const QString& destination, bool overwrite,
             const std::function<void()>& afterEach = {});
// 0, or the error number after the error box.
std::int32_t FolCopyFault(ProgramBasics& program, const QString& source, const QString& destination, bool overwrite,
                          const std::function<void()>& afterEach = {});
// Into a new folder of its own: faster, but on disk only
// once the caller flushes (platform/files/folder_tree.h).
std::int32_t NewFolderCopyFault(ProgramBasics& program, const QString& source, const QString& destination,
                                const std::function<void()>& afterEach = {});
// Line ends plus one. Unreadable: retry or end the program;
// missing: the error box, then 0.
std::int32_t GetFileLine(ProgramBasics& program, const QString& path);
// "YYYY/MM/DD HH:NN:SS", Japan time (UTC+9) whatever the
// PC's zone; "" if no such file.
QString FileTimeGet(const QString& path);
// If missing, made first with an empty marker file. When
// the desktop cannot open it, a message names it.
void OpenDocumentsFolder(ProgramBasics& program, const QString& folder, const QString& marker);
// Case-blind; a missing `folder` throws error 76.
bool SubFolderExists(const QString& folder, const QString& name);
// Unawaited; nothing if the file does not exist.
void RunSubSystem(ProgramBasics& program, const QString& file);

} // namespace services
