/*
 * Builds the data the measurement-file tests share and compares the results. The texts of one
 * sample curve fill the records and also serve as expected values, so the two cannot drift apart.
 * For reading, lines are joined with CRLF, encoded in code page 932 and parsed; for writing, a
 * record goes to the writer together with the captions.
 */
#include "meas_file_samples.h"

#include "platform/files/cp932.h"
#include "support/meas_captions.h"

#include <gtest/gtest.h>

namespace meas_samples {

using R = MeasRecord;

text::TextTable captions()
{
    text::TextTable texts = measCaptions();
    texts.set(600, QStringLiteral("測定番号"));
    return texts;
}

QString voltageText(int k) { return QStringLiteral("%1.5").arg(k); }

// The tenths fall from 120 to 1 and start again after 120 points: k = 0 gives "12.0", 60 "6.0",
// 119 "0.1" and 120 "12.0" again. Staying above 0 and below 60 keeps the history reader from
// replacing them.
QString currentText(int k)
{
    const int tenths = 120 - k % 120;
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

MeasRecord sampleRecord(const QString& version, const QString& pointTotal)
{
    MeasRecord record;
    for (int f = 0; f < R::FieldCount; ++f)
        record[f] = QStringLiteral("f%1").arg(f);
    record[R::Date] = QStringLiteral("25/06/30");
    record[R::Vpm] = QStringLiteral("60.5");
    record[R::Ipm] = QStringLiteral("6");
    record[R::Pmax] = QStringLiteral("5.0");
    record[R::Voc] = QStringLiteral("10");
    record[R::Isc] = QStringLiteral("1");
    record[R::Version] = version;
    record[R::PointTotal] = pointTotal;
    for (int k = 0; k < R::MaxPoints; ++k) {
        record.setPoint(R::RowVoltage, k, voltageText(k));
        record.setPoint(R::RowCurrent, k, currentText(k));
    }
    return record;
}

MeasRecord unnamedRecord(const QString& version, const QString& pointTotal)
{
    MeasRecord record = sampleRecord(version, pointTotal);
    record[R::Position].clear();
    return record;
}

QStringList writeLines(MeasRecord record, instrument::MeasWriteOptions options)
{
    return instrument::measFileLines(record, options, captions());
}

QByteArray fileBytes(const QStringList& lines, bool finalLineEnd)
{
    QByteArray bytes = platform::files::encodeCp932(lines.join(QStringLiteral("\r\n")));
    if (finalLineEnd)
        bytes += "\r\n";
    return bytes;
}

instrument::MeasFileContent readLines(const QStringList& lines, MeasVariant variant, bool finalLineEnd)
{
    return instrument::parseMeasFile(fileBytes(lines, finalLineEnd), variant);
}

// Compares up to the larger stored count, so a point missing on either side shows unless its text
// is empty. It stops at the first differing point to keep the output short.
void expectSameRecord(const MeasRecord& actual, const MeasRecord& expected)
{
    for (int f = 0; f < R::FieldCount; ++f)
        EXPECT_EQ(actual[f], expected[f]) << "field " << f;
    for (int row = 0; row < R::PointRows; ++row) {
        const int stored = std::max(actual.storedPoints(row), expected.storedPoints(row));
        for (int k = 0; k < stored; ++k)
            if (actual.point(row, k) != expected.point(row, k)) {
                ADD_FAILURE() << "row " << row << " point " << k << ": " << actual.point(row, k).toStdString()
                              << " != " << expected.point(row, k).toStdString();
                return;
            }
    }
}

} // namespace meas_samples
