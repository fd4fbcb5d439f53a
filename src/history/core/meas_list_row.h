#pragma once
// A record as a measurement-list row: 18 cells, widths,
// headers. Set B shows Vpm, Ipm and resistance in place of
// air temperature, soiling and tilt.
#include "history/core/meas_set.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace history {

inline constexpr int MeasListColumns = 18;
using RowCells = std::array<QString, MeasListColumns>;

// Columns 7 to 10: Voc, Isc and, in set B, Vpm and Ipm.
enum class ValueColumns {
    // Patterns by version and model (voltageDecimals,
    // currentDecimals), cut to 7 characters but Voc below 8.
    Formatted,
    // Never cut (received-data list).
    FormattedUncut,
    // Texts unchanged (combined row).
    AsStored,
    // Formatted, but if Voc and Isc are both "--": those as
    // stored, 9 and 10 untouched (set A writes them).
    FormattedUnlessDashes,
};

struct RowRules {
    bool columnSetA = true;
    ValueColumns values = ValueColumns::Formatted;
    bool judgementShown = true;
    bool combinedRow = false; // column 3 shows the combined label instead of the string number
};

// Language texts: soiling 1/2, combined label, judgements.
struct RowTexts {
    QString soilingOne, soilingTwo, combinedLabel;
    std::array<QString, 3> judgement;
};
// Texts 511, 512, 547, 580, 581, 582 from `langText`.
RowTexts rowTexts(const std::function<QString(int)>& langText);

RowCells MeasListFill(const FieldTexts& fields, const RowRules& rules, const RowTexts& texts);

// For messages: number, date and time, measuring point.
QString rowName(const FieldTexts& fields);

// The cell of a value the record does not have.
inline QString dashes() { return QStringLiteral("--"); } // a literal: filling a cell allocates nothing

// Model code 6 or 7: currents to one decimal; no air
// temperature, soiling or tilt.
bool isModel6or7(const QString& modelCode);
// From 8 on: voltages "0.0", currents "0.000"; before "0",
// "0.00". Models 6 and 7: currents "0.0" at any version.
int voltageDecimals(double version);
int currentDecimals(double version, bool model6or7);

// `letterGroup`: one-percentage models, judged only above
// 8.3; the printed report's group is wider than the lists'.
std::array<QString, 3> judgementCells(const FieldTexts& fields, bool letterGroup, const RowTexts& texts);
// Soiling "1" or "2" in words; nullptr otherwise.
const QString* soilingText(const QString& soiling, const RowTexts& texts);

// Both lists' column widths, in blanks.
const std::vector<int>& measListBlanks(bool columnSetA);
// Data-view list header text numbers.
const std::array<int, MeasListColumns>& measListHeaders(bool columnSetA);
// Received-data list header text numbers.
const std::array<int, MeasListColumns>& receivedListHeaders(bool columnSetA);

} // namespace history
