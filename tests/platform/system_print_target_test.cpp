// Printing through a print system the test starts itself.
#include "platform/print/pdf_folder_target.h"
#include "platform/print/printer.h"
#include "platform/print/system_target.h"
#include "support/cursor_watch.h"
#include "support/pdf_tools.h"
#include "support/private_print_system.h"

#include <QDir>
#include <QFont>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <memory>
#include <utility>
#include <vector>

using namespace platform::print;

namespace {

// A fixed clock makes the PDF names predictable: this time becomes the stamp 20240102-030405 in
// the name.
const QDateTime SheetPrintTime(QDate(2024, 1, 2), QTime(3, 4, 5));
const QString SheetWords = QString::fromUtf8("Pmax 245.3 W 測定");
constexpr unsigned long ThreadPollMs = 10;

// The hook runs inside the paint callback, before anything is drawn, so a test can change the
// print system while the sheet is being painted. The callback captures by copy because the job
// outlives this call.
SheetJob wordsSheet(QPageLayout::Orientation orientation, std::function<void()> whilePainting = {})
{
    return SheetJob{"Curves", orientation, {15990, 11010}, [=](QPainter& painter) {
                        if (whilePainting)
                            whilePainting();
                        QFont font(QStringLiteral("IPAGothic"));
                        font.setPixelSize(240);
                        painter.setFont(font);
                        painter.drawText(QPointF(1000, 1000), SheetWords);
                    }};
}

class SystemPrintTargetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The server's own default, not one the user's environment names.
        qunsetenv("LPDEST");
        qunsetenv("PRINTER");
    }

    // Returns once the print's threads are done too.
    std::optional<SavedPdf> printOn(const QString& server, const SheetJob& job, int answerMs = 2000,
                                    std::function<void()> onceTheJobExists = {})
    {
        // The target is a temporary that dies at the end of this statement, before the wait below.
        // Keeping it in a variable would keep its copy of the address alive, and the wait would
        // never end.
        const std::optional<SavedPdf> saved = target(server, answerMs, std::move(onceTheJobExists))->print(job);
        waitForPrintThreads();
        return saved;
    }

    // Its threads hold copies of its address.
    std::unique_ptr<PrintTarget> target(const QString& server, int answerMs,
                                        std::function<void()> onceTheJobExists = {})
    {
        // A token that counts the living copies of the address. The callback inside the address
        // owns it, while the fixture keeps just a weak reference, which expires when the last copy
        // is gone. The local pointer goes away on return.
        auto hold = std::make_shared<int>();
        addressHolds_.push_back(hold);
        PrintSystemAddress address{server, answerMs, [hold, onceTheJobExists] {
                                       if (onceTheJobExists)
                                           onceTheJobExists();
                                   }};
        // The folder is passed as a callable that captures the fixture, so the fixture must
        // outlive the target and its threads.
        return systemPrintTarget([this] { return documents(); }, [] { return SheetPrintTime; }, std::move(address));
    }

    // Once the targets are gone: a thread given up on would still
    // hold its connections when the test goes on.
    void waitForPrintThreads()
    {
        // The exchange empties the list first, so a later call waits just for targets made since.
        for (const std::weak_ptr<int>& hold : std::exchange(addressHolds_, {})) {
            // There is no time limit here: a target that is still alive keeps its token, so
            // destroy each one before waiting.
            while (!hold.expired())
                QThread::msleep(ThreadPollMs);
        }
    }

    QString documents() const { return dir_.path() + "/Documents"; }
    QStringList savedPdfs() const { return QDir(documents()).entryList({"*.pdf"}, QDir::Files, QDir::Name); }

    QTemporaryDir dir_;
    std::vector<std::weak_ptr<int>> addressHolds_;
};

