#pragma once
// Decoding the instrument's stored records.
// Fixed width, 1120 or 1184 characters, read as bytes;
// text fields decoded from code page 932 one by one.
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

// Warnings, shown at most once per transfer.
inline constexpr int TextBadDate = 782;
inline constexpr int TextBadNumber = 783;

// The PC's clock, asked per record that takes its time.
using Clock = std::function<QDateTime()>;

// Carried between records; fresh for each transfer.
struct DecodeState {
    int errorMajor = 1; // numbering of records renamed "ERR0-MM-NN"
    int errorMinor = 1;
    bool RtcSetRequest = false; // some record's model asks for the clock to be set
    bool SensorMissing = false; // some record lacks its temperature or irradiance reading
    QList<int> warnings; // TextBadDate and TextBadNumber, in the order they first arose

    // "ERR0-MM-NN"; advances the counters.
    QString takeErrorName();
    void warnOnce(int text);
};

struct DecodedText {
    int recordSize = 0; // 1120 or 1184 (after any switch); 0: neither fits
    std::vector<MeasRecord> records; // whole records only, in the order received
    qsizetype partialBytes = 0; // characters after the last whole record, not decoded
};

// 1120 if it divides the length (even if 1184 does),
// else 1184 if it does.
std::optional<int> chooseRecordSize(qsizetype length);

// A 1120 text with dates out of place is reread as 1184.
// Repeated file names move on a second (PC-clock models)
// or to the next "ERR0" number.
DecodedText decodeRecords(QByteArrayView text, DecodeState& state, const Clock& now);

// For tests and tools. nullopt: the date shows it is no
// 1120-character record.
std::optional<MeasRecord> decodeShortRecord(QByteArrayView record, DecodeState& state, const Clock& now);
MeasRecord decodeLongRecord(QByteArrayView record, DecodeState& state, const Clock& now);

// Renames repeated file names (case aside).
void separateSameNames(std::vector<MeasRecord>& records, DecodeState& state);

} // namespace instrument
