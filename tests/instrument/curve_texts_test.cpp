// Every raw value, checked against integer arithmetic.
#include "instrument/core/record_layouts.h"
#include "record_builder.h"

#include <gtest/gtest.h>

using instrument::MeasRecord;
using test_records::InstrumentRecord;
using R = MeasRecord;

namespace {

constexpr unsigned LargestRaw = 0xFFFF;

MeasRecord decode(const InstrumentRecord& record)
{
    instrument::DecodeState state;
    return instrument::decodeLongRecord(QByteArray::fromStdString(test_records::buildRecord(record)), state,
                                        [] { return QDateTime(QDate(2025, 7, 1), QTime(9, 8, 7)); });
}

// raw / 10^decimals: fixed decimals or shortest form.
QString scaled(unsigned raw, int decimals, bool shortest)
{
    unsigned unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit *= 10;
    QString fraction = QString::number(raw % unit).rightJustified(decimals, u'0');
    if (shortest)
        while (fraction.endsWith(u'0'))
            fraction.chop(1);
    return fraction.isEmpty() ? QString::number(raw / unit) : QString::number(raw / unit) + u'.' + fraction;
}

// A current of 60 A or more is no reading.
unsigned asReading(unsigned milliamps) { return milliamps < 60000 ? milliamps : 0; }

TEST(CurveTexts, ScaledCurvesFromVersion81GiveEveryValueItsFixedText)
{
    constexpr int Points = MeasRecord::ClassicPoints;
    for (unsigned first = 0; first <= LargestRaw; first += Points) {
        InstrumentRecord record;
        record.version = " 8.6 ";
        for (unsigned raw = first; raw < first + Points; ++raw) {
            record.volts.push_back(std::min(raw, LargestRaw));
            record.amps.push_back(LargestRaw - std::min(raw, LargestRaw));
        }
        const MeasRecord decoded = decode(record);
        for (int k = 0; k < Points; ++k) {
            ASSERT_EQ(decoded.point(R::RowVoltage, k), scaled(record.volts[std::size_t(k)], 1, false));
            ASSERT_EQ(decoded.point(R::RowCurrent, k), scaled(asReading(record.amps[std::size_t(k)]), 3, false));
        }
    }
}

// Before 8, smoothing starts at the second point.
TEST(CurveTexts, PlainCurvesBefore8GiveTheirFirstValueItsShortestText)
{
    for (unsigned raw = 0; raw <= LargestRaw; raw += raw < 2000 ? 1 : 97) {
        InstrumentRecord record;
        record.version = " 7.5 ";
        record.volts = {raw};
        record.amps = {raw};
        const MeasRecord decoded = decode(record);
        ASSERT_EQ(decoded.point(R::RowVoltage, 0), QString::number(raw));
        ASSERT_EQ(decoded.point(R::RowCurrent, 0), scaled(asReading(raw), 3, true));
    }
}

} // namespace
