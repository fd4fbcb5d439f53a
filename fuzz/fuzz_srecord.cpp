// Accepted images are safe: records fit the buffer,
// one at least is data, none follows the termination.
#include "instrument/core/srecord_image.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The view borrows the input without copying it, so nothing is read past `size`.
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const instrument::SRecordReading reading = instrument::readSRecordImage(bytes);
    const auto* image = std::get_if<instrument::SRecordImage>(&reading);
    // A refused input ends the run here, so the checks below bind accepted images alone.
    if (!image)
        return 0;
    const QList<QByteArray>& records = image->records();
    // The digit after the leading S is the record type, and types 1 to 3 carry data.
    const auto isData = [](const QByteArray& record) { return record[1] >= '1' && record[1] <= '3'; };
    if (std::none_of(records.cbegin(), records.cend(), isData) || image->fileLength() != bytes.size())
        __builtin_trap();
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QByteArray& record = records[i];
        // S and the type digit make two characters and the rest is hex pairs, hence an even size.
        // A termination may stand only at the last index.
        if (record.size() > instrument::SRecordImage::MaxLineLength || record.size() % 2 != 0 ||
            (i + 1 < records.size() && instrument::isTermination(record)) || record.contains('\r') || record.contains('\n'))
            __builtin_trap();
    }
    return 0;
}
