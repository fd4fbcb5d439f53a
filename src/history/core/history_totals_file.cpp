/*
 * Rewrites the head lines of a history's totals file and passes the other lines through. Both
 * public writers hand rewriteLines a small change to make; it reads the whole file, splits it,
 * pads it, applies the change and writes it back atomically. Each way of failing ends before or at
 * that write, with its own outcome.
 */
#include "history/core/history_totals_file.h"

#include "history/core/history_folder.h"
#include "platform/files/cp932.h"
#include "platform/files/text_file.h"
#include "platform/files/whole_read.h"

#include <QFileInfo>

namespace history {

namespace {

constexpr qsizetype DateLine = 1;
constexpr qsizetype FirstTotalsLine = 2;
constexpr qsizetype HeadLines = 9; // title, date, three totals, four old picture lines

// "--" becomes a wholly empty line, without the prefix; "12.3" becomes "SEL_OK,12.3".
QByteArray storedLine(const QString& value)
{
    if (value == u"--")
        return {};
    return QByteArrayLiteral("SEL_OK,") + platform::files::encodeCp932(value);
}

// Shared by both rewrites so they keep other bytes alike.
template <class Change>
TotalsWritten rewriteLines(const QString& historyFolder, Change change)
{
    const QString path = totalsFilePath(historyFolder);
    // A folder or a dangling link by that name counts as unreadable; only when no entry stands
    // there is the file missing.
    if (const QFileInfo standing(path); !standing.isFile()) {
        if (standing.exists() || standing.isSymLink())
            return {TotalsWrite::Unreadable, platform::files::FileResult::refused()};
        return TotalsWrite::Missing;
    }
    const platform::files::Fallible<QByteArray> read = platform::files::readWhole(path);
    if (!read)
        return {TotalsWrite::Unreadable, read.result()};
    const QByteArray& old = *read;

    // CR LF only: a lone CR or LF stays a byte of its line.
    QList<QByteArray> lines = platform::files::splitCrLfLines(old);
    if (lines.size() > MaxTotalsFileLines)
        return TotalsWrite::TooLong;
    // Runs after the length check and only ever adds: 3 lines become 9, while 20 stay 20.
    if (lines.size() < HeadLines)
        lines.resize(HeadLines);
    change(lines);
    QByteArray bytes;
    // The 64 spare bytes are only a reserve; a longer result still grows the array.
    bytes.reserve(old.size() + 64);
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    const platform::files::FileResult written = platform::files::writeBytesAtomically(path, bytes);
    return {written ? TotalsWrite::Written : TotalsWrite::WriteFailed, written};
}

} // namespace

TotalsWritten writeStoredTotals(const QString& historyFolder, const StoredTotals& totals)
{
    // Every other line, the date included, keeps its bytes.
    return rewriteLines(historyFolder, [&](QList<QByteArray>& lines) {
        lines[FirstTotalsLine] = storedLine(totals.pm);
        lines[FirstTotalsLine + 1] = storedLine(totals.voc);
        lines[FirstTotalsLine + 2] = storedLine(totals.isc);
    });
}

TotalsWritten writeMoveDate(const QString& historyFolder, const QString& date)
{
    return rewriteLines(historyFolder, [&](QList<QByteArray>& lines) {
        lines[DateLine] = platform::files::encodeCp932(date);
        // They described the history before the move.
        for (qsizetype line = FirstTotalsLine; line < HeadLines; ++line)
            lines[line].clear();
    });
}

} // namespace history
