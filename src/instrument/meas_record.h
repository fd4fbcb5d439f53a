#pragma once
// MeasRecord: one measurement, as received from the instrument or stored in a construction
// history. Every value is text, numbers included; a number is converted where it is used.
#include "platform/numbers/number_text.h"

#include <QString>
#include <algorithm>
#include <array>
#include <vector>

namespace instrument {

struct MeasRecord {
    static constexpr int FieldCount = 51;

    // Field numbers. The Aux fields carry instrument values with no meaning of their own here.
    static constexpr int Code = 0; // measurement number NNNN-NN-NN, middle part the string number
    static constexpr int Date = 1; // YY/MM/DD
    static constexpr int Time = 2; // HH:NN:SS
    static constexpr int Position = 3; // measuring-point label of a history measurement
    static constexpr int Aux4 = 4;
    static constexpr int Vpm = 5;
    static constexpr int Ipm = 6;
    static constexpr int TempSensor = 7; // "2": no sensor
    static constexpr int CellTemp = 8;
    static constexpr int CellTemp2 = 9;
    static constexpr int AirTemp = 10;
    static constexpr int IrrSensor = 11; // "2": no sensor
    static constexpr int Irradiance = 12;
    static constexpr int Aux13 = 13;
    static constexpr int Aux14 = 14;
    static constexpr int Pmax = 15;
    static constexpr int Voc = 16;
    static constexpr int Isc = 17;
    static constexpr int Aux18 = 18;
    static constexpr int Aux19 = 19;
    static constexpr int Aux20 = 20;
    static constexpr int Aux21 = 21;
    static constexpr int Aux22 = 22;
    static constexpr int Aux23 = 23;
    static constexpr int Aux24 = 24;
    static constexpr int Soiling = 25;
    static constexpr int Tilt = 26;
    static constexpr int Aux27 = 27;
    static constexpr int Aux28 = 28;
    static constexpr int Aux29 = 29;
    static constexpr int Aux30 = 30;
    static constexpr int JudgeType = 31; // "2": no judgement
    static constexpr int Rating = 32;
    static constexpr int JudgePct1 = 33;
    static constexpr int JudgePct2 = 34;
    static constexpr int Aux35 = 35;
    static constexpr int Aux36 = 36;
    static constexpr int JudgeResult = 37; // "1", "2" or "3"
    static constexpr int Aux38 = 38;
    static constexpr int Aux39 = 39;
    static constexpr int ModelCode = 40;
    static constexpr int Aux41 = 41;
    static constexpr int Version = 42; // data-format version, for example "8.6"
    static constexpr int FillFactor = 43;
    static constexpr int Aux44 = 44;
    static constexpr int Aux45 = 45;
    static constexpr int Aux46 = 46;
    static constexpr int Aux47 = 47;
    static constexpr int Rs = 48; // "0" pattern, "--" or "OVER"
    static constexpr int Trailer = 49;
    static constexpr int PointTotal = 50;

    // Rows of Points.
    static constexpr int RowVoltage = 0;
    static constexpr int RowCurrent = 1;
    static constexpr int RowPower = 2;
    static constexpr int PointRows = 3;
    static constexpr int MaxPoints = 2049;
    static constexpr int ClassicPoints = 120; // the curve of every record before version 99

    std::array<QString, FieldCount> fields;
    // Points[row][k] for k from 0 to MaxPoints - 1. The rows grow as points are stored, so a
    // record holds only the points it has; read and store through point() and setPoint().
    std::array<std::vector<QString>, PointRows> Points;

    QString& operator[](int field) { return fields[field]; }
    const QString& operator[](int field) const { return fields[field]; }
    double value(int field) const { return platform::numbers::val(fields[field]); }

    // A point not stored reads as empty.
    QString point(int row, int k) const
    {
        const auto& points = Points[row];
        return k >= 0 && k < int(points.size()) ? points[k] : QString();
    }
    // Points outside 0 to MaxPoints - 1 are not stored.
    void setPoint(int row, int k, QString text)
    {
        if (k < 0 || k >= MaxPoints)
            return;
        auto& points = Points[row];
        if (k >= int(points.size())) {
            if (points.capacity() == 0)
                points.reserve(ClassicPoints); // one allocation for a whole classic curve
            points.resize(k + 1);
        }
        points[k] = std::move(text);
    }

    // The number of valid points: field PointTotal when the version is 99 or more, else 120;
    // always within 0 to MaxPoints, so it can bound every loop over the points.
    int pointCount() const
    {
        if (value(Version) < 99)
            return ClassicPoints;
        const double total = value(PointTotal);
        if (!(total > 0))
            return 0;
        if (total >= MaxPoints)
            return MaxPoints;
        return *platform::numbers::tryRoundToInt32(total);
    }
};

} // namespace instrument
