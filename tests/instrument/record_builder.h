#pragma once
// Instrument records from fields padded or cut to width.
#include "support/qstring_printer.h"

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

namespace test_records {

struct InstrumentRecord {
    int size = 1184; // 1120 or 1184
    // 7-digit Pmax in hundredths: later fields shift by
    // two, the curve stays.
    bool longPmax = false;

    std::string code = "0012-03-45", date = "25/06/30", time = "10:11:12";
    std::string vpm = "03456", ipm = "08123", tempSensor = "1", cellTemp = "00045", airTemp = "00030";
    std::string irrSensor = "1", irradiance = "00950", aux13 = "00013", aux14 = "00014";
    std::string pmax = "02800", voc = "04321", isc = "08900";
    std::string aux18 = "00018", aux19 = "00019", aux20 = "00020";
    std::string aux21 = "00000000021", aux22 = "00000000022", aux23 = "00000000023", aux24 = "00000000024";
    std::string soiling = "1", tilt = "00030", aux27 = "00027", aux28 = "00028", aux29 = "1", aux30 = "2";
    std::string judgeType = "1";
    std::string trailer = "NOTE"; // the last field of a 1120-character record
    // 1184-character records only.
    std::string rating = "12345", judgePct1 = "00090", judgePct2 = "00080", aux35 = "00035", aux36 = "00036";
    std::string judgeResult = "1", aux38 = "3", aux39 = "00039", model = "0", aux41 = "4", version = " 8.6 ";
    std::string tail; // characters after the version up to the curve, laid out as the version has them

    // Raw, four hex digits each; missing points are 0.
    std::vector<unsigned> volts, amps;
};

// From 8.3 on: fill factor, Aux44-Aux47, then the rest.
std::string tailFrom83(const std::string& rest, const std::string& fillFactor = "00078");

std::string buildRecord(const InstrumentRecord& record);
QByteArray bytesOf(const std::vector<InstrumentRecord>& records);

} // namespace test_records
