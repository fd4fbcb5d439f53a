// The preview's print commands as a user meets them.
#include "print_support.h"

#include "platform/print/pdf_folder_target.h"
#include "platform/print/system_target.h"
#include "platform/sys/event_pump.h"
#include "platform/ui/keys.h"
#include "plot/ui/frm_report_wave_color.h"
#include "services/core/program_identity.h"
#include "services/ui/message_window.h"
#include "support/cursor_watch.h"
#include "support/failing_print_target.h"
#include "support/file_size_limit.h"
#include "support/pdf_tools.h"
#include "support/private_print_system.h"
#include "support/read_only_folders.h"
#include "text/core/text_numbers.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

using platform::dialogs::Answer;

class PrintCommandsTest : public PrintTest {
protected:
    // One text per file in the order of printedFiles, so in a detailed print entry 0 is page 1 and
    // entry 1 is page 2.
    QStringList printedTexts()
    {
        QStringList texts;
        for (const QString& file : printedFiles())
            texts << pdfText(file);
        return texts;
    }

    // PDF sizes are in points, 72 to the inch: 210 mm / 25.4 * 72 = 595.28 and 297 mm / 25.4 * 72
    // = 841.89. Half a point allows for rounding.
    static void expectA4Portrait(const QString& file)
    {
        const QSizeF size = pdfPageSize(file);
        EXPECT_NEAR(size.width(), 595.28, 0.5) << file.toStdString();
        EXPECT_NEAR(size.height(), 841.89, 0.5) << file.toStdString();
    }
};

TEST_F(PrintCommandsTest, TheStandardPrintGivesPageOneOfOne)
{
    openPreview();
    print(report::FrmReport::StandardPrint);
    ASSERT_EQ(printedFiles().size(), 1);
    expectA4Portrait(printedFiles()[0]);
    const QString text = printedTexts()[0];
    // The language texts read as their numbers, so this is text 375 followed by page 1 of 1.
    EXPECT_TRUE(text.contains("T375:1/1"));
    // The date comes from the clock set by the fixture.
    EXPECT_TRUE(text.contains("T340:2024/03/05"));
    EXPECT_TRUE(text.contains("T504"));
    EXPECT_FALSE(text.contains("Print Start"));
    // A sheet's window lives only as long as its print, if that succeeds.
    EXPECT_FALSE(program().windows.FrmPrintReport.loaded());
    EXPECT_TRUE(dialogs().log().empty());
}

TEST_F(PrintCommandsTest, TheDetailedPrintGivesPageOneThenPageTwo)
{
    openPreview();
    print(report::FrmReport::DetailedPrint);
    ASSERT_EQ(printedFiles().size(), 2);
    for (const QString& file : printedFiles())
        expectA4Portrait(file);
    const QStringList texts = printedTexts();
    // The page total follows the command: the same sheet reads 1/1 in a standard print.
    EXPECT_TRUE(texts[0].contains("T375:1/2"));
    EXPECT_TRUE(texts[0].contains("T340:2024/03/05"));
    EXPECT_TRUE(texts[1].contains("T412:2/2"));
    EXPECT_TRUE(texts[1].contains("T390:2024/03/05"));
    EXPECT_TRUE(texts[1].contains("01 T394"));
    for (const QString& text : texts)
        EXPECT_FALSE(text.contains("Print Start"));
    EXPECT_FALSE(program().windows.FrmPrintReport.loaded());
    EXPECT_FALSE(program().windows.FrmPrintReportPage2.loaded());
}

