#pragma once
// Shared pieces of the measurement-file tests: captions, sample records, files as lines.
#include "instrument/core/measurement_file.h"
#include "support/qstring_printer.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace meas_samples {

using instrument::MeasRecord;
using instrument::MeasVariant;

// Captions 600 to 649, 748 and 749 as "C" and the number; 600 in Japanese.
text::TextTable captions();

// The sample curve: voltage k + 0.5, current (120 - k mod 120) / 10 with one decimal. Over the
// first 120 points the greatest power is point 60: 60.5 V, 6 A.
QString voltageText(int k);
QString currentText(int k);

// Every field holds "f" and its number, so a value read into the wrong field shows; the
// numbers a reader or writer computes with are real ones (Vpm and Ipm those of the sample
// curve's greatest power, Pmax 5.0, Voc 10, Isc 1). Points 0 to MaxPoints - 1 hold the sample curve.
MeasRecord sampleRecord(const QString& version, const QString& pointTotal = {});
// The same without a measuring-point name, as the transfer writes a received record.
MeasRecord unnamedRecord(const QString& version, const QString& pointTotal = {});

QStringList writeLines(MeasRecord record, instrument::MeasWriteOptions options = {});
QByteArray fileBytes(const QStringList& lines, bool finalLineEnd = true);
instrument::MeasFileContent readLines(const QStringList& lines, MeasVariant variant, bool finalLineEnd = true);

// Every field and every point text of two records equal (with the field named on failure).
void expectSameRecord(const MeasRecord& actual, const MeasRecord& expected);

} // namespace meas_samples
