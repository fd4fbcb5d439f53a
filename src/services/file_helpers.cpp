/*
 * Wraps file and folder work in checks and fault handling, so that many failures reach the caller
 * as an empty string, false or an error number. The checks judge a path by its type and last name,
 * and folder creation and the opening helpers build on them. Tree copies and deletion catch a
 * RuntimeError, show its box and return its number. SubFolderExists and the marker write let their
 * errors out to the caller instead.
 */
#include "services/file_helpers.h"

#include "platform/error_box.h"
#include "platform/files/file_fault.h"
#include "platform/files/folder_tree.h"
#include "platform/files/path_map.h"
#include "platform/files/text_file.h"
#include "services/program_basics.h"
#include "services/system_helpers.h"
#include "text/core/text_numbers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <limits>

namespace services {

using namespace platform;

namespace {

// "/a/" becomes "/a", while "/" alone stays whole. QFileInfo::fileName() is empty for a path
// ending in a slash, so without this FolderCheck would report an existing folder as missing.
QString withoutFinalSlash(const QString& path)
{
    return path.size() > 1 && path.endsWith(QLatin1Char('/')) ? path.chopped(1) : path;
}

// "" for a hidden entry.
QString visibleName(const QFileInfo& info)
{
    // Looks at the last name alone: "/a/.b/c" gives "c" although a parent folder is hidden.
    const QString name = info.fileName();
    return name.startsWith(QLatin1Char('.')) ? QString() : name;
}

QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

// Both kinds of tree copy go through here, so they share the box title and the result. Exceptions
// other than RuntimeError pass through.
std::int32_t copyFault(ProgramBasics& program, const std::function<void()>& copy)
{
    try {
        copy();
        return 0;
    } catch (const RuntimeError& error) {
        showErrorBox(program.dialogs(), QStringLiteral("FolCopy"), error);
        return error.number();
    }
}

} // namespace

QString FileCheck(const QString& path)
{
    if (path.isEmpty() || !files::withinPathLimit(path))
        return {};
    const QFileInfo info(path);
    // isFile() follows symbolic links, so a link to a file passes under the link's own name.
    return info.isFile() ? visibleName(info) : QString();
}

QString FolderCheck(const QString& path)
{
    if (path.isEmpty() || !files::withinPathLimit(path))
        return {};
    const QFileInfo info(withoutFinalSlash(path));
    return info.isDir() ? visibleName(info) : QString();
}

bool MkFol(const QString& path)
{
    if (path.isEmpty() || !files::withinPathLimit(path))
        return false;
    QDir().mkpath(path);
    // The answer comes from a fresh FolderCheck, not from mkpath's result.
    return !FolderCheck(path).isEmpty();
}

std::int32_t DlFol(ProgramBasics& program, const QString& path)
{
    try {
        files::removeFolderTree(withoutFinalSlash(path));
        return 0;
    } catch (const RuntimeError& error) {
        showErrorBox(program.dialogs(), QStringLiteral("DlFol"), error);
        return error.number();
    }
}

bool FolCopy(ProgramBasics& program, const QString& source, const QString& destination, bool overwrite,
             const std::function<void()>& afterEach)
{
    return FolCopyFault(program, source, destination, overwrite, afterEach) == 0;
}

std::int32_t FolCopyFault(ProgramBasics& program, const QString& source, const QString& destination, bool overwrite,
                          const std::function<void()>& afterEach)
{
    return copyFault(program, [&] {
        files::copyFolderTree(withoutFinalSlash(source), withoutFinalSlash(destination),
                              overwrite ? files::ExistingFiles::Replace : files::ExistingFiles::Refuse, afterEach);
    });
}

std::int32_t NewFolderCopyFault(ProgramBasics& program, const QString& source, const QString& destination,
                                const std::function<void()>& afterEach)
{
    return copyFault(program, [&] {
        files::copyIntoNewFolder(withoutFinalSlash(source), withoutFinalSlash(destination), afterEach);
    });
}

std::int32_t GetFileLine(ProgramBasics& program, const QString& path)
{
    return guarded(program.dialogs(), QStringLiteral("GetFileLine"), std::int32_t(0), [&]() -> std::int32_t {
        for (;;) {
            // Tested again on each turn, so a file that vanishes while the question is open raises
            // FileNotFound on the retry.
            if (!QFileInfo::exists(path))
                raiseError(error::FileNotFound);
            QFile file(path);
            // Stays empty when the open fails, which leads to the question below.
            std::optional<qint64> ends;
            if (file.open(QIODevice::ReadOnly))
                ends = files::countLineEnds(file);
            if (ends) {
                // One is added next, so 2147483646 line ends are the most that fit and give
                // 2147483647. A file without line ends gives 1.
                if (*ends >= std::numeric_limits<std::int32_t>::max())
                    raiseError(error::Overflow);
                return std::int32_t(*ends + 1);
            }
            const auto answer = dialogs::ask(program.dialogs(), program.langText(texts::FileInUseQuestion),
                                             QStringLiteral("GetFileLine"), dialogs::Buttons::RetryCancel,
                                             dialogs::Icon::Question);
            // end() does not return, so only Retry leads to another turn.
            if (answer != dialogs::Answer::Retry)
                program.end();
        }
    });
}

QString FileTimeGet(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return {};
    // Japan time, as the instrument's clock keeps.
    constexpr int JapanAheadOfUtc = 9 * 3600;
    // The nine hours are added to UTC, so the PC's zone plays no part: 2023-05-01 20:30:00 UTC
    // gives "2023/05/02 05:30:00".
    const QDateTime stamp = info.lastModified().toUTC().addSecs(JapanAheadOfUtc);
    const QDate date = stamp.date();
    const QTime time = stamp.time();
    // The first arg() fills %1, the lowest marker; the call with five strings then fills %2 to %6
    // together.
    return QStringLiteral("%1/%2/%3 %4:%5:%6")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(twoDigits(date.month()), twoDigits(date.day()), twoDigits(time.hour()), twoDigits(time.minute()),
             twoDigits(time.second()));
}

bool SubFolderExists(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    // Empty is tested apart because QDir takes an empty path as the current folder, which would
    // then be searched.
    if (folder.isEmpty() || !dir.exists())
        raiseError(error::PathNotFound);
    // Both sides are upper-cased, so "User_Data" on disk matches "USER_DATA" even where file names
    // are case-sensitive. Hidden folders are compared too.
    const QString wanted = name.toUpper();
    for (const QString& entry : dir.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        if (entry.toUpper() == wanted)
            return true;
    return false;
}

void OpenDocumentsFolder(ProgramBasics& program, const QString& folder, const QString& marker)
{
    // A folder that already passes the check gets no marker. If the folder could not be made, the
    // marker write fails too and raises an error with the marker's path, so nothing is opened.
    if (FolderCheck(folder).isEmpty()) {
        MkFol(folder);
        const QString markerPath = folder + u'/' + marker;
        if (const platform::files::FileResult written = platform::files::writeTextLines(markerPath, {QString()}); !written)
            platform::raiseFileError(written.number(), markerPath);
    }
    ShellOpenTelling(program, folder, texts::FolderCannotOpen);
}

void RunSubSystem(ProgramBasics& program, const QString& file)
{
    // FileCheck also gives "" for folders and hidden files, so those are not opened either.
    if (FileCheck(file).isEmpty())
        return;
    // Not awaited; nor checked if an opener took it.
    program.runtime.shellOpen->open(file);
}

} // namespace services
