// Report page 1 and the curve sheet of 21 records of
// 2,049 points printed to PDF, against bare QPainter
// drawing; and the files' sizes.
#include "bench_curves.h"
#include "bench_program.h"
#include "bench_report.h"
#include "bench_sheet_drawing.h"
#include "history/core/combined_totals.h"
#include "history/ui/data_view_page.h"
#include "report/ui/frm_report.h"
#include "report/print/ui/frm_print_report.h"
#include "report/print/ui/frm_print_wave.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <vector>

namespace {

// Prints two sheets from one open preview and sets each against a bare drawing in time and file
// size. `main` brings the program to the state a user would reach: customer filled, history
// chosen, records marked, preview opened. `benchSheet` then prints once to learn the sheet's texts
// and chart position, times further prints, and last times the bare drawing made from what it
// read.
const int Measurements = bench::sized(20, 5);
// `fillCustomer` writes the history at this index and `chooseListedHistory` selects the same one,
// so index 2 means the third entry in both.
constexpr int History = 2; // the chosen construction history's list index
const int Rounds = bench::sized(5, 1);

void fillCustomer(customers::CustomerState& customer)
{
    customers::UserRecord& user = customer.CurUser;
    user.ManageNo = QStringLiteral("0001");
    user.Name = QStringLiteral("Hillside Farm Cooperative");
    user.Kana = QStringLiteral("HILLSIDE FARM");
    user.SiteName = QStringLiteral("Barn roof array");
    user.PostCode = QStringLiteral("390-0811");
    user.Address = QStringLiteral("12-4 Orchard Lane, North Valley, Green County");
    user.Tel1 = QStringLiteral("0263-55-0101");
    user.Tel2 = QStringLiteral("090-1234-5678");
    user.Mail = QStringLiteral("office@hillside.example");
    user.RegDate = QStringLiteral("2024/04/01");
    customers::WorkHistory& work = customer.WorkHistoryList[History];
    work.Title = QStringLiteral("Annual inspection");
    work.Date = QStringLiteral("2025/06/30");
    work.Memo = QStringLiteral("Strings 1 to 20 measured after cleaning; no damage found.");
}

struct PrintedPage {
    std::vector<bench::SheetText> texts;
    QRectF chart; // twips of the client area
};

// The slot destroys the unloaded window only when the
// event loop runs again.
template <class Sheet>
PrintedPage printAndRead(platform::ui::WindowSlot<Sheet>& slot, const report::print::SheetInputs& inputs)
{
    slot.unload();
    // A fresh window, as the old one was just unloaded. The reference is still good after `print`
    // because no events are handled before the texts and the chart are read.
    Sheet& sheet = slot.get();
    sheet.print(inputs);
    const platform::ui::PictureBox& chart = sheet.PicWave;
    return {bench::sheetTexts(sheet), QRectF(chart.Left(), chart.Top(), chart.Width(), chart.Height())};
}

// `Rounds` prints against a bare drawing of what one
// print showed; reported under `name`.
template <class Sheet>
bool benchSheet(const char* name, bench::BenchProgram& bench, platform::ui::WindowSlot<Sheet>& slot,
                QPageLayout::Orientation orientation, const QString& folder)
{
    Program& program = bench.program;
    bench::printIntoFolder(program, folder);
    // Taken from the preview, so `FrmReport` must be open by now; `main` checks that first.
    const report::print::SheetInputs inputs = program.windows.FrmReport->sheetInputs();
    const PrintedPage read = printAndRead(slot, inputs);
    // Done before the timing, or the first round would pay for removing this window.
    bench.app.processEvents(); // the printed window goes

    const double printed = bench::bestSeconds(
        [&] {
            slot.unload();
            slot->print(inputs);
            bench.app.processEvents();
        },
        Rounds);
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
    // The print that was read left a file as well: five rounds make six files, a quick run two.
    if (files.size() != Rounds + 1 || !bench.dialogs.log().empty()) {
        std::fprintf(stderr, "%s: %d of %d prints made a file; %d dialogs\n", name, int(files.size()), Rounds + 1,
                     int(bench.dialogs.log().size()));
        return false;
    }

    const QString barePath = folder + QStringLiteral("-bare.pdf"); // beside the printed folder
    const double bare = bench::bestSeconds(
        [&] {
            // The curves are built inside the timed work, so the baseline pays for reading the
            // points in each round too.
            bench::drawBareSheet(barePath, orientation, read.texts,
                                 bench::markedCurves(program.history, program.plot.WaveColor, read.chart));
        },
        Rounds);

    bench::report(name, printed, bare, 3.0);
    const std::string size = std::string(name) + "_size";
    // The prints share the same inputs, so one file stands for them all.
    bench::report(size.c_str(), double(files.front().size()), double(QFileInfo(barePath).size()), 2.0);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    bench::BenchProgram bench(argc, argv);
    Program& program = bench.program;
    history::DataViewPage& page = bench::showDataViewPage(program);
    fillCustomer(program.customers);
    bench::chooseListedHistory(page, History);

    history::MeasSet& set = program.history;
    // The 20 measurements marked here and the combined record marked further down make the 21
    // records; a quick run has 5 and 1.
    bench::markAllCurves(set, Measurements); // not the combined record: the preview refuses 21 rows
    history::combineSelected(set);
    page.ChkPV_VIEW.setValue(platform::ui::CheckBox::Checked);
    page.CmdReportMake_Click();
    bench.app.processEvents();
    if (!program.windows.FrmReport.loaded()) {
        std::fprintf(stderr, "the preview did not open\n");
        return 1;
    }
    // Marked only once the preview is open, and before `benchSheet` asks it for the inputs.
    set.MeasSel[0] = 1; // the sheets print it as well

    // A failure on the first sheet skips the second. Each sheet has its own folder, since in a
    // shared one the second count would find twelve files instead of six.
    const bool ok =
        benchSheet("print_page1", bench, program.windows.FrmPrintReport, QPageLayout::Portrait,
                   bench.dir.filePath(QStringLiteral("page1"))) &&
        benchSheet("print_curve_sheet", bench, program.windows.FrmPrintWave, QPageLayout::Landscape,
                   bench.dir.filePath(QStringLiteral("curve_sheet")));
    return ok ? 0 : 1;
}
