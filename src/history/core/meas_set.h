#pragma once
// The measurement set: the measurements of the construction history chosen on the data-view
// page, in three variants (as measured, normalised to 1000 W/m2 with Pm at 25 C, corrected to
// standard test conditions), the combined record of the selected ones, the selection and the
// readiness flags. Held lean: each measurement keeps its record as read once (field texts and
// point texts, so a rewrite gives them back unchanged); the corrected variants keep the fields
// they change as texts and their curves as numbers, each the value of the text the correction
// writes (15 significant digits).
#include "instrument/core/meas_record.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace history {

using instrument::MeasRecord;

// The variants, as the view tabs number them.
enum View : int { Measured = 0, Normalised = 1, Standard = 2 };
inline constexpr int ViewCount = 3;

using FieldTexts = std::array<QString, MeasRecord::FieldCount>;

// One corrected variant of one measurement: all fields as texts (shared with the record as read
// where unchanged) and the curve, points 0 to n - 1, as numbers.
struct CorrectedView {
    FieldTexts fields;
    std::vector<double> voltage, current;
};

// One measurement file of the history.
struct Measurement {
    MeasRecord record; // as read: the measured variant
    CorrectedView normalised, standard;
};

// False for the empty record the load keeps in the place of a file that gave none (unreadable, or
// no measurement): its row can be ticked like any other, but it has nothing to combine.
inline bool holdsMeasurement(const Measurement& m) { return !m.record.isEmpty(); }

// Element 0 of a variant: the combined record. Its curve is numbers (the texts are their
// general form); N points, N from the selection.
struct CombinedRecord {
    FieldTexts fields;
    std::vector<double> voltage, current, power;
};

// A Pm or count of an array layout's module row that is no number, and where it stands.
struct UnreadArrayValue {
    enum Column { Series, Parallel, Pm };
    int block = 0;
    Column column = Series;
    QString text;
    bool operator==(const UnreadArrayValue&) const = default;
};

struct MeasSet {
    // Element k (1 to MeasCount) is measurements[k - 1], read from HistoryFileList[k - 1].
    std::vector<Measurement> measurements;
    // Element 0 of MeasDataTab0, MeasDataTab1, MeasDataTab2.
    std::array<CombinedRecord, ViewCount> combined;
    // MeasData: the variant on display (`shown`) with its own element 0.
    int shown = Measured;
    CombinedRecord shownCombined;

    // Full paths, MeasCount entries: ascending by name as loaded; a file renamed in place keeps
    // its entry.
    QStringList HistoryFileList;
    // Measurement files of the folder past the first MaxHistoryFiles by name, not loaded.
    std::int32_t HistoryFilesLeftOut = 0;
    std::int32_t MeasCount = 0;
    std::vector<std::uint8_t> MeasSel{0}; // MeasCount + 1 marks, 1 = selected
    std::vector<bool> MeasShow{false};    // the selection as "CheckMemory.csv" stores it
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
    // Why a measured string's array layout cannot correct it.
    enum ArrayFault : int { ModelOrSeriesMissing = 0, ModelsMixed = 1 };
    std::array<bool, 2> ArrayMissing{}; // indexed by ArrayFault
    // The first Pm or count of a measured string's named module rows that is no number ("1O"):
    // that string's rated power and counts are not known, so neither corrected view can be made.
    std::optional<UnreadArrayValue> ArrayValueUnread;
    // The element (1 to MeasCount) of the first measurement that raised the refusing flags above,
    // 0 while a flag is down: the refusal names it.
    std::int32_t IrrTempMissingFirst = 0;
    std::array<std::int32_t, 2> ArrayMissingFirst{}; // indexed by ArrayFault

    // The history folder the set was loaded from (later commands use it, never the combos of
    // the moment); empty when no history is loaded.
    QString historyFolder;
};

// Read access to element `element` (0 = combined, 1 to MeasCount) of variant `view`, or of
// MeasData (the variant on display) when `view` is -1. Out-of-range elements read as empty. A
// view reads the set as it stands: it is valid until the set is loaded again.
class RecordView {
public:
    RecordView(const MeasSet& set, int view, int element);

    QString field(int f) const;
    const FieldTexts& fields() const;
    int pointCount() const;
    double voltage(int p) const;
    double current(int p) const;
    double power(int p) const;
    // The point's text of row 0 voltage, 1 current, 2 power: as read for measured records,
    // the general form of the number for everything computed.
    QString pointText(int row, int p) const;
    // True for the normalised and the standard-condition variants, their combined record
    // included: curves raised by the change of their short-circuit current.
    bool corrected() const { return variant_ == Normalised || variant_ == Standard; }

private:
    const CombinedRecord* combined_ = nullptr; // element 0
    const Measurement* measurement_ = nullptr; // elements 1 to MeasCount
    const CorrectedView* corrected_ = nullptr; // their normalised or standard variant
    bool normalised_ = false;
    int variant_ = Measured;
};

} // namespace history
