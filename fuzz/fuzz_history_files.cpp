// The selection memory never miscounts; rewrites
// keep every other line.
#include "history/core/history_folder.h"
#include "history/core/history_totals_file.h"
#include "history/core/selection_memory.h"
#include "platform/files/text_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

// Writes the input as the selection memory, then twice as the totals file of the same folder, and
// runs the history code on each. The memory may be refused, but an accepted one must hold the
// right number of ticks. After each successful rewrite checkRewrite() compares the file with the
// input line by line. The totals file is put back to the input before the second rewrite, so the
// two do not build on each other.
void put(const QString& path, QByteArrayView bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), bytes.size()) != bytes.size())
        std::abort();
}

// Lines from `from` are `expected`, the rest as
// they were, the head padded to nine lines.
void checkRewrite(const QString& folder, QByteArrayView before, qsizetype from, const QList<QByteArray>& expected)
{
    QFile file(history::totalsFilePath(folder));
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    const QList<QByteArray> old = platform::files::splitCrLfLines(before.toByteArray());
    const QList<QByteArray> after = platform::files::splitCrLfLines(file.readAll());
    // A file of 3 lines must come back with 9, one of 12 with 12.
    if (after.size() != std::max<qsizetype>(old.size(), 9))
        std::abort();
    for (qsizetype k = 0; k < after.size(); ++k) {
        const bool rewritten = k >= from && k < from + expected.size();
        // value(k) is empty past the old end, which is just what a padding line has to be.
        if (after[k] != (rewritten ? expected[k - from] : old.value(k)))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString folder = dir.path();

    put(history::selectionFilePath(folder), bytes);
    // The first byte picks a count from 0 to 7; the ticks must number one more.
    const int count = size > 0 ? data[0] % 8 : 0;
    if (const auto ticks = history::readSelectionMemory(folder, count); ticks && int(ticks->size()) != count + 1)
        std::abort();

    put(history::totalsFilePath(folder), bytes);
    if (history::writeStoredTotals(folder, {QStringLiteral("1.00"), QStringLiteral("--"), QStringLiteral("2.000")})
        == history::TotalsWrite::Written)
        checkRewrite(folder, bytes, 2, {"SEL_OK,1.00", "", "SEL_OK,2.000"});

    put(history::totalsFilePath(folder), bytes);
    // The date takes index 1 and the seven lines after it are emptied, so index 0 and those from 9
    // on must survive.
    if (history::writeMoveDate(folder, QStringLiteral("2025/07/01")) == history::TotalsWrite::Written)
        checkRewrite(folder, bytes, 1, {"2025/07/01", "", "", "", "", "", "", ""});
    return 0;
}
