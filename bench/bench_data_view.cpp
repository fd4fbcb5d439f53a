// Filling the data view's list of 800 against a bare item
// model; one tick with 20 selected against writing the
// two files it rewrites.
#include "bench_program.h"
#include "bench_report.h"
#include "customers/customer_files.h"
#include "history/core/combined_totals.h"
#include "history/core/history_totals_file.h"
#include "history/core/meas_list_colours.h"
#include "history/core/meas_list_row.h"
#include "history/core/selection_memory.h"
#include "history/ui/data_view_page.h"
#include "history/ui/data_view_page_grid.h"
#include "instrument/core/measurement_file.h"
#include "shell/ui/main_window.h"
#include "text/core/text_numbers.h"

#include <QDir>
#include <QFile>
#include <QStandardItemModel>

#include <algorithm>
#include <vector>

namespace {

// Builds one customer with one history on disk, opens it through the data view page and times
// ticking a selection box and filling the list. The tick is compared with rewriting the history's
// totals and selection files, the fill with a QStandardItemModel given ready-made texts. The steps
// depend on each other: the customer's folders must exist before the measurements are written, and
// the page must have loaded the history before anything is timed. Checks on counts, rows and texts
// end the run if a step did not take effect.
const int Files = bench::sized(800, 80);
constexpr int Selected = 20;
const int ListRows = Files + 1; // the combined row, then one per file
const int TickRounds = bench::sized(9, 3);

using instrument::MeasRecord;

bool writeHistory(const QString& folder, const text::TextTable& texts)
{
    for (int file = 0; file < Files; ++file) {
        MeasRecord record = bench::plainMeasurement(file);
        // The name joins date, time and code without slashes or colons: 25/06/30, 10:00:05 and
        // 0001-01-05 would give 250630_100005_0001-01-05.csv. The fields are copied first because
        // remove() changes its string in place.
        const QString name = QString(record[MeasRecord::Date]).remove(u'/') + u'_'
                             + QString(record[MeasRecord::Time]).remove(u':') + u'_' + record[MeasRecord::Code]
                             + QStringLiteral(".csv");
        if (!instrument::HistoryFileWrite(folder + u'/' + name, record, {instrument::MeasVariant::History}, texts))
            return false;
    }
    QByteArray memory;
    for (int line = 0; line <= Files; ++line)
        memory += line >= 1 && line <= Selected ? "True\r\n" : "False\r\n";
    QFile file(folder + QStringLiteral("/CheckMemory.csv"));
    return file.open(QIODevice::WriteOnly) && file.write(memory) == memory.size();
}

// Cell texts as the page writes them, combined row first.
std::vector<history::RowCells> listTexts(const history::MeasSet& set, const history::RowTexts& texts)
{
    std::vector<history::RowCells> rows;
    for (int element = 0; element <= set.MeasCount; ++element) {
        const bool combined = element == 0;
        // The combined row keeps its values as stored, while the measurements' values are
        // formatted.
        const history::RowRules rules{set.MeasLayoutA,
                                      combined ? history::ValueColumns::AsStored : history::ValueColumns::Formatted,
                                      true, combined};
        rows.push_back(history::MeasListFill(history::RecordView(set, -1, element).fields(), rules, texts));
    }
    return rows;
}

} // namespace

