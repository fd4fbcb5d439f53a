#pragma once
// What a report reads, on screen and on paper.
#include "customers/core/customer_model.h"
#include "history/core/meas_set.h"
#include "report/core/report_state.h"
#include "report/core/report_totals.h"

#include <QString>
#include <array>
#include <vector>

namespace report {

inline constexpr int CustomerFields = 10;
// LblData indices of the preview and page 1: customer fields,
// then the history's with the report's totals.
enum ReportField : int { HistoryDate = CustomerFields, HistoryTitle, TotalPm, TotalVoc, TotalIsc, HistoryMemo };

// ManageNo to RegDate in report order, as stored.
std::array<QString, CustomerFields> customerFields(const customers::UserRecord& user);

// -1 is none chosen.
constexpr bool historyChosen(int index) { return index >= 0 && index < customers::HistorySlots; }
// Empty when none is chosen.
const customers::WorkHistory& chosenHistory(const customers::CustomerState& customers, int index);

// Elements 0 (combined) to MeasCount marked exactly 1;
// entry n is curve n. Up to 21 records with 20 measurements.
std::vector<int> listedRecords(const history::MeasSet& set);

// Rows show curves `first` to `first + rows - 1`. The combined
// record gives way when measurements fill the rows; its totals
// and curve still show in the totals block and chart.
struct TableListing {
    int first = 0, rows = 0;
    bool combinedLeftOut = false;
};
TableListing tableListing(const std::vector<int>& listed, int rowLimit);

// In the patterns of the set's first measurement, marked or not.
TotalCaptions totalCaptionsOf(const history::MeasSet& set);

} // namespace report
