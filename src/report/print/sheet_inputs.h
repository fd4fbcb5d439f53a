#pragma once
// What a printed sheet is filled from. The print command gathers it once and hands it to each
// sheet it prints; a sheet reads nothing else of the program's state and no other window.
#include "customers/core/customer_model.h"
#include "history/core/meas_set.h"
#include "history/core/view_state.h"
#include "plot/curve_colours.h"
#include "report/core/report_totals.h"

#include <QPixmap>
#include <vector>

namespace report::print {

struct SheetInputs {
    customers::UserRecord customer{};
    customers::WorkHistory history{};   // the chosen construction history; empty when none is chosen
    customers::ArrayLayout equipment{}; // the customer's installed equipment
    // The loaded measurements, with the column set the table follows; the sheet only reads them
    // while it is filled.
    const history::MeasSet& records;
    std::vector<int> marked{}; // the listed elements of `records`: entry n is curve number n
    TotalCaptions totals{};    // the combined record's totals as the report shows them
    QPixmap logo{};            // as the preview shows it
    history::DataViewState view{};
    // The curves' colours; the chart rewrites a copy of the scale and frame as it draws.
    plot::PlotState plot{};
};

} // namespace report::print