// Page 2 is still tried; the next print discards the
// windows left behind.
TEST_F(PrintCommandsTest, AFailingPrinterShowsOneBoxPerPageAndTheNextPrintWorks)
{
    openPreview();
    auto failing = std::make_unique<FailingPrintTarget>();
    // Ownership moves to the program but the object stays where it is, so the call count can be
    // read until another target is set.
    FailingPrintTarget& printer = *failing;
    setPrintTarget(std::move(failing));
    // One answer for each of the two sheets, as the first failure does not end the command.
    dialogs().answer(Answer::Ok, "ERROR No:482").answer(Answer::Ok, "ERROR No:482");
    print(report::FrmReport::DetailedPrint);
    EXPECT_EQ(printer.calls, 2);
    ASSERT_EQ(dialogs().log().size(), 2u);
    // The first page's error comes under the program's title, the second's under the name of the
    // command.
    EXPECT_EQ(dialogs().log()[0].title, services::ProgramTitle);
    EXPECT_EQ(dialogs().log()[1].title, "Command1_Click");
    EXPECT_EQ(dialogs().log()[0].text, "ERROR No:482 Printer error");
    EXPECT_TRUE(printedFiles().isEmpty());
    // Unlike after a successful print, the windows of failed sheets stay loaded.
    EXPECT_TRUE(program().windows.FrmPrintReport.loaded());
    EXPECT_TRUE(program().windows.FrmPrintReportPage2.loaded());
    // The flag has to be cleared after a failure too, or the preview would go on ignoring input.
    EXPECT_FALSE(preview().printing());

    // This replaces the failing target, so printer must not be used from here on.
    setPrintTarget(std::make_unique<platform::print::PdfFolderTarget>(
        printedFolder(), platform::print::DefaultPdfMarginsMillimetres, [] { return QDateTime::currentDateTime(); }));
    print(report::FrmReport::StandardPrint);
    ASSERT_EQ(printedFiles().size(), 1);
    EXPECT_TRUE(printedTexts()[0].contains("T375:1/1"));
    // The window left by the failure is gone too, not just the one just printed.
    EXPECT_FALSE(program().windows.FrmPrintReport.loaded());
}

// In the user's language; nothing printed, nothing saved.
TEST_F(PrintCommandsTest, APrinterRefusingJobsIsNamedWithItsReason)
{
    PrivatePrintSystem system({.name = "Office", .accepting = false, .stateMessage = "Out of toner"});
    // Folder and time are passed as functions, to be asked for when needed; the last number is the
    // wait for an answer in milliseconds.
    setPrintTarget(platform::print::systemPrintTarget([this] { return printedFolder(); },
                                                      [] { return QDateTime::currentDateTime(); },
                                                      {system.server(), 2000}));
    openPreview();
    // Loaded after openPreview, which sets the numbered texts and would overwrite these.
    useShippedLanguage(QStringLiteral("Japanese.txt"));
    // The first line holds the error number, the refusal and the printer's name; the reason and
    // the printer's own state message follow on lines of their own.
    const QString told = "ERROR No:482 " + program().langText(texts::PrintRefused) + " Office\n"
        + program().langText(texts::PrinterNotAccepting) + "\nOut of toner";
    dialogs().answer(Answer::Ok, "ERROR No:482").answer(Answer::Ok, "ERROR No:482");
    print(report::FrmReport::DetailedPrint);
    ASSERT_EQ(dialogs().log().size(), 2u);
    EXPECT_EQ(dialogs().log()[0].text, told);
    EXPECT_EQ(dialogs().log()[1].text, told);
    EXPECT_EQ(dialogs().log()[1].title, "Command1_Click");
    EXPECT_TRUE(program().windows.FrmPrintReportPage2.loaded());
    // A refusal is an error, not a reason to save a PDF in place of the print.
    EXPECT_TRUE(printedFiles().isEmpty());
    EXPECT_TRUE(system.heldJobs().isEmpty());
}

// The announcement closes on time meanwhile.
TEST_F(PrintCommandsTest, APrintSystemThatDoesNotAnswerHoldsNothingUp)
{
    PrivatePrintSystem system;
    system.pause();
    // Longer than the announcement's second, so that the announcement has to close while the print
    // is still waiting.
    const int answerMs = 1500;
    setPrintTarget(platform::print::systemPrintTarget([this] { return printedFolder(); },
                                                      [] { return QDateTime::currentDateTime(); },
                                                      {system.server(), answerMs}));
    openPreview();
    // Stays empty if no events run during the wait, which tells a blocked window thread from an
    // announcement that is merely still open.
    std::optional<bool> announcedAfterItsSecond;
    // Fires at 1500 - 200 = 1300 ms, after the announcement's second and before the wait runs out.
    QTimer::singleShot(answerMs - 200, [&] { announcedAfterItsSecond = program().windows.FrmMessWindow.loaded() != nullptr; });
    // When the wait runs out the sheet is saved as a PDF, and the message says that the print
    // system was silent.
    dialogs().answer(Answer::Ok, program().langText(texts::SavedAsPdfSilent));
    printCurveSheet();
    ASSERT_TRUE(announcedAfterItsSecond.has_value()) << "the window thread waited on the print system";
    EXPECT_FALSE(*announcedAfterItsSecond);
    ASSERT_EQ(printedFiles().size(), 1);
    ASSERT_EQ(dialogs().log().size(), 1u);
    EXPECT_EQ(dialogs().log()[0].text, program().langText(texts::SavedAsPdfSilent) + u'\n' + printedFiles()[0]);
}

