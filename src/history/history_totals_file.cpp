#include "history/history_totals_file.h"

#include "history/history_folder.h"
#include "platform/files/cp932.h"
#include "platform/files/text_file.h"

#include <QFile>
#include <QFileInfo>

namespace history {

namespace {

constexpr qsizetype FirstTotalsLine = 2;
constexpr qsizetype HeadLines = 9; // title, date, three totals, four old picture lines

QByteArray storedLine(const QString& value)
{
    if (value == u"--")
        return {};
    return QByteArrayLiteral("SEL_OK,") + platform::files::encodeCp932(value);
}

} // namespace

TotalsWrite writeStoredTotals(const QString& historyFolder, const StoredTotals& totals)
{
    const QString path = totalsFilePath(historyFolder);
    if (!QFileInfo(path).isFile())
        return TotalsWrite::Missing;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return TotalsWrite::Unreadable;
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return TotalsWrite::Unreadable;

    // Split at CR LF only: a lone CR or LF is a byte of its line, and goes back as it was.
    QList<QByteArray> lines = platform::files::splitCrLfLines(old);
    if (lines.size() > MaxTotalsFileLines)
        return TotalsWrite::TooLong;
    if (lines.size() < HeadLines)
        lines.resize(HeadLines);
    lines[FirstTotalsLine] = storedLine(totals.pm);
    lines[FirstTotalsLine + 1] = storedLine(totals.voc);
    lines[FirstTotalsLine + 2] = storedLine(totals.isc);
    QByteArray bytes;
    bytes.reserve(old.size() + 64);
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return platform::files::writeBytesAtomically(path, bytes) ? TotalsWrite::Written : TotalsWrite::WriteFailed;
}

} // namespace history
