#include "history/history_totals_file.h"

#include "history/history_folder.h"
#include "platform/files/cp932.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <array>

namespace history {

namespace {

constexpr qint64 FirstTotalsLine = 2;
constexpr qint64 HeadLines = 9; // title, date, three totals, four old picture lines
constexpr qint64 ChunkBytes = 64 * 1024;

QByteArray storedLine(const QString& value)
{
    if (value == u"--")
        return {};
    return QByteArrayLiteral("SEL_OK,") + platform::files::encodeCp932(value);
}

// Copies the lines of the old file into `out`, lines 2 to 4 replaced.
class TotalsRewriter {
public:
    explicit TotalsRewriter(const StoredTotals& totals)
        : totals_{storedLine(totals.pm), storedLine(totals.voc), storedLine(totals.isc)}
    {
    }

    // False once the file has more lines than allowed.
    bool feed(const char* bytes, qint64 size, QByteArray& out)
    {
        for (qint64 i = 0; i < size; ++i) {
            const char c = bytes[i];
            if (pendingCr_) {
                pendingCr_ = false;
                if (c == '\n') {
                    if (!endLine(out))
                        return false;
                    continue;
                }
                content('\r', out); // a lone CR is part of the line
            }
            if (c == '\r')
                pendingCr_ = true;
            else
                content(c, out);
        }
        return true;
    }

    // The last line when it has no line end, then the empty lines up to HeadLines.
    bool finish(QByteArray& out)
    {
        if (pendingCr_) {
            pendingCr_ = false;
            content('\r', out);
        }
        if (lineHasBytes_ && !endLine(out))
            return false;
        while (line_ < HeadLines)
            endLine(out);
        return true;
    }

private:
    bool replaced() const { return line_ >= FirstTotalsLine && line_ < FirstTotalsLine + qint64(totals_.size()); }

    void content(char c, QByteArray& out)
    {
        lineHasBytes_ = true;
        if (!replaced())
            out += c;
    }

    bool endLine(QByteArray& out)
    {
        if (replaced())
            out += totals_[line_ - FirstTotalsLine];
        out += "\r\n";
        lineHasBytes_ = false;
        return ++line_ <= MaxTotalsFileLines;
    }

    std::array<QByteArray, 3> totals_;
    qint64 line_ = 0;
    bool lineHasBytes_ = false;
    bool pendingCr_ = false;
};

} // namespace

TotalsWrite writeStoredTotals(const QString& historyFolder, const StoredTotals& totals)
{
    const QString path = totalsFilePath(historyFolder);
    if (!QFileInfo(path).isFile())
        return TotalsWrite::Missing;
    QFile old(path);
    if (!old.open(QIODevice::ReadOnly))
        return TotalsWrite::Unreadable;
    QSaveFile fresh(path);
    if (!fresh.open(QIODevice::WriteOnly))
        return TotalsWrite::WriteFailed;

    TotalsRewriter rewriter(totals);
    QByteArray chunk(ChunkBytes, Qt::Uninitialized);
    QByteArray out;
    for (;;) {
        const qint64 got = old.read(chunk.data(), ChunkBytes);
        if (got < 0) {
            fresh.cancelWriting();
            return TotalsWrite::Unreadable;
        }
        out.clear();
        const bool fits = got == 0 ? rewriter.finish(out) : rewriter.feed(chunk.constData(), got, out);
        if (!fits) {
            fresh.cancelWriting();
            return TotalsWrite::TooLong;
        }
        if (fresh.write(out) != out.size()) {
            fresh.cancelWriting();
            return TotalsWrite::WriteFailed;
        }
        if (got == 0)
            break;
    }
    // commit() alone would take a file whose buffered end failed to reach the disk.
    if (!fresh.flush()) {
        fresh.cancelWriting();
        return TotalsWrite::WriteFailed;
    }
    return fresh.commit() ? TotalsWrite::Written : TotalsWrite::WriteFailed;
}

} // namespace history
