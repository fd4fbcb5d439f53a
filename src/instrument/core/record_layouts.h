#pragma once
// Decoding the instrument's stored records: one long text of fixed-width records of 1120 or
// 1184 characters, each becoming one MeasRecord with its curve. Decoding works on the bytes as
// received; text fields are converted from code page 932 one by one.
#include "instrument/core/meas_record.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <functional>
#include <optional>
#include <vector>

namespace instrument {

inline constexpr int ShortRecordSize = 1120;
inline constexpr int LongRecordSize = 1184;

// Texts the decoding asks to show, each at most once per transfer.
inline constexpr int TextBadDate = 782;
inline constexpr int TextBadNumber = 783;

// The PC's clock, asked for each record that takes the PC's date and time.
using Clock = std::function<QDateTime()>;

// What the decoding of one transfer carries from record to record. Start each transfer with a
// fresh one.
struct DecodeState {
    int errorMajor = 1; // numbering of records renamed "ERR0-MM-NN"
    int errorMinor = 1;
    bool RtcSetRequest = false; // some record's model asks for the clock to be set
    bool SensorMissing = false; // some record lacks its temperature or irradiance reading
    QList<int> warnings; // TextBadDate and TextBadNumber, in the order they first arose

    // "ERR0-" + major + "-" + minor, two digits each; the counters move on.
    QString takeErrorName();
    void warnOnce(int text);
};

struct DecodedText {
    int recordSize = 0; // 1120 or 1184, after the switch to 1184 when one took place; 0: neither fits
    std::vector<MeasRecord> records; // whole records only, in the order received
    qsizetype partialBytes = 0; // characters after the last whole record, not decoded
};

// The record size a received text of `length` characters is read with: 1120 when it divides
// the length (also when 1184 does), else 1184 when that does, else none.
std::optional<int> chooseRecordSize(qsizetype length);

// Decodes every whole record of a received text. A 1120-character text whose dates do not sit
// where that layout has them is read again from the start as 1184-character records. Records
// are given distinct file names: a repeated name moves on by a second for the models that
// take the PC's clock, and to the next "ERR0" number otherwise.
DecodedText decodeRecords(QByteArrayView text, DecodeState& state, const Clock& now);

// The record-level steps, for tests and tools that hold a single record. decodeShortRecord
// gives nullopt when the record's date shows it is no 1120-character record.
std::optional<MeasRecord> decodeShortRecord(QByteArrayView record, DecodeState& state, const Clock& now);
MeasRecord decodeLongRecord(QByteArrayView record, DecodeState& state, const Clock& now);

// Renames records whose file names repeat within one transfer (case does not tell names apart).
void separateSameNames(std::vector<MeasRecord>& records, DecodeState& state);

} // namespace instrument
