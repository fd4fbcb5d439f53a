#include "instrument/core/srecord_image.h"

#include "platform/files/whole_read.h"

#include <algorithm>
#include <array>
#include <optional>

namespace instrument {

namespace {

using Kind = SRecordFault::Kind;

// Far beyond any image; a bigger file is no image.
constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

// Address bytes per type; 0: no such type.
constexpr std::array<int, 10> addressBytes{2, 2, 3, 4, 0, 2, 3, 4, 3, 2};

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The type is tested first because it is the index for the address length, and the digits are
// tested before the bytes built from them are used.
std::optional<Kind> recordFault(QByteArrayView line)
{
    if (line.size() > SRecordImage::MaxLineLength)
        return Kind::LineLength;
    if (line.size() < 2 || line[0] != 'S' || line[1] < '0' || line[1] > '9' || addressBytes[line[1] - '0'] == 0)
        return Kind::RecordType;
    const int type = line[1] - '0';
    const QByteArrayView digits = line.sliced(2);
    if (digits.size() < 2 || digits.size() % 2 != 0)
        return Kind::HexDigits;
    QByteArray bytes;
    for (qsizetype i = 0; i < digits.size(); i += 2) {
        const int high = hexValue(digits[i]);
        const int low = hexValue(digits[i + 1]);
        if (high < 0 || low < 0)
            return Kind::HexDigits;
        bytes.append(char(high * 16 + low));
    }
    const int count = static_cast<unsigned char>(bytes[0]);
    const int address = addressBytes[type];
    const bool dataAllowed = type <= 3;
    // The count byte covers what follows it: address, data and checksum. S9030000FC has count 3
    // and three bytes after it, exactly the two address bytes of S9 plus the checksum. S0 to S3
    // may be longer.
    if (count != bytes.size() - 1 || count < address + 1 || (!dataAllowed && count != address + 1))
        return Kind::ByteCount;
    unsigned sum = 0;
    for (char byte : bytes)
        sum += static_cast<unsigned char>(byte);
    // The sum includes the checksum byte, so a good record ends in FF: 03 + 00 + 00 + FC = FF.
    if ((sum & 0xFF) != 0xFF)
        return Kind::Checksum;
    return std::nullopt;
}

// The leading S is not tested, as records reach this only after passing recordFault.
bool isData(QByteArrayView record) { return record.size() >= 2 && record[1] >= '1' && record[1] <= '3'; }

} // namespace

bool isTermination(QByteArrayView record)
{
    return record.size() >= 2 && record[0] == 'S' && (record[1] == '7' || record[1] == '8' || record[1] == '9');
}

struct SRecordReader {
    static SRecordReading read(QByteArrayView fileBytes)
    {
        SRecordImage image;
        image.fileLength_ = fileBytes.size();
        qsizetype start = 0;
        for (int line = 1; start < fileBytes.size(); ++line) {
            qsizetype end = start;
            while (end < fileBytes.size() && fileBytes[end] != '\r' && fileBytes[end] != '\n')
                ++end;
            const QByteArrayView record = fileBytes.sliced(start, end - start);
            if (const std::optional<Kind> fault = recordFault(record))
                return SRecordFault{*fault, line};
            image.records_.append(record.toByteArray());
            if (isTermination(record))
                break;
            start = end;
            // CR and LF are each skipped at most once, so CR LF counts as one line end. A blank
            // line before the termination record yields an empty record and so a RecordType fault.
            if (start < fileBytes.size() && fileBytes[start] == '\r')
                ++start;
            if (start < fileBytes.size() && fileBytes[start] == '\n')
                ++start;
        }
        if (std::none_of(image.records_.cbegin(), image.records_.cend(), isData))
            return SRecordFault{Kind::NoData, 0};
        return image;
    }
};

SRecordReading readSRecordImage(QByteArrayView fileBytes) { return SRecordReader::read(fileBytes); }

SRecordReading readSRecordImageFile(const QString& path)
{
    const std::optional<QByteArray> bytes = platform::files::readWhole(path, MaxFileSize);
    if (!bytes)
        return SRecordFault{Kind::CannotRead, 0};
    return readSRecordImage(*bytes);
}

} // namespace instrument
