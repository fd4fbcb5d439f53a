// Any text: no crash, no out-of-range read.
#include "instrument/core/record_layouts.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const instrument::Clock clock = [] { return QDateTime(QDate(2025, 7, 1), QTime(9, 8, 7)); };
    instrument::DecodeState state;
    instrument::decodeShortRecord(bytes, state, clock);
    instrument::decodeLongRecord(bytes, state, clock);

    // The whole-text path needs a length a record
    // size divides: pad with blanks.
    // pad with blanks.
    const qsizetype size1120 = (bytes.size() + instrument::ShortRecordSize - 1) / instrument::ShortRecordSize
        * instrument::ShortRecordSize;
    QByteArray text = bytes.toByteArray();
    text.append(size1120 - text.size(), ' ');
    instrument::DecodeState transfer;
    const instrument::DecodedText decoded = instrument::decodeRecords(text, transfer, clock);
    for (const instrument::MeasRecord& record : decoded.records)
        if (record.pointCount() > instrument::MeasRecord::ClassicPoints)
            __builtin_trap();
    return 0;
}