TEST_F(SystemPrintTargetTest, TheDefaultPrinterGetsEachSheetAsA4InItsOrientation)
{
    PrivatePrintSystem system;
    // A4 is 210 x 297 mm; at 72 points to 25.4 mm that gives 595.28 x 841.89, with the sides
    // swapped for landscape.
    const struct {
        QPageLayout::Orientation orientation;
        QSizeF points;
        QString asked; // as the print system holds it
    } cases[] = {{QPageLayout::Portrait, {595.28, 841.89}, "orientation-requested=portrait"},
                 {QPageLayout::Landscape, {841.89, 595.28}, "orientation-requested=landscape"}};
    for (const auto& c : cases)
        EXPECT_EQ(printOn(system.server(), wordsSheet(c.orientation)), std::nullopt);
    // An empty result from printOn means the sheet went to the printer, so no PDF may appear in
    // the documents folder either.
    EXPECT_TRUE(savedPdfs().isEmpty());

    const QList<PrivatePrintSystem::HeldJob> jobs = system.heldJobs();
    // Asserted, not just expected, because the loop below indexes both jobs. They are taken to be
    // in the order of the cases.
    ASSERT_EQ(jobs.size(), 2);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(jobs[k].name, "Curves");
        EXPECT_EQ(jobs[k].format, "application/pdf");
        const std::string options = jobs[k].options.join(' ').toStdString();
        EXPECT_TRUE(jobs[k].options.contains("media=A4")) << options;
        EXPECT_TRUE(jobs[k].options.contains(cases[k].asked)) << options;
        // The landscape page is already wider than high in the document itself, so
        // orientation-requested must be the one orientation option sent.
        EXPECT_EQ(options.find("landscape="), std::string::npos) << options;
        const QSizeF size = pdfPageSize(jobs[k].document);
        EXPECT_NEAR(size.width(), cases[k].points.width(), 0.5);
        EXPECT_NEAR(size.height(), cases[k].points.height(), 0.5);
        EXPECT_EQ(pdfText(jobs[k].document).simplified(), SheetWords);
    }

    // The same sheet as a PDF file without a printer: the words sit where they sit on paper.
    const QString file = PdfFolderTarget(documents(), DefaultPdfMarginsMillimetres, [] { return SheetPrintTime; })
                             .write(wordsSheet(QPageLayout::Landscape));
    // Job 1 is the landscape case, the same sheet as the file just written, so the words can be
    // compared pair by pair.
    const std::vector<PdfWord> onPaper = pdfWords(jobs[1].document);
    const std::vector<PdfWord> inFile = pdfWords(file);
    ASSERT_EQ(onPaper.size(), inFile.size());
    for (std::size_t k = 0; k < inFile.size(); ++k) {
        EXPECT_EQ(onPaper[k].text, inFile[k].text);
        // Positions may differ by half a point, about 0.18 mm.
        EXPECT_NEAR(onPaper[k].points.left(), inFile[k].points.left(), 0.5);
        EXPECT_NEAR(onPaper[k].points.top(), inFile[k].points.top(), 0.5);
    }
}

TEST_F(SystemPrintTargetTest, AQueueRefusingJobsIsAPrinterErrorNamingThePrinterAndWhy)
{
    PrivatePrintSystem system({.name = "Office", .accepting = false, .stateMessage = "Out of toner"});
    // A queue that refuses is reported by an exception and not by falling back to a PDF, which is
    // why both the job list and the folder must be empty afterwards.
    try {
        printOn(system.server(), wordsSheet(QPageLayout::Portrait));
        FAIL() << "the refusal was not told";
    } catch (const JobRefused& refused) {
        EXPECT_EQ(refused.number(), 482);
        EXPECT_EQ(refused.printer(), "Office");
        EXPECT_TRUE(refused.notAccepting());
        EXPECT_EQ(refused.message(), "Out of toner");
    }
    EXPECT_TRUE(system.heldJobs().isEmpty());
    EXPECT_TRUE(savedPdfs().isEmpty());
}

