#pragma once
// One record as a row of the measurement lists (the data-view list, the received-data list and
// the printed tables): the 18 cell texts, their column widths and header texts. Column set A
// shows fill factor, temperatures, soiling and tilt; set B shows Vpm, Ipm and the resistance
// in place of air temperature, soiling and tilt.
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
    // By version and model: v >= 8 gives voltages "0.0" and currents "0.000", below "0" and
    // "0.00"; currents "0.0" for models 6 and 7. Cut to 7 characters, except Voc below version 8.
    Formatted,
    // The same patterns, never cut (received-data list).
    FormattedUncut,
    // The texts unchanged (the combined row).
    AsStored,
    // Formatted, unless Voc and Isc are both "--": then Voc and Isc as stored and columns 9 and
    // 10 left as they are (set A writes them).
    FormattedUnlessDashes,
};

struct RowRules {
    bool columnSetA = true;
    ValueColumns values = ValueColumns::Formatted;
    bool judgementShown = true;
    bool combinedRow = false; // column 3 shows the combined label instead of the string number
};

// The cell texts taken from the language: soiling 1 and 2, the combined row's label, the three
// judgement results.
struct RowTexts {
    QString soilingOne, soilingTwo, combinedLabel;
    std::array<QString, 3> judgement;
};
// From a text lookup (number -> text): 511, 512, 547, 580, 581, 582.
RowTexts rowTexts(const std::function<QString(int)>& langText);

RowCells MeasListFill(const FieldTexts& fields, const RowRules& rules, const RowTexts& texts);

// A measurement as its row shows it, for messages: number, date and time, measuring point.
QString rowName(const FieldTexts& fields);

// The cell of a value the record does not have.
inline QString dashes() { return QStringLiteral("--"); } // a literal: filling a cell allocates nothing

// Instruments whose model code reads as 6 or 7: currents to one decimal, no air temperature,
// soiling or tilt.
bool isModel6or7(const QString& modelCode);
// Decimals of the voltages and currents a row shows: from version 8 on voltages "0.0" and
// currents "0.000", before "0" and "0.00"; currents "0.0" for models 6 and 7 whatever the version.
int voltageDecimals(double version);
int currentDecimals(double version, bool model6or7);

// The judgement cells: rating, percentages, verdict. `letterGroup`: instruments that judge by one
// percentage and only give a judgement above version 8.3. Shared with the printed report, whose
// letter group is wider than the lists'.
std::array<QString, 3> judgementCells(const FieldTexts& fields, bool letterGroup, const RowTexts& texts);
// The language's text for soiling "1" or "2"; none for anything else.
const QString* soilingText(const QString& soiling, const RowTexts& texts);

// Column layout shared by both lists: widths in blanks per column set.
const std::vector<int>& measListBlanks(bool columnSetA);
// Header text numbers of the data-view list per column set.
const std::array<int, MeasListColumns>& measListHeaders(bool columnSetA);
// Header text numbers of the received-data list per column set.
const std::array<int, MeasListColumns>& receivedListHeaders(bool columnSetA);

} // namespace history