// Its sheets wait on it once, under the wait cursor, and one message names both PDFs; the next
// print asks again.
TEST_F(PrintCommandsTest, ADetailedPrintAsksASilentPrintSystemOnce)
{
    PrivatePrintSystem system;
    // Only the difference counts, so connections made while the system was set up do not matter.
    const int connectionsBefore = system.connectionsTaken();
    system.pause();
    setPrintTarget(platform::print::systemPrintTarget([this] { return printedFolder(); },
                                                      [] { return QDateTime::currentDateTime(); },
                                                      {system.server(), 1000}));
    openPreview();
    const QString silent = program().langText(texts::SavedAsPdfSilent);
    dialogs().answer(Answer::Ok, silent);
    qsizetype waiting = 0;
    {
        // The watch covers just the print, so no wait cursor from elsewhere is counted.
        const CursorWatch watch;
        print(report::FrmReport::DetailedPrint);
        waiting = watch.seenWaiting();
    }
    EXPECT_GT(waiting, 0) << "the wait was not shown";
    // No cursor may stay imposed once the print is over.
    EXPECT_EQ(imposedCursor(), std::nullopt);
    EXPECT_EQ(printedFiles().size(), 2);
    ASSERT_EQ(dialogs().log().size(), 1u);
    // The first line is the message and each further line one path; the paths are sorted so that
    // they compare with the folder's listing.
    QStringList told = dialogs().log()[0].text.split(u'\n');
    EXPECT_EQ(told.takeFirst(), silent);
    told.sort();
    EXPECT_EQ(told, printedFiles());
    system.resume();
    // Two sheets but one connection: the second sheet goes straight to PDF without waiting again.
    EXPECT_EQ(system.connectionsTaken() - connectionsBefore, 1);

    // The system answers now, so this sheet becomes a print job: the PDFs stay at 2 and no further
    // message appears. The earlier silence is not remembered.
    print(report::FrmReport::StandardPrint);
    EXPECT_EQ(printedFiles().size(), 2);
    EXPECT_EQ(system.heldJobs().size(), 1);
    EXPECT_EQ(dialogs().log().size(), 1u);
}

