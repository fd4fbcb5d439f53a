#pragma once
// Shared helpers of the measurement-file tests.
#include "instrument/core/measurement_file.h"
#include "support/qstring_printer.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace meas_samples {

using instrument::MeasRecord;
using instrument::MeasVariant;

// Captions 600-649, 748, 749 read "C<n>"; 600 in Japanese.
text::TextTable captions();

// Point k: k + 0.5 V, (120 - k mod 120) / 10 A. Peak
// power of the first 120: point 60, 60.5 V, 6 A.
QString voltageText(int k);
QString currentText(int k);

// Field n holds "fn", so a misplaced value shows. Fields
// computed with are real: Vpm, Ipm at the curve's peak,
// Pmax 5.0, Voc 10, Isc 1. Every point is on the curve.
MeasRecord sampleRecord(const QString& version, const QString& pointTotal = {});
// No point name, as the transfer writes a received record.
MeasRecord unnamedRecord(const QString& version, const QString& pointTotal = {});

QStringList writeLines(MeasRecord record, instrument::MeasWriteOptions options = {});
QByteArray fileBytes(const QStringList& lines, bool finalLineEnd = true);
instrument::MeasFileContent readLines(const QStringList& lines, MeasVariant variant, bool finalLineEnd = true);

// Names the field that differs.
void expectSameRecord(const MeasRecord& actual, const MeasRecord& expected);

} // namespace meas_samples
