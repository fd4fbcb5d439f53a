// Each entry names a file and holds one line; written
// lines read back alike. Damaged bytes give no entries,
// carrying only files their lines name.
#include "instrument/core/meas_file_name.h"
#include "platform/files/cp932.h"
#include "platform/files/listing.h"
#include "received/core/point_names.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

// Parses the input as a list of point names in memory, then reads the same bytes as a file and
// holds the two results against each other. An undamaged read must give the same names; a damaged
// one gives none and may carry entries only for files that the parse in memory also found. The
// parsed names are also written as lines, encoded and parsed again, which must bring back the same
// list.
void checkFileRead(QByteArrayView bytes, const received::PointNames& parsed)
{
    static const QTemporaryDir folder;
    QFile file(received::pointNamesPath(folder.path()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes.data(), bytes.size()) != bytes.size())
        __builtin_trap();
    // Closing flushes the buffered bytes; the reader opens the file by itself and could otherwise
    // see it cut short.
    file.close();
    const received::PointNamesRead read = received::readPointNamesFile(folder.path());
    if (!read.damaged && read.names != parsed)
        __builtin_trap();
    if (read.damaged && !read.names.empty())
        __builtin_trap();
    for (const auto& entry : read.carried)
        if (!parsed.contains(entry.first))
            __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const received::PointNames names = received::parsePointNames(bytes);
    const QString pattern = QString::fromLatin1(instrument::MeasFilePattern);
    // A line break in a name would spread its entry over two lines when written.
    for (const auto& [file, name] : names)
        if (!platform::files::matchesPattern(file, pattern) || name.isEmpty() || name.contains(u'\r')
            || name.contains(u'\n'))
            __builtin_trap();
    QByteArray written;
    for (const QString& line : received::pointNameLines(names))
        written += platform::files::encodeCp932(line + QStringLiteral("\r\n"));
    if (received::parsePointNames(written) != names)
        __builtin_trap();
    checkFileRead(bytes, names);
    return 0;
}