// Named as a data file's fault is: the folder, or the file in its
// place, and why; no PDF is told of.
TEST_F(PrintCommandsTest, APdfThatCannotBeSavedNamesTheFolderAndWhy)
{
    const QString documents = path("Documents");
    // With no print system to reach, the sheet has to be saved as a PDF, which is the step that
    // fails here.
    setPrintTarget(platform::print::systemPrintTarget([&] { return documents; },
                                                      [] { return QDateTime::currentDateTime(); },
                                                      {PrivatePrintSystem::unreachableServer(home()), 1000}));
    openPreview();
    const auto& causes = dialogs().language().faultCauses;
    using Kept = std::shared_ptr<void>; // while printing
    const struct {
        const char* what;
        // Sets up the fault and returns what keeps it in force; the first case needs nothing kept
        // and returns an empty pointer.
        std::function<Kept()> arrange;
        QString told;
    } cases[] = {
        {"a file in the folder's place", [&] { writeFile(documents, "mine"); return Kept(); },
         "ERROR No:75 Path/File access error: " + documents + "\n" + T(texts::PdfNotSaved) + "\n"
             + T(texts::NotAFolderCause)},
        {"a folder without write permission",
         [&] {
             QDir().mkpath(documents);
             return std::make_shared<ReadOnlyFolders>(QStringList{documents});
         },
         "ERROR No:70 Permission denied: " + documents + "\n" + T(texts::PdfNotSaved) + "\n"
             + causes.at(platform::error::PermissionDenied)},
        {"a full disk",
         [&] {
             QDir().mkpath(documents);
             // A full disk is imitated by limiting how large a file may grow.
             return std::make_shared<FileSizeLimit>(1000);
         },
         "ERROR No:61 Disk full: " + documents + "\n" + T(texts::PdfNotSaved) + "\n"
             + causes.at(platform::error::DiskFull)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before may have left a file or a folder under this name. Each call removes one
        // kind and does nothing to the other.
        QFile::remove(documents);
        QDir(documents).removeRecursively();
        // Clears the last case's message, so that the comparison below sees one text only.
        dialogs().clear();
        dialogs().answer(Answer::Ok, "ERROR No:");
        {
            // The inner scope ends the fault right after the print, before the folder is listed
            // and before the next case has to remove it.
            const Kept kept = c.arrange();
            printCurveSheet();
        }
        EXPECT_EQ(dialogs().texts(), QStringList{c.told});
        // Hidden files are listed too, so a partly written one left behind would be found.
        EXPECT_EQ(QDir(documents).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
}

// Input from the print's event pumps.
TEST_F(PrintCommandsTest, InputDuringAPrintIsIgnored)
{
    openPreview();
    // A logo has to be stored for the delete command further down to have something to remove.
    storeLogo(path("kept.png"));
    // The first two start as true so that the test fails if the timer's code never runs.
    bool closed = true, unloaded = true, colourDialogOpened = false;
    // Queued now but run by the first event pump inside the print, which puts all this input in
    // the middle of it.
    QTimer::singleShot(0, [&] {
        // Tries the command both as a real mouse click and as a direct user event; either one
        // getting through would add a PDF.
        QTest::mouseClick(preview().Command1[report::FrmReport::StandardPrint].widget(), Qt::LeftButton);
        preview().userEvent([&] { preview().Command1_Click(report::FrmReport::StandardPrint); });
        preview().userEvent([&] { preview().CmdBack_Click(); });
        closed = preview().requestClose(platform::ui::CloseReason::CloseBox);
        unloaded = program().windows.FrmReport.unload();
        preview().userEvent([&] { preview().Image1_DblClick(0); });
        preview().userEvent([&] { preview().Image1_MouseDown(0, platform::ui::mouse::Right, 0); });
        preview().userEvent([&] { preview().MnuPicDelete_Click(); });
        // Should the dialog open, do not hang.
        QTimer::singleShot(0, [&] {
            if (auto* dialog = program().windows.FrmReportWaveColor.loaded()) {
                colourDialogOpened = true;
                dialog->Unload();
            }
        });
        preview().userEvent([&] { preview().PicIV_DblClick(0); });
    });
    // Two sheets are printed, and the input queued above arrives during this call.
    print(report::FrmReport::DetailedPrint);
    EXPECT_FALSE(closed);
    EXPECT_FALSE(unloaded);
    EXPECT_FALSE(colourDialogOpened);
    EXPECT_FALSE(preview().MnuPicDeleteMenu.menu()->isVisible());
    EXPECT_EQ(storedLogo(), path("kept.png"));
    EXPECT_TRUE(dialogs().log().empty());
    // Just the two pages of the detailed print; the standard prints asked for meanwhile added
    // none.
    EXPECT_EQ(printedFiles().size(), 2);
    ASSERT_TRUE(loaded());
    EXPECT_TRUE(preview().Visible());
    EXPECT_FALSE(preview().printing());
    // Input counts again afterwards.
    asHandler([&] { preview().Command1_Click(report::FrmReport::StandardPrint); });
    EXPECT_EQ(printedFiles().size(), 3);
}

TEST_F(PrintCommandsTest, ThePrintIsAnnouncedForASecond)
{
    openPreview();
    print(report::FrmReport::StandardPrint);
    // Still loaded after the command has returned, so the print does not wait for the announcement
    // to finish.
    services::FrmMessWindow* message = program().windows.FrmMessWindow.loaded();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->LblMess.Caption(), "PRINT START");
    EXPECT_EQ(message->BackColor(), 0xFF0000u);
    EXPECT_EQ(message->LblMess.ForeColor(), 0x00FFFFu);
    EXPECT_TRUE(message->Visible());
    // A second for the announcement and 100 ms to spare.
    platform::sys::waitPumpingEvents(1100);
    EXPECT_FALSE(program().windows.FrmMessWindow.loaded());
}

// Without a print system; files named by sheet in
// the user's language; a failed sheet is not named.
TEST_F(PrintCommandsTest, TheUserIsToldWhichPdfFilesWereWritten)
{
    setPrintTarget(platform::print::systemPrintTarget([this] { return printedFolder(); },
                                                      [] { return QDateTime::currentDateTime(); },
                                                      {PrivatePrintSystem::unreachableServer(home()), 1000}));
    openPreview();
    useShippedLanguage(QStringLiteral("Japanese.txt"));
    // File names start with the report's title, then the word for page and its number, all in the
    // loaded language.
    const QString pageName =
        program().langText(texts::ReportTitle) + u' ' + program().langText(texts::Page1Word) + u'1';
    const QString page2Name =
        program().langText(texts::ReportTitle) + u' ' + program().langText(texts::Page2Word) + u'2';
    const struct {
        std::function<void()> command;
        QStringList sheetNames;
    } commands[] = {{[&] { print(report::FrmReport::StandardPrint); }, {pageName}},
                    {[&] { print(report::FrmReport::DetailedPrint); }, {pageName, page2Name}},
                    {[&] { printCurveSheet(); }, {program().langText(texts::SheetName)}}};
    for (const auto& c : commands) {
        const QStringList before = printedFiles();
        // The log keeps growing over the commands, so its size now is the index of the next
        // message.
        const std::size_t seen = dialogs().log().size();
        dialogs().answer(Answer::Ok, program().langText(texts::SavedAsPdfUnreachable));
        c.command();
        QStringList files = printedFiles();
        files.removeIf([&](const QString& file) { return before.contains(file); });
        ASSERT_EQ(files.size(), c.sheetNames.size());
        ASSERT_EQ(dialogs().log().size(), seen + 1);
        const QString told = dialogs().log()[seen].text;
        EXPECT_TRUE(told.startsWith(program().langText(texts::SavedAsPdfUnreachable))) << told.toStdString();
        EXPECT_EQ(dialogs().log()[seen].title, services::ProgramTitle);
        // Pairs files with names by position, so page 1's file has to come before page 2's in the
        // listing.
        for (int k = 0; k < files.size(); ++k) {
            EXPECT_TRUE(told.contains(files[k])) << told.toStdString() << files[k].toStdString();
            // The underscore ends the sheet's name, so a longer name that merely begins alike does
            // not pass.
            EXPECT_TRUE(QFileInfo(files[k]).fileName().startsWith(c.sheetNames[k] + u'_')) << files[k].toStdString();
        }
    }

    // Page 2 refused: only page 1 is named.
    struct SecondJobFails : platform::print::PrintTarget {
        platform::print::PdfFolderTarget pdf;
        int jobs = 0;
        explicit SecondJobFails(const QString& folder)
            : pdf(folder, QMarginsF(), [] { return QDateTime::currentDateTime(); })
        {
        }
        std::optional<platform::print::SavedPdf> print(const platform::print::SheetJob& job) override
        {
            // Counted before the test: job 1 is written, while job 2 raises the error before
            // anything reaches the folder.
            if (++jobs == 2)
                platform::raiseError(platform::print::PrinterError);
            return platform::print::SavedPdf{pdf.write(job)};
        }
    };
    // A folder of its own, so the listing below holds this print's files only.
    setPrintTarget(std::make_unique<SecondJobFails>(path("partly")));
    std::size_t seen = dialogs().log().size();
    // The error for page 2 comes first and the note on the saved page after it, once the command
    // has dealt with both sheets.
    dialogs().answer(Answer::Ok, "ERROR No:482").answer(Answer::Ok, program().langText(texts::SavedAsPdf));
    print(report::FrmReport::DetailedPrint);
    const QStringList written = QDir(path("partly")).entryList({"*.pdf"});
    ASSERT_EQ(written.size(), 1);
    ASSERT_EQ(dialogs().log().size(), seen + 2);
    EXPECT_TRUE(dialogs().log()[seen].text.startsWith("ERROR No:482"));
    EXPECT_TRUE(dialogs().log()[seen + 1].text.contains(written[0]));
    EXPECT_FALSE(dialogs().log()[seen + 1].text.contains(page2Name));

    setPrintTarget(std::make_unique<FailingPrintTarget>());
    seen = dialogs().log().size();
    // Just the error is answered, as with no sheet written there is no file to name.
    dialogs().answer(Answer::Ok, "ERROR No:482");
    printCurveSheet();
    ASSERT_EQ(dialogs().log().size(), seen + 1) << "a failed sheet is not reported as saved";
}

} // namespace
