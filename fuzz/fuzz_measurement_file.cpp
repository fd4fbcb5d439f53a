// Measurement-file reading on arbitrary bytes in both readers (history and received), and
// writing back what was read: the received writer never adds the name line.
#include "instrument/core/measurement_file.h"
#include "platform/numbers/number_text.h"

#include <cstddef>
#include <cstdint>

namespace {

bool isAscii(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

bool isEmpty(const instrument::MeasRecord& record)
{
    for (int f = 0; f < instrument::MeasRecord::FieldCount; ++f)
        if (!record[f].isEmpty())
            return false;
    for (int row = 0; row < instrument::MeasRecord::PointRows; ++row)
        if (record.storedPoints(row) != 0)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using instrument::MeasRecord;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    text::TextTable texts;
    texts.reset();
    for (auto variant : {instrument::MeasVariant::Received, instrument::MeasVariant::History}) {
        const bool history = variant == instrument::MeasVariant::History;
        instrument::MeasFileContent content = instrument::parseMeasFile(bytes, variant);
        // A failed read, or no layout, leaves nothing half filled.
        if ((content.error != instrument::MeasReadError::None || content.layout == instrument::MeasLayout::None)
            && (!isEmpty(content.record) || content.needsLayoutB))
            __builtin_trap();
        if (content.layout == instrument::MeasLayout::None || content.error != instrument::MeasReadError::None)
            continue;
        const MeasRecord first = content.record;
        // What any file gives must be writable and read back as a key/value file, with the same
        // point count and ASCII point texts byte for byte.
        const QByteArray written = instrument::measFileBytes(content.record, {variant}, texts);
        const instrument::MeasFileContent back = instrument::parseMeasFile(written, variant);
        if (back.layout != instrument::MeasLayout::Ver || back.error != instrument::MeasReadError::None)
            __builtin_trap();
        // A received file keeps the transfer's layout: a name read from a file never goes back in.
        if (!history && (back.nameLine || !back.record[MeasRecord::Position].isEmpty()))
            __builtin_trap();
        const int count = back.record.pointCount();
        if (count != first.pointCount())
            __builtin_trap();
        for (int k = 0; k < count; ++k)
            for (int row : {MeasRecord::RowVoltage, MeasRecord::RowCurrent}) {
                // A value of a one-value-per-line file may hold commas, written as blanks, which
                // can make a current of the history reader another number.
                QString text = first.point(row, k).replace(u',', u' ');
                const double value = platform::numbers::val(text);
                if (history && row == MeasRecord::RowCurrent && (value >= 60 || value < 0))
                    text = QStringLiteral("0");
                if (isAscii(text) && back.record.point(row, k) != text)
                    __builtin_trap();
            }
    }
    return 0;
}
