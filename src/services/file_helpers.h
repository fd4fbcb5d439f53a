#pragma once
// The small file and folder operations every part of the program uses. Paths are native (see
// platform/files/path_map.h for turning the program's Windows paths into them); a folder path
// may end with "/" or not. The existence tests answer with a name, "" meaning missing.
#include <QString>
#include <cstdint>
#include <functional>

namespace services {

class ProgramBasics;

// The file's name when a file exists at `path`; "" when not, for a folder, for a hidden
// (dot-) file, and for an empty path or one of 256 characters or more.
QString FileCheck(const QString& path);
// The same for a folder: its own name, or "".
QString FolderCheck(const QString& path);
// Creates the folder with every missing parent; true when it exists afterwards. A path the
// existence tests would call missing is not created.
bool MkFol(const QString& path);
// Deletes the folder with all it holds: 0, or the error number after the error box. A read-only
// entry anywhere in it refuses the deletion before anything is deleted.
std::int32_t DlFol(ProgramBasics& program, const QString& path);
// Copies the content of `source` into `destination` itself; false after the error box.
// `afterEach` runs after every copied entry.
bool FolCopy(ProgramBasics& program, const QString& source, const QString& destination, bool overwrite,
             const std::function<void()>& afterEach = {});
// The same, giving 0 or the error number after the error box.
std::int32_t FolCopyFault(ProgramBasics& program, const QString& source, const QString& destination, bool overwrite,
                          const std::function<void()>& afterEach = {});
// The same into a folder that only this copy writes into, made by the caller under a name of its
// own: faster, but nothing is on the disk until the caller flushes it (platform/files/folder_tree.h).
std::int32_t NewFolderCopyFault(ProgramBasics& program, const QString& source, const QString& destination,
                                const std::function<void()>& afterEach = {});
// The line number at the end of a text file: its line ends plus one. A file that cannot be read
// asks to retry or to end the program; a missing file shows the error box and gives 0.
std::int32_t GetFileLine(ProgramBasics& program, const QString& path);
// Last-write time as "YYYY/MM/DD HH:NN:SS" in Japan time (UTC + 9 hours, whatever this PC's
// zone); "" when there is no such file.
QString FileTimeGet(const QString& path);
// Opens a documents folder, made first, with its empty marker file, when missing.
void OpenDocumentsFolder(ProgramBasics& program, const QString& folder, const QString& marker);
// Whether `folder` holds a sub-folder named `name`, letter case aside. A missing folder throws
// error 76 to the caller.
bool SubFolderExists(const QString& folder, const QString& name);
// Has the desktop open an existing file with its program, without waiting; nothing otherwise.
void RunSubSystem(ProgramBasics& program, const QString& file);

} // namespace services
