#pragma once
// What a report reads of the program's state, the same for the preview and the printed pages:
// the customer's fields in the report's order, the chosen construction history, the marked
// records in the order of their rows and curves, and the totals in their patterns.
#include "customers/core/customer_model.h"
#include "history/core/meas_set.h"
#include "report/core/report_state.h"
#include "report/core/report_totals.h"

#include <QString>
#include <array>
#include <vector>

namespace report {

inline constexpr int CustomerFields = 10;
// The fields of a report's customer and history block (LblData of the preview and of page 1): the
// customer's, then the construction history's with the report's totals.
enum ReportField : int { HistoryDate = CustomerFields, HistoryTitle, TotalPm, TotalVoc, TotalIsc, HistoryMemo };

// ManageNo, Name, Kana, SiteName, PostCode, Address, Tel1, Tel2, Mail, RegDate, as stored.
std::array<QString, CustomerFields> customerFields(const customers::UserRecord& user);

// Whether `index` names a history of the list: -1 is none chosen.
constexpr bool historyChosen(int index) { return index >= 0 && index < customers::HistorySlots; }
// The history at `index` of the list; an empty one when none is chosen, so a report without a
// history still shows everything else.
const customers::WorkHistory& chosenHistory(const customers::CustomerState& customers, int index);

// The records a report lists: elements 0 (the combined record) to MeasCount whose mark is exactly
// 1, in element order; entry n is curve number n. Beside 20 measurements that is 21 records.
std::vector<int> listedRecords(const history::MeasSet& set);

// The listed records a table of `rowLimit` rows shows: curve numbers `first` to `first + rows - 1`,
// row by row. The combined record, listed first, gives way when the measurements fill the rows
// on their own (`combinedLeftOut`): its totals stand in the totals block, its curve in the chart.
struct TableListing {
    int first = 0, rows = 0;
    bool combinedLeftOut = false;
};
TableListing tableListing(const std::vector<int>& listed, int rowLimit);

// The totals of the combined record, in the patterns of the set's first measurement, marked or
// not.
TotalCaptions totalCaptionsOf(const history::MeasSet& set);

} // namespace report
