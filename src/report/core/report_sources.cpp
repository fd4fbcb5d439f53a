/*
 * Gathers what a report shows from the customer and measurement data: customer fields, the chosen
 * work history, the marked records and the totals. The list of marked records comes first, and the
 * table's range is then cut from it as positions in that list, not as record numbers.
 */
#include "report/core/report_sources.h"

#include "history/core/combined_totals.h"

#include <algorithm>

namespace report {

using R = instrument::MeasRecord;

std::array<QString, CustomerFields> customerFields(const customers::UserRecord& user)
{
    return {user.ManageNo, user.Name, user.Kana, user.SiteName, user.PostCode,
            user.Address,  user.Tel1, user.Tel2, user.Mail,     user.RegDate};
}

const customers::WorkHistory& chosenHistory(const customers::CustomerState& customers, int index)
{
    // Static, because a reference to it is returned and must outlive the call.
    static const customers::WorkHistory none;
    return historyChosen(index) ? customers.WorkHistoryList[std::size_t(index)] : none;
}

namespace {

bool marked(const history::MeasSet& set, int element) { return set.MeasSel[std::size_t(element)] == 1; }

// The count is capped by the size of the mark array. An empty array gives -1 at most, so the loop
// over measurements does not run.
int lastElement(const history::MeasSet& set) { return std::min(int(set.MeasCount), int(set.MeasSel.size()) - 1); }

} // namespace

std::vector<int> listedRecords(const history::MeasSet& set)
{
    std::vector<int> listed;
    for (int element = 1; element <= lastElement(set); ++element)
        if (marked(set, element))
            listed.push_back(element);
    // The combined record goes to the front, where tableListing looks for it.
    if (!set.MeasSel.empty() && marked(set, 0))
        listed.insert(listed.begin(), 0);
    return listed;
}

TableListing tableListing(const std::vector<int>& listed, int rowLimit)
{
    // With limit 20, the combined record and 20 measurements give first 1 and 20 rows; with 19
    // measurements it stays, giving first 0 and 20 rows. The size test comes first, so front() is
    // not reached on an empty list with a limit of 0 or more.
    const bool combinedLeftOut = int(listed.size()) > rowLimit && listed.front() == 0;
    const int first = combinedLeftOut ? 1 : 0;
    return {first, std::min(int(listed.size()) - first, rowLimit), combinedLeftOut};
}

TotalCaptions totalCaptionsOf(const history::MeasSet& set)
{
    const std::array<QString, 3> totals = history::combinedTotals(set);
    const history::RecordView first(set, -1, 1);
    return totalCaptions({totals[0], totals[1], totals[2]}, first.field(R::Version), first.field(R::ModelCode));
}

} // namespace report
