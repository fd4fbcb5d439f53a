/*
 * Turns the program's Windows-style paths into native ones by text alone, without asking the disk.
 * toNative() unifies the separators, takes off the drive and puts the rest under one of two base
 * folders. Those are stored without a final slash, which under() relies on when joining.
 * joinPath() works without a map and leaves drives as they are.
 */
#include "platform/files/path_map.h"

#include "platform/sys/system_info.h"

namespace platform::files {

namespace {

QString withForwardSlashes(QStringView path)
{
    QString native = path.toString();
    native.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return native;
}

// Stops at one character, so the root "/" survives.
QString withoutFinalSlash(QString folder)
{
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

// isLetter() also accepts letters beyond ASCII, hence the limit on the code.
bool startsWithDrive(QStringView path)
{
    return path.size() >= 2 && path[1] == QLatin1Char(':') && path[0].isLetter() && path[0].unicode() < 0x80;
}

// `rest` follows "C:"; C:\ProgramData or inside.
bool isProgramData(QStringView rest)
{
    static constexpr QStringView name = u"/ProgramData";
    if (!rest.startsWith(name, Qt::CaseInsensitive))
        return false;
    // "/ProgramData2" shares the prefix but has "2" at index 12, so it belongs to home.
    return rest.size() == name.size() || rest[name.size()] == QLatin1Char('/');
}

QString under(const QString& folder, QStringView rest)
{
    if (rest.isEmpty())
        return folder;
    if (rest[0] != QLatin1Char('/'))
        return folder + QLatin1Char('/') + rest.toString();
    // Prefixing the root would give "//x".
    if (folder == QLatin1String("/"))
        return rest.toString();
    return folder + rest.toString();
}

} // namespace

PathMap::PathMap(const QString& homeFolder, const QString& cacheFolder)
    : home_(withoutFinalSlash(homeFolder))
    , cache_(withoutFinalSlash(cacheFolder))
{
}

PathMap::PathMap(const sys::SystemInfo& info) : PathMap(info.homeFolder, info.cacheFolder) {}

QString PathMap::toNative(QStringView programPath) const
{
    const QString path = withForwardSlashes(programPath);
    if (!startsWithDrive(path))
        return path;
    if (path[0].toUpper() != QLatin1Char('C'))
        return {};
    // A view into `path`, valid because under() builds its own string before `path` goes.
    const QStringView rest = QStringView(path).mid(2);
    if (isProgramData(rest))
        return under(cache_, rest.mid(QStringView(u"/ProgramData").size()));
    return under(home_, rest);
}

QString joinPath(std::initializer_list<QStringView> parts)
{
    QString joined;
    for (QStringView part : parts) {
        QString piece = withForwardSlashes(part);
        if (joined.isEmpty()) {
            joined = piece;
            continue;
        }
        if (piece.isEmpty())
            continue;
        const bool joinedEnds = joined.endsWith(QLatin1Char('/'));
        const bool pieceStarts = piece.startsWith(QLatin1Char('/'));
        // Both sides bring a slash, so the piece loses its first: "a\" and "\b" give "a/b".
        if (joinedEnds && pieceStarts)
            joined += QStringView(piece).mid(1);
        else if (joinedEnds || pieceStarts)
            joined += piece;
        else
            joined += QLatin1Char('/') + piece;
    }
    return joined;
}

} // namespace platform::files
