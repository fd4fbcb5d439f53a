// Nothing named lies outside the data folder.
#include "history/core/move_journal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

// Cuts the input into a move journal and a pointer file, writes one to a history folder and the
// other to the folder of received files, and reads both back. Each path that comes out must lie
// below the data root. The folders are made once, while both files are overwritten for each input.
void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QTemporaryDir dir;
    static const QString root = dir.path() + QStringLiteral("/data");
    static const QString history = root + QStringLiteral("/USER_DATA/0001_A/1_roof");
    static const QString received = root + QStringLiteral("/FORWARD_DATA");
    static const bool made = QDir().mkpath(history) && QDir().mkpath(received);
    if (!made)
        std::abort();

    // The journal, then the pointer after a separator.
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype separator = input.indexOf("\n=====\n");
    put(history::moveJournalPath(history), separator < 0 ? input : input.left(separator));
    // The separator is 7 bytes long, hence the + 7. Without one the pointer file is written empty,
    // so that the last input's pointer does not linger.
    put(history::movePointerPath(received), separator < 0 ? QByteArray() : input.mid(separator + 7));

    // The slash after root keeps a sibling such as "data2" from matching, and "/../" could climb
    // out again after a good start.
    const auto inside = [](const QString& path) { return path.startsWith(root + u'/') && !path.contains(QStringLiteral("/../")); };
    if (const std::optional<history::MoveJournal> journal = history::readMoveJournal(history))
        for (const history::MoveEntry& entry : journal->entries)
            if (!inside(entry.receivedPath))
                std::abort();
    for (const QString& named : history::movePointer(received))
        if (!inside(named))
            std::abort();
    return 0;
}
