#pragma once
// One measurement, received or from a history.
// Kept as text as read, so rewrites give back the same
// bytes; numbers are converted where used.
#include "platform/numbers/number_text.h"

#include <QString>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace instrument {

struct MeasRecord {
    static constexpr int FieldCount = 51;

    // Aux: instrument values that mean nothing here.
    static constexpr int Code = 0; // NNNN-NN-NN; middle part: string number
    static constexpr int Date = 1; // YY/MM/DD
    static constexpr int Time = 2; // HH:NN:SS
    static constexpr int Position = 3; // history measurement's point label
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

    // k in 0..MaxPoints-1 (others ignored), set in any order
    // in O(1); an unset point reads "".
    // Readers store no power row: power = round15(V * I),
    // the value of its general-form text.
    // 8-byte slots: up to 7 ASCII characters inline, longer
    // in a side list; 2,049 V and I points take ~32 KB.
    QString point(int row, int k) const;
    // val() of the text, straight from its bytes.
    double pointValue(int row, int k) const;
    void setPoint(int row, int k, const QString& text);
    // Up to 7 ASCII characters (every instrument number)
    // need no QString.
    void setPointBytes(int row, int k, std::string_view cp932);
    // For writers: an inline text's bytes into `out`,
    // returning their count; else -1 (use point()).
    int inlinePoint(int row, int k, char* out) const;
    // No field, no point: unreadable, or held none.
    bool isEmpty() const;

    // Points from storedPoints(row) on are empty.
    int storedPoints(int row) const
    {
        return row >= 0 && row < PointRows ? int(points_[std::size_t(row)].size()) : 0;
    }
    // Room for `count` V and I points, clamped.
    void reservePoints(int count);
    // Frees room reserved beyond the stored points.
    void shrinkPoints();
    // Empties it, keeping the points' room.
    void clear();

    // 120 below version 99; else PointTotal in
    // 0..MaxPoints (non-numeric: 0). The one count all
    // readers and writers use, bounding every loop.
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
    // Slot: low byte the length (0-7), characters above;
    // or LongTag and a longPoints_ index. 0 is "".
    static constexpr std::uint64_t LongTag = 0xFF;

    std::uint64_t* slotFor(int row, int k);
    void storeInline(int row, int k, std::uint64_t packed);
    void storeLong(int row, int k, QString text);

    std::array<std::vector<std::uint64_t>, PointRows> points_;
    std::vector<QString> longPoints_;
};

// One letter A-J, any case: models with no air
// temperature, judging by one percentage.
bool isLetterModelCode(const QString& modelCode);

} // namespace instrument
