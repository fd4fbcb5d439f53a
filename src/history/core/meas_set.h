#pragma once
// The data-view page's measurements, each in three variants,
// with combined records, selection and readiness flags.
// Records stay as read (rewrites give them back unchanged);
// corrected variants keep changed fields as text and curves
// as numbers, each its text's value (15 digits).
#include "instrument/core/meas_record.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace history {

using instrument::MeasRecord;

// The variants, numbered as the view tabs.
enum View : int { Measured = 0, Normalised = 1, Standard = 2 };
inline constexpr int ViewCount = 3;

using FieldTexts = std::array<QString, MeasRecord::FieldCount>;

// All fields as texts (shared with the record where
// unchanged); curve points 0..n-1 as numbers.
struct CorrectedView {
    FieldTexts fields;
    std::vector<double> voltage, current;
};

// One measurement file of the history.
struct Measurement {
    MeasRecord record; // as read: the measured variant
    CorrectedView normalised, standard;
};

// False for the empty record standing in for a file that gave
// none: its row ticks like any other, but adds nothing.
inline bool holdsMeasurement(const Measurement& m) { return !m.record.isEmpty(); }

// Element 0 of a variant: the combined record, curve as
// numbers (texts: their general form), N from the selection.
struct CombinedRecord {
    FieldTexts fields;
    std::vector<double> voltage, current, power;
};

// A module row's non-numeric Pm or count, and its place.
struct UnreadArrayValue {
    enum Column { Series, Parallel, Pm };
    int block = 0;
    Column column = Series;
    QString text;
    bool operator==(const UnreadArrayValue&) const = default;
};

// Ticks by file name, and the totals row's.
struct NamedSelection {
    bool totalsRow = false;
    QHash<QString, bool> byName;
};

struct MeasSet {
    // Element k is measurements[k - 1] (HistoryFileList[k - 1]).
    std::vector<Measurement> measurements;
    // Element 0 of MeasDataTab0, MeasDataTab1, MeasDataTab2.
    std::array<CombinedRecord, ViewCount> combined;
    // MeasData: the shown variant, with its own element 0.
    int shown = Measured;
    CombinedRecord shownCombined;

    // Full paths in name order as loaded; a file renamed in
    // place keeps its entry.
    QStringList HistoryFileList;
    // Files past the first MaxHistoryFiles, not loaded.
    std::int32_t HistoryFilesLeftOut = 0;
    std::int32_t MeasCount = 0;
    std::vector<std::uint8_t> MeasSel{0}; // MeasCount + 1 marks, 1 = selected
    std::vector<bool> MeasShow{false};    // the selection as "CheckMemory.csv" stores it
    // "CheckMemory.csv" as last read or written here: another
    // program's ticks are what differs from it.
    NamedSelection storedTicks;
    std::int32_t MeasCur = -1;
    // The last mouse position over the list, in twips.
    std::int32_t MeasMouseX = 0, MeasMouseY = 0;
    bool MeasLayoutA = true; // false: some measurement needs column set B

    bool TotalCalcHold = false;
    bool DspAllBusy = false;
    bool ViewTabBusy = false;

    bool PmTempMissing = false;
    bool StcCoefMissing = false;
    bool IrrTempMissing = false;
    // Why a measured string's layout cannot correct it.
    enum ArrayFault : int { ModelOrSeriesMissing = 0, ModelsMixed = 1 };
    std::array<bool, 2> ArrayMissing{}; // indexed by ArrayFault
    // First non-numeric Pm or count ("1O") in a measured
    // string's module rows: no corrected view can be made.
    std::optional<UnreadArrayValue> ArrayValueUnread;
    // First element raising each refusing flag above (the
    // refusal names it); 0 while down.
    std::int32_t IrrTempMissingFirst = 0;
    std::array<std::int32_t, 2> ArrayMissingFirst{}; // indexed by ArrayFault

    // The loaded folder (not the combos' current one); later
    // commands use it. Empty: nothing loaded.
    QString historyFolder;
};

// Element `element` (0 combined, 1..MeasCount) of variant
// `view`, or of MeasData (shown) for -1; out of range reads
// empty. Valid until the set is loaded again.
class RecordView {
public:
    RecordView(const MeasSet& set, int view, int element);

    QString field(int f) const;
    const FieldTexts& fields() const;
    int pointCount() const;
    double voltage(int p) const;
    double current(int p) const;
    double power(int p) const;
    // Row 0 voltage, 1 current, 2 power: as read for measured
    // records, the general form of computed numbers.
    QString pointText(int row, int p) const;
    // Normalised and standard variants, combined record too:
    // curves raised by their Isc change.
    bool corrected() const { return variant_ == Normalised || variant_ == Standard; }

private:
    const CombinedRecord* combined_ = nullptr; // element 0
    const Measurement* measurement_ = nullptr; // elements 1 to MeasCount
    const CorrectedView* corrected_ = nullptr; // their normalised or standard variant
    bool normalised_ = false;
    int variant_ = Measured;
};

} // namespace history
