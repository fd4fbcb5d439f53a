#pragma once
// Stored records: fixed-width text of 1120 or 1184 chars.
//
// Record keys (physical units; defaults make a plausible measurement):
//   length 1120|1184, version (1184 only: "7.5", "8", "8.1" ... "8.6", "99"), version_text
//   (the five characters as stored), shift 0|2 (2: maximum power in seven digits, hundredths),
//   code, date (YY/MM/DD), time (HH:NN:SS), model, vpm, ipm, temp_state, cell_temp, air_temp,
//   irr_state, irradiance, pmax, voc, isc, soiling, tilt, judge_type, rating, judge_pct1,
//   judge_pct2, judge_result, ff, rs ("none": blanks), trailer, aux13 ... aux47 (as stored),
//   voltages, currents (comma lists, V and A; default: a curve drawn from voc and isc).
// Non-numbers are stored as they stand, cut or blank-padded.
#include "description.h"

#include <QByteArray>
#include <QStringList>

namespace emulator {

QByteArray encodeRecord(const RecordDescription& fields);
// Joined as the instrument sends them.
QByteArray encodeRecords(const QList<RecordDescription>& records);

const QStringList& recordKeys();
// Copy `index`: the number's first group counts up.
RecordDescription numbered(RecordDescription fields, int index);

} // namespace emulator
