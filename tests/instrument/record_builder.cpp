/*
 * Builds fixed-width instrument records as text for the tests. buildRecord writes the fields in
 * order through a cursor, each padded with spaces or cut to its width, then sets the 120 voltages
 * and 120 currents at a fixed position, whatever the fields took up. A size of 1120 selects the
 * short layout and any other size the long one. bytesOf joins such records without a separator.
 */
#include "record_builder.h"

#include <cstdio>

namespace test_records {

namespace {

class Writer {
public:
    explicit Writer(int size) : text_(std::size_t(size), ' ') {}
    void put(const std::string& value, std::size_t width)
    {
        // Stops at the end of the text, so the record keeps its size.
        for (std::size_t i = 0; i < width && cursor_ < text_.size(); ++i, ++cursor_)
            text_[cursor_] = i < value.size() ? value[i] : ' ';
    }
    void putAt(std::size_t position, const std::string& value)
    {
        // Positions count from 1, the cursor from 0.
        cursor_ = position - 1;
        put(value, value.size());
    }
    std::string text() const { return text_; }

private:
    std::string text_;
    std::size_t cursor_ = 0;
};

std::string hex4(unsigned value)
{
    char buffer[8];
    // The mask keeps the result at four digits: 0x1EA60 gives "EA60".
    std::snprintf(buffer, sizeof buffer, "%04X", value & 0xffffu);
    return buffer;
}

} // namespace

std::string tailFrom83(const std::string& rest, const std::string& fillFactor)
{
    // These are 17 characters with a five-digit fill factor, leaving 12 of the tail's 29 for the
    // rest.
    return fillFactor + "00044" + "5" + "00123" + "7" + rest;
}

std::string buildRecord(const InstrumentRecord& r)
{
    const bool isLong = r.size != 1120;
    Writer w(r.size);
    w.put(r.code, 10);
    w.put(r.date, 8);
    w.put(r.time, 8);
    w.put(r.vpm, 5);
    w.put(r.ipm, 5);
    w.put(r.tempSensor, 1);
    w.put(r.cellTemp, 5);
    w.put(r.airTemp, 5);
    w.put(r.irrSensor, 1);
    w.put(r.irradiance, 5);
    w.put(r.aux13, 5);
    w.put(r.aux14, 5);
    w.put(r.pmax, r.longPmax ? 7 : 5);
    w.put(r.voc, 5);
    w.put(r.isc, 5);
    w.put(r.aux18, 5);
    w.put(r.aux19, 5);
    w.put(r.aux20, 5);
    for (const std::string* aux : {&r.aux21, &r.aux22, &r.aux23, &r.aux24})
        w.put(*aux, 11);
    w.put(r.soiling, 1);
    w.put(r.tilt, 5);
    w.put(r.aux27, 5);
    w.put(r.aux28, 5);
    w.put(r.aux29, 1);
    w.put(r.aux30, 1);
    w.put(r.judgeType, 1);
    if (!isLong) {
        w.put(r.trailer, 4);
    } else {
        for (const std::string* value : {&r.rating, &r.judgePct1, &r.judgePct2, &r.aux35, &r.aux36})
            w.put(*value, 5);
        w.put(r.judgeResult, 1);
        w.put(r.aux38, 1);
        w.put(r.aux39, 5);
        w.put(r.model, 1);
        w.put(r.aux41, 1);
        w.put(r.version, 5);
        w.put(r.tail, 29);
    }
    // The short fields fill 160 characters and the long ones 224, so the curve follows directly
    // and its 960 characters end the record at 1120 or 1184. With longPmax the fields run two
    // characters further and the curve overwrites those.
    const std::size_t curve = isLong ? 225 : 161;
    for (std::size_t i = 0; i < 120; ++i) {
        w.putAt(curve + 4 * i, hex4(i < r.volts.size() ? r.volts[i] : 0));
        w.putAt(curve + 480 + 4 * i, hex4(i < r.amps.size() ? r.amps[i] : 0));
    }
    return w.text();
}

QByteArray bytesOf(const std::vector<InstrumentRecord>& records)
{
    QByteArray bytes;
    for (const InstrumentRecord& record : records)
        bytes += QByteArray::fromStdString(buildRecord(record));
    return bytes;
}

} // namespace test_records
