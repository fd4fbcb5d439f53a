// Both readers on any bytes, then write back; the
// received writer never adds the name line.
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
        // Failed or no layout: nothing half filled.
        if ((content.error != instrument::MeasReadError::None || content.layout == instrument::MeasLayout::None)
            && (!isEmpty(content.record) || content.needsLayoutB))
            __builtin_trap();
        if (content.layout == instrument::MeasLayout::None || content.error != instrument::MeasReadError::None)
            continue;
        const MeasRecord first = content.record;
        // Writes and reads back as key/value: same count,
        // ASCII point texts byte for byte.
        const QByteArray written = instrument::measFileBytes(content.record, {variant}, texts);
        const instrument::MeasFileContent back = instrument::parseMeasFile(written, variant);
        if (back.layout != instrument::MeasLayout::Ver || back.error != instrument::MeasReadError::None)
            __builtin_trap();
        // The transfer's layout: no name goes back in.
        if (!history && (back.nameLine || !back.record[MeasRecord::Position].isEmpty()))
            __builtin_trap();
        const int count = back.record.pointCount();
        if (count != first.pointCount())
            __builtin_trap();
        for (int k = 0; k < count; ++k)
            for (int row : {MeasRecord::RowVoltage, MeasRecord::RowCurrent}) {
                // Commas in line-layout values become blanks,
                // which can change a history current.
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