// The window thread goes on meanwhile; the PDF says why.
TEST_F(SystemPrintTargetTest, WithoutAPrinterOrAnAnswerTheSheetBecomesAPdf)
{
    const int answerMs = 600;
    const int tickMs = 20;
    // The moment at which the print system goes away during the print. With Nothing, the case is
    // set up beforehand by its queue or its before step.
    enum Later { Nothing, PausedWhilePainting, PausedOnceTheJobExists, KilledOnceTheJobExists };
    const struct {
        const char* what;
        PrivatePrintSystem::Queue queue;
        std::function<void(PrivatePrintSystem&)> before;
        Later later;
        PdfReason reason;
    } cases[] = {
        {"no default printer", {.isDefault = false}, {}, Nothing, PdfReason::NoPrinter},
        {"not running", {}, [](PrivatePrintSystem& system) { system.end(); }, Nothing,
         PdfReason::PrintSystemUnreachable},
        {"stopped before the lookup", {}, [](PrivatePrintSystem& system) { system.pause(); }, Nothing,
         PdfReason::PrintSystemSilent},
        {"stopped before the job", {}, {}, PausedWhilePainting, PdfReason::PrintSystemSilent},
        {"stopped while the sheet is handed over", {}, {}, PausedOnceTheJobExists, PdfReason::PrintSystemSilent},
        // Started again below: its job never got the sheet.
        {"ended while the sheet is handed over", {}, {}, KilledOnceTheJobExists, PdfReason::PrintSystemSilent},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one folder and the clock is fixed, so a PDF left by the previous case
        // would bear the same name and could pass for this one's.
        QDir(documents()).removeRecursively();
        PrivatePrintSystem system(c.queue);
        if (c.before)
            c.before(system);
        // Counts timer events on this thread. They arrive only if the print lets the event loop
        // run while it waits.
        int ticks = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(tickMs);
        // Both hooks refer to locals of this loop turn. That holds because printOn returns only
        // after the print's threads have let go of the address.
        const auto whilePainting = [&] {
            if (c.later == PausedWhilePainting)
                system.pause();
        };
        const auto onceTheJobExists = [&] {
            if (c.later == PausedOnceTheJobExists)
                system.pause();
            else if (c.later == KilledOnceTheJobExists)
                system.kill();
        };
        const std::optional<SavedPdf> saved =
            printOn(system.server(), wordsSheet(QPageLayout::Landscape, whilePainting), answerMs, onceTheJobExists);
        // One exact name proves that the sheet was saved once, and the reads below need that file.
        ASSERT_EQ(savedPdfs(), QStringList{"Curves_20240102-030405.pdf"});
        const QString file = documents() + "/Curves_20240102-030405.pdf";
        EXPECT_EQ(saved, (SavedPdf{file, c.reason}));
        EXPECT_EQ(pdfText(file).simplified(), SheetWords);
        // With 600 ms and a tick each 20 ms about 30 ticks fit; half of them, 15, are enough,
        // which leaves room for a slow machine. The killed case is left out, as are the
        // unreachable ones, since they need not wait the full time.
        if (c.reason == PdfReason::PrintSystemSilent && c.later != KilledOnceTheJobExists)
            EXPECT_GE(ticks, answerMs / tickMs / 2) << "the window thread waited on the print system";
        // Nothing prints once it answers again.
        if (c.later == KilledOnceTheJobExists)
            system.restart();
        // Called in each case, even where nothing was paused, so that the print system can answer
        // the query below.
        system.resume();
        // Documents are checked here, not jobs: in the last two cases a job already exists by the
        // time the print system goes away, but it must hold no sheet.
        EXPECT_TRUE(system.heldDocuments().isEmpty());
    }
}

// The user sees the wait for as long as it lasts, and no longer.
TEST_F(SystemPrintTargetTest, TheWaitCursorShowsWhileThePrintSystemIsAsked)
{
    const struct {
        const char* what;
        std::function<void(PrivatePrintSystem&)> before;
        int answerMs;
        // Compared with the reason of the saved PDF, where an empty value on both sides means the
        // sheet was printed.
        std::optional<PdfReason> reason; // none: printed
    } cases[] = {
        {"answering", {}, 2000, std::nullopt},
        {"not running", [](PrivatePrintSystem& system) { system.end(); }, 2000, PdfReason::PrintSystemUnreachable},
        {"stopped", [](PrivatePrintSystem& system) { system.pause(); }, 300, PdfReason::PrintSystemSilent},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PrivatePrintSystem system;
        if (c.before)
            c.before(system);
        std::optional<SavedPdf> saved;
        // looks counts the cursor samples taken during the print, waiting those that showed the
        // wait cursor.
        qsizetype looks = 0, waiting = 0;
        {
            // The inner scope ends the watch right after the print, before the cursor is checked
            // again below.
            const CursorWatch watch;
            saved = printOn(system.server(), wordsSheet(QPageLayout::Portrait), c.answerMs);
            looks = watch.seen().size();
            waiting = watch.seenWaiting();
        }
        EXPECT_EQ(saved ? std::optional(saved->reason) : std::nullopt, c.reason);
        // Events run only while the print system is asked.
        EXPECT_EQ(waiting, looks);
        // Equal counts would also hold at 0 and 0. Only the silent case is sure to wait long
        // enough for samples, so only there must some exist.
        if (c.reason == PdfReason::PrintSystemSilent) {
            EXPECT_GT(looks, 0) << "the window thread waited on the print system";
        }
        // No cursor may stay imposed after the print, whether it reached the printer or fell back
        // to a PDF.
        EXPECT_EQ(imposedCursor(), std::nullopt);
    }
}

