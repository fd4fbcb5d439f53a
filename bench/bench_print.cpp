// Printing report page 2 to PDF, window load to file,
// against bare QPainter drawing into a QPdfWriter.
#include "bench_program.h"
#include "bench_report.h"
#include "platform/ui/fonts.h"
#include "report/print/ui/frm_print_report_page2.h"
#include "report/report_pictures.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>

#include <cstdio>
#include <vector>

namespace {

// Times one report page from window load to finished PDF and compares that with drawing the same
// captions directly. `main` points the printer at a temporary folder, fills the equipment layout,
// times the prints and counts their files. Only then is the window filled once more and its cells
// read, so the bare drawing has the captions ready before its own timing starts.
const int Rounds = bench::sized(5, 1);

struct Cell {
    QRectF twips;
    QString text;
};

// Every caption and value, where it stands on the window.
std::vector<Cell> cellsOf(report::print::FrmPrintReportPage2& page)
{
    std::vector<Cell> cells;
    const auto add = [&](platform::ui::ControlArray<platform::ui::Label>& labels) {
        for (int index : labels.indexes()) {
            platform::ui::Label& label = labels[index];
            // `mapTo` gives the place on the page's own widget even for a label inside a frame;
            // the product turns pixels into twips, the unit of the sizes beside it.
            const QPoint origin = label.widget()->mapTo(page.widget(), QPoint()) * platform::ui::TwipsPerPixel;
            cells.push_back({QRectF(origin, QSizeF(label.Width(), label.Height())), label.Caption()});
        }
    };
    for (auto* labels : {&page.LblRepoMess, &page.LblModuleMaker, &page.LblStringTotalPm, &page.LblModuleCode,
                         &page.LblModuleCnt, &page.LblModuleCntH, &page.LblModulePm, &page.LblModuleVoc,
                         &page.LblModuleIsc, &page.LblPowConNo, &page.LblPowConMaker, &page.LblPowConSerial,
                         &page.LblPmTemp, &page.LblAlpha, &page.LblBeta, &page.LblRs, &page.LblK})
        add(*labels);
    return cells;
}

void fillLayout(customers::ArrayLayout& layout)
{
    layout.PmMaxText = QStringLiteral("48000");
    layout.ExDataText = QStringLiteral("Junction boxes JB-1 to JB-4, monitoring unit MU-2");
    for (int g = 0; g < 10; ++g) {
        const auto group = std::size_t(g);
        layout.Maker[group] = QStringLiteral("Sunrise Solar");
        layout.Tail[group] = {QString::number(g + 1), QStringLiteral("Inverto"), QStringLiteral("IV-5500")};
        layout.StringTotalPm[group] = QStringLiteral("4800");
        layout.PmTempCoef[group] = QStringLiteral("-0.41");
        layout.Alpha[group] = QStringLiteral("0.005");
        layout.Beta[group] = QStringLiteral("-0.13");
        layout.Rs[group] = QStringLiteral("0.35");
        layout.K[group] = QStringLiteral("0.0012");
        // Five rows to a group: group 9, row 4 fills `Row[49]`, the last of fifty.
        for (int j = 0; j < 5; ++j)
            layout.Row[std::size_t(5 * g + j)] = {QStringLiteral("SR-250-%1").arg(j), QStringLiteral("16"),
                                                  QStringLiteral("1"), QStringLiteral("250"), QStringLiteral("37.5"),
                                                  QStringLiteral("8.9")};
    }
}

} // namespace

int main(int argc, char* argv[])
{
    bench::BenchProgram bench(argc, argv);
    Program& program = bench.program;
    // Kept apart from bare.pdf, which lies in the parent folder, so the count below sees printed
    // files alone.
    const QString folder = bench.dir.filePath(QStringLiteral("printed"));
    bench::printIntoFolder(program, folder);
    fillLayout(program.customers.CurArray);
    // No preview is open: the page has the built-in logo.
    const report::print::SheetInputs inputs{
        .equipment = program.customers.CurArray, .records = program.history, .logo = report::builtInLogo()};

    const auto printPage = [&] {
        // Unloading first makes each round pay for loading the window. The events are handled
        // inside the timing too, so old windows don't pile up from round to round.
        program.windows.FrmPrintReportPage2.unload();
        program.windows.FrmPrintReportPage2->print(inputs);
        bench.app.processEvents(); // the printed window goes
    };
    const double printed = bench::bestSeconds(printPage, Rounds);
    const int files = int(QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files).size());
    // One file per round is expected, so a print that failed early can't pass as a fast one.
    if (files != Rounds || !bench.dialogs.log().empty()) {
        std::fprintf(stderr, "%d of %d prints made a file\n", files, Rounds);
        return 1;
    }

    report::print::FrmPrintReportPage2& filled = program.windows.FrmPrintReportPage2.get();
    filled.fill(inputs);
    const std::vector<Cell> cells = cellsOf(filled);
    const QFont font(QString::fromLatin1(platform::ui::fonts::Gothic), 9);
    const double bare = bench::bestSeconds(
        [&] {
            // Writer and painter live inside the timed work: the painter is destroyed first and
            // ends the document, so each round includes finishing the file.
            QPdfWriter writer(bench.dir.filePath(QStringLiteral("bare.pdf")));
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setResolution(1200);
            QPainter painter(&writer);
            // A twip is 1/1440 inch and the writer has 1200 dots to the inch, so 1440 twips become
            // 1200 dots.
            painter.scale(1200.0 / 1440, 1200.0 / 1440);
            painter.setFont(font);
            for (const Cell& cell : cells) {
                painter.drawRect(cell.twips);
                painter.drawText(cell.twips, Qt::AlignCenter, cell.text);
            }
        },
        Rounds);

    // The target is only printed; a slow ratio doesn't change the exit code.
    bench::report("print_page2", printed, bare, 3.0);
    return 0;
}
