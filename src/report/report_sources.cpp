/*
 * Picks the report's inputs out of the customer and history data: customer texts, the chosen work
 * history, the marked records and the totals' captions.
 */
#include "report/report_sources.h"

namespace report {

using R = instrument::MeasRecord;

std::array<QString, CustomerFields> customerFields(const customers::UserRecord& user)
{
    return {user.ManageNo, user.Name, user.Kana, user.SiteName, user.PostCode,
            user.Address,  user.Tel1, user.Tel2, user.Mail,     user.RegDate};
}

const customers::WorkHistory& chosenHistory(const customers::CustomerState& customers, int index)
{
    // Static, so the returned reference stays valid when no history is chosen.
    static const customers::WorkHistory none;
    return historyChosen(index) ? customers.WorkHistoryList[std::size_t(index)] : none;
}

std::vector<int> markedRecords(const history::MeasSet& set)
{
    std::vector<int> marked;
    // MeasCount is itself a valid element: with 3, elements 0 to 3 are checked. The size test
    // stops earlier if MeasSel is shorter.
    for (int element = 0; element <= set.MeasCount && std::size_t(element) < set.MeasSel.size(); ++element)
        if (set.MeasSel[std::size_t(element)] == 1)
            marked.push_back(element);
    return marked;
}

TotalCaptions totalCaptionsOf(const ReportTotals& totals, const history::MeasSet& set)
{
    // The version comes from record 1, the model code from the combined record 0.
    return totalCaptions(totals, history::RecordView(set, -1, 1).field(R::Version),
                         history::RecordView(set, -1, 0).field(R::ModelCode));
}

} // namespace report