int main(int argc, char** argv)
{
    bench::BenchProgram bench(argc, argv);
    Program& program = bench.program;
    const QString root = bench.dir.path() + "/data";
    program.shell.SaveFolder = root;

    customers::CustomerState stored;
    stored.CurUser.ManageNo = "0001";
    stored.CurUser.Name = "Bench";
    stored.WorkHistoryList[0].Title = "roof";
    // These texts must be set before fromTexts reads the folder names from them.
    program.lang.LangText.set(texts::CustomerDocumentsFolder, "Documents");
    program.lang.LangText.set(texts::CustomerDocumentsMarker, "About this folder.txt");
    const customers::CustomerPlace place{root, customers::TreeNames::fromTexts(program.lang)};
    // A save never makes the data folder itself.
    QDir().mkpath(root);
    // A true result means that the save failed.
    if (customers::UserDataSave(stored, place, {}, "0001_Bench"))
        return 1;
    // The list entry is added by hand, and its Folder must match the name just saved under for the
    // page to find the data.
    customers::UserListEntry entry;
    entry.ManageNo = "0001";
    entry.Name = "Bench";
    entry.Folder = "0001_Bench";
    program.customers.UserList.push_back(entry);
    // The first history, titled roof, has the folder 1_roof, which the save above has to have
    // made.
    const QString folder = place.customer("0001_Bench") + "/1_roof";
    if (!writeHistory(folder, program.lang.LangText))
        return 1;

    history::DataViewPage& page = program.windows.FrmMain->dataViewPage();
    program.windows.FrmMain->Show();
    page.DataViewDisplayInitial();
    // The customer is picked before the history, since the second list depends on the first
    // choice.
    page.CmbCodeName[0].setListIndex(0);
    page.CmbHistorySel[0].setListIndex(0);
    history::MeasSet& set = program.history;
    // All files loaded and exactly 20 selected shows that CheckMemory.csv was read along with
    // them.
    if (set.MeasCount != Files || std::count(set.MeasSel.begin(), set.MeasSel.end(), 1) != Selected)
        return 1;

    // Box 0 beside element 21, the first one not selected.
    page.MfgMeasList.setTopRow(Selected + 2);
    // The grid may settle on another top row than asked for, and box 0 would then tick a different
    // measurement.
    if (page.MfgMeasList.TopRow() != Selected + 2)
        return 1;
    int value = 0;
    const double tick = bench::bestSeconds(
        [&] {
            // Flipping the value makes every round a real change; setting the same value again
            // might do nothing.
            value = 1 - value;
            page.ChkDspSel[0].setValue(value);
        },
        TickRounds);
    if (set.MeasSel[Selected + 1] != value)
        return 1;
    // Worked out before the timing, so that the baseline covers only the two writes.
    const auto totals = history::combinedTotals(set);
    const history::StoredTotals sums{totals[0], totals[1], totals[2]};
    int written = 0;
    const double files = bench::bestSeconds(
        [&] {
            written += history::writeStoredTotals(folder, sums) == history::TotalsWrite::Written;
            written += history::writeSelectionMemory(folder, set.MeasShow).ok();
        },
        TickRounds);
    // Both writes must succeed in every round: nine rounds give 18.
    if (written != 2 * TickRounds)
        return 1;

    platform::grid::ListGrid& grid = page.MfgMeasList;
    const history::RowTexts texts = history::rowTexts([&](int n) { return program.langText(n); });
    // Prepared outside the timing, so the baseline model only stores finished texts.
    const std::vector<history::RowCells> cells = listTexts(set, texts);
    const double fill = bench::bestSeconds([&] {
        // Hidden while it is filled, so the grid is not painted for every change.
        grid.setVisible(false);
        // One more than ListRows, for the heading row.
        grid.setRows(ListRows + 1);
        history::fillMeasRows(grid, set, history::ValueColumns::Formatted, true, texts);
        // Colours go by row number and not by the real selection, so each run paints the same mix:
        // the combined row, then selected and plain rows in turn.
        for (int row = 1; row <= ListRows; ++row)
            history::paintRow(grid, row,
                              row == 1       ? history::CombinedRowBack
                              : row % 2 == 0 ? history::SelectedRowBack
                                             : history::PlainRowBack);
        grid.setVisible(true);
    });
    const double model = bench::bestSeconds([&] {
        // The model owns its items and is destroyed within the lambda, so freeing them is part of
        // the time.
        QStandardItemModel items(ListRows, history::MeasListColumns);
        for (int row = 0; row < ListRows; ++row)
            for (int col = 0; col < history::MeasListColumns; ++col)
                items.setItem(row, col, new QStandardItem(cells[std::size_t(row)][std::size_t(col)]));
    });
    // The last row is compared because it is filled last; a match shows that the fill got to the
    // end.
    if (grid.TextMatrix(ListRows, 0) != cells.back()[0] || !bench.dialogs.unexpected().isEmpty())
        return 1;

    bench::report("data_view_fill", fill, model, 2.0);
    bench::report("data_view_tick", tick, files, 3.0);
    return 0;
}
