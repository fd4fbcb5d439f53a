#pragma once
// A firmware image in S-record form, checked whole first:
// a bad file must never leave the instrument half written.
// Count and checksum are checked; also upper-case hex only,
// no S4, no data in S5-S9, at most 65 characters a line
// (the instrument's buffer). Lines end in CR LF, LF or CR;
// the first S7-S9 ends the image, later lines unread.
// An image without S1-S3 is refused: it would only erase.
#include <QByteArray>
#include <QList>
#include <QString>
#include <variant>

namespace instrument {

class SRecordImage {
public:
    static constexpr int MaxLineLength = 65;

    // Through the first S7-S9 (or all), no line ends.
    const QList<QByteArray>& records() const { return records_; }
    // Whole file's bytes, past the termination too.
    qint64 fileLength() const { return fileLength_; }

private:
    friend struct SRecordReader;
    QList<QByteArray> records_;
    qint64 fileLength_ = 0;
};

struct SRecordFault {
    enum class Kind { CannotRead, RecordType, HexDigits, ByteCount, Checksum, LineLength, NoData };
    Kind kind = Kind::CannotRead;
    int line = 0; // 1-based; 0 when the fault is not on one line
};

using SRecordReading = std::variant<SRecordImage, SRecordFault>;

SRecordReading readSRecordImage(QByteArrayView fileBytes);
SRecordReading readSRecordImageFile(const QString& path);

// S7, S8 or S9.
bool isTermination(QByteArrayView record);

} // namespace instrument
