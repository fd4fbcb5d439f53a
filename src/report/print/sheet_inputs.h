#pragma once
// All a printed sheet reads, gathered once a print.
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
    customers::WorkHistory history{};   // empty when none is chosen
    customers::ArrayLayout equipment{}; // installed equipment
    // Read only while the sheet is filled.
    const history::MeasSet& records;
    std::vector<int> marked{}; // listed elements; entry n is curve n
    TotalCaptions totals{};    // as the report shows them
    QPixmap logo{};            // as the preview shows it
    history::DataViewState view{};
    // The chart rewrites this copy as it draws.
    plot::PlotState plot{};
};

} // namespace report::print
