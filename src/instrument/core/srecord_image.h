#pragma once
// A firmware image in Motorola S-record form, read and checked as a whole before any of it goes
// to the instrument: a bad file must never leave the instrument half written.
//
// Accepted: one record per line (CR LF, LF or CR ends a line), "S" and a type digit (S4 is not a
// type), then upper-case hexadecimal digit pairs: the byte count, the address (2, 3 or 4 bytes by
// type), data and the checksum (ones' complement of the low byte of the sum of the count, address
// and data bytes). Count, termination and header records carry no data beyond what their type
// allows. A line is at most 65 characters, the instrument's buffer. The image ends with its first
// S7, S8 or S9 record, whose following lines are never read, or else with the file. An image
// without a data record (S1 to S3) is refused: sending it would leave the instrument erased.
#include <QByteArray>
#include <QList>
#include <QString>
#include <variant>

namespace instrument {

class SRecordImage {
public:
    static constexpr int MaxLineLength = 65;

    // The records up to and including the first termination record (every record when there is
    // none), line ends removed.
    const QList<QByteArray>& records() const { return records_; }
    // The file's size in bytes, line ends and anything after the termination record included.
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

// Where an image is not sound, for messages: "[path: line]", or "[path]".
QString faultPlace(const QString& imagePath, const SRecordFault& fault);

// Whether the record starts with "S7", "S8" or "S9".
bool isTermination(QByteArrayView record);

} // namespace instrument
