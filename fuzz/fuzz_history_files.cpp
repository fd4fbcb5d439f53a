// The history folder's own files on arbitrary bytes: the selection memory reads without a crash
// and never gives a wrong count; the totals rewrite keeps every line but the totals, byte for byte.
#include "history/history_folder.h"
#include "history/history_totals_file.h"
#include "history/selection_memory.h"
#include "platform/files/text_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

void put(const QString& path, QByteArrayView bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), bytes.size()) != bytes.size())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString folder = dir.path();

    put(history::selectionFilePath(folder), bytes);
    const int count = size > 0 ? data[0] % 8 : 0;
    if (const auto ticks = history::readSelectionMemory(folder, count); ticks && int(ticks->size()) != count + 1)
        std::abort();

    put(history::totalsFilePath(folder), bytes);
    if (history::writeStoredTotals(folder, {QStringLiteral("1.00"), QStringLiteral("--"), QStringLiteral("2.000")})
        == history::TotalsWrite::Written) {
        QFile file(history::totalsFilePath(folder));
        if (!file.open(QIODevice::ReadOnly))
            std::abort();
        const QList<QByteArray> before = platform::files::splitCrLfLines(bytes.toByteArray());
        const QList<QByteArray> after = platform::files::splitCrLfLines(file.readAll());
        if (after.size() != std::max<qsizetype>(before.size(), 9))
            std::abort();
        for (qsizetype k = 0; k < before.size(); ++k)
            if ((k < 2 || k > 4) && after[k] != before[k])
                std::abort();
    }
    return 0;
}
