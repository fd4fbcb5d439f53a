// The received folder's point names on arbitrary bytes: every entry names a measurement file and
// holds a name on one line, and the lines written for them read back as the same entries.
#include "instrument/core/meas_file_name.h"
#include "platform/files/cp932.h"
#include "platform/files/listing.h"
#include "received/core/point_names.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const received::PointNames names = received::parsePointNames(bytes);
    const QString pattern = QString::fromLatin1(instrument::MeasFilePattern);
    for (const auto& [file, name] : names)
        if (!platform::files::matchesPattern(file, pattern) || name.isEmpty() || name.contains(u'\r')
            || name.contains(u'\n'))
            __builtin_trap();
    QByteArray written;
    for (const QString& line : received::pointNameLines(names))
        written += platform::files::encodeCp932(line + QStringLiteral("\r\n"));
    if (received::parsePointNames(written) != names)
        __builtin_trap();
    return 0;
}