// The other sheets of that print do not wait on it again, nor go
// to paper when it is back; the next print asks again.
TEST_F(SystemPrintTargetTest, APrintThatFoundThePrintSystemAwayAsksItNoMore)
{
    const struct {
        const char* what;
        void (PrivatePrintSystem::*away)();
        void (PrivatePrintSystem::*back)();
        // Counted over both sheets: the paused system takes one connection, from the first sheet,
        // and the ended one takes none. A second try would raise the count.
        int connections; // to the print system, in that print
        PdfReason reason;
    } cases[] = {
        {"stopped", &PrivatePrintSystem::pause, &PrivatePrintSystem::resume, 1, PdfReason::PrintSystemSilent},
        {"not running", &PrivatePrintSystem::end, &PrivatePrintSystem::restart, 0, PdfReason::PrintSystemUnreachable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(documents()).removeRecursively();
        PrivatePrintSystem system;
        // Only the difference is checked later, so connections made before the print do not
        // matter.
        const int connectionsBefore = system.connectionsTaken();
        (system.*c.away)();
        {
            // The printer owns the target, so this block must close before waitForPrintThreads
            // below, or the wait would not end.
            Printer printer(target(system.server(), 1000));
            const auto printSheet = [&](const SheetJob& sheet) {
                printer.printSheet(sheet.name, sheet.sizeTwips, sheet.paint);
            };
            {
                // The finding that the print system is away lasts as long as this object; both
                // sheets have to be printed within its scope.
                const Printer::OnePrint twoSheets(printer);
                // Back once page 1 is going into its PDF file.
                printSheet(wordsSheet(QPageLayout::Portrait, [&] { (system.*c.back)(); }));
                // By now the print system is back, yet this sheet must still become a PDF with the
                // same reason as the first.
                printSheet(wordsSheet(QPageLayout::Portrait));
            }
            const QList<SavedPdf> saved = printer.takeSavedPdfs();
            EXPECT_EQ(saved.size(), 2);
            for (const SavedPdf& pdf : saved)
                EXPECT_EQ(pdf.reason, c.reason);
            EXPECT_EQ(savedPdfs().size(), 2);
            EXPECT_EQ(system.connectionsTaken() - connectionsBefore, c.connections);
            EXPECT_TRUE(system.heldJobs().isEmpty());

            {
                const Printer::OnePrint next(printer);
                printSheet(wordsSheet(QPageLayout::Portrait));
            }
            // The two earlier PDFs were taken above, so an empty list here means that the new
            // sheet made none.
            EXPECT_TRUE(printer.takeSavedPdfs().isEmpty());
            // Just the third sheet is on paper; the first two were not sent late.
            EXPECT_EQ(system.heldJobs().size(), 1);
        }
        waitForPrintThreads();
    }
}

// Once it answers again, the printer is used again.
TEST_F(SystemPrintTargetTest, APrintSystemThatAnswersAgainPrints)
{
    PrivatePrintSystem system;
    system.pause();
    // The short limit of 300 ms keeps the wait on the paused system brief. Each printOn call
    // builds a new target, so nothing learnt here carries over to the next call.
    EXPECT_EQ(printOn(system.server(), wordsSheet(QPageLayout::Portrait), 300)->reason, PdfReason::PrintSystemSilent);
    system.resume();
    EXPECT_EQ(printOn(system.server(), wordsSheet(QPageLayout::Portrait)), std::nullopt);
    // The one job is from the second print. The sheet already saved as a PDF must not print as
    // well after the resume.
    EXPECT_EQ(system.heldJobs().size(), 1);
}

} // namespace
