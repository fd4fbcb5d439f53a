#pragma once
// MeasRecord: one measurement, as received from the instrument or stored in a construction
// history. Every value is text, numbers included, kept as read so that a rewrite gives it back
// byte for byte; a number is converted where it is used.
#include "platform/numbers/number_text.h"

#include <QString>
#include <array>
#include <cstdint>
#include <string_view>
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

    // Rows of the points.
    static constexpr int RowVoltage = 0;
    static constexpr int RowCurrent = 1;
    static constexpr int RowPower = 2;
    static constexpr int PointRows = 3;
    static constexpr int MaxPoints = 2049;
    static constexpr int ClassicPoints = 120; // the curve of every record before version 99
    static constexpr int InlinePointBytes = 7; // longest point text held without a QString

    std::array<QString, FieldCount> fields;

    QString& operator[](int field) { return fields[field]; }
    const QString& operator[](int field) const { return fields[field]; }
    double value(int field) const { return platform::numbers::val(fields[field]); }

    // The points: the texts as read or decoded, by row and point
    // k from 0 to MaxPoints - 1. A point not stored reads as empty; points outside 0 to
    // MaxPoints - 1 are never stored. Storing is O(1) in any order.
    //
    // No reader stores the power row: a file gives voltage and current only, and code that needs
    // a point's power computes it as platform::numbers::round15(pointValue(RowVoltage, k) *
    // pointValue(RowCurrent, k)), the value of its general-form text.
    //
    // Held compactly: one 8-byte slot per point and row, a text of up to 7 ASCII characters
    // inline with its length, anything longer or not ASCII in a side list of QStrings the slot
    // refers to. A curve of 2,049 points takes about 32 KB for voltage and current.
    QString point(int row, int k) const;
    // The leading number of the point's text (platform::numbers::val), straight from its bytes.
    double pointValue(int row, int k) const;
    void setPoint(int row, int k, const QString& text);
    // The same from the text's bytes in code page 932: up to 7 ASCII characters (every number
    // the instrument writes) are stored without making a QString.
    void setPointBytes(int row, int k, std::string_view cp932);
    // The point's text as bytes, for writers: when it is held inline (ASCII, at most
    // InlinePointBytes characters) its bytes are copied to `out` and their number returned;
    // otherwise -1, and point() gives the text.
    int inlinePoint(int row, int k, char* out) const;
    // No field text and no point: what a file gives that could not be read or holds no
    // measurement.
    bool isEmpty() const;

    // Points 0 to storedPoints(row) - 1 may hold texts; all later ones are empty.
    int storedPoints(int row) const
    {
        return row >= 0 && row < PointRows ? int(points_[std::size_t(row)].size()) : 0;
    }
    // Room for `count` points in the voltage and current rows (clamped to MaxPoints).
    void reservePoints(int count);
    // Gives back room reserved beyond the points stored.
    void shrinkPoints();
    // Empties the record (isEmpty) but keeps the room of its points for the next record read
    // into it.
    void clear();

    // The number of valid points: field PointTotal when the version is 99 or more, else 120;
    // always within 0 to MaxPoints (a larger total gives MaxPoints, a negative or non-numeric one
    // 0), so it can bound every loop over the points. Readers and writers use this one count.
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

private:
    // Slot: low byte the inline length (0 to 7) and the characters in the bytes above it, or the
    // low byte LongTag and the index into longPoints_ above it. An empty slot (0) is "".
    static constexpr std::uint64_t LongTag = 0xFF;

    std::uint64_t* slotFor(int row, int k);
    void storeInline(int row, int k, std::uint64_t packed);
    void storeLong(int row, int k, QString text);

    std::array<std::vector<std::uint64_t>, PointRows> points_;
    std::vector<QString> longPoints_;
};

// A model code of one letter A to J (letter case aside): the instruments that measure no air
// temperature and judge by one percentage.
bool isLetterModelCode(const QString& modelCode);

} // namespace instrument
