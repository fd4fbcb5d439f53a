// Boxes stay up though the announcement closes.
#include "print_support.h"

#include "platform/dialogs/qt_dialogs.h"
#include "platform/print/pdf_folder_target.h"
#include "platform/sys/event_pump.h"
#include "services/ui/message_window.h"
#include "support/failing_print_target.h"
#include "support/modal_box.h"
#include "text/core/text_numbers.h"

#include <QAbstractButton>
#include <QFileInfo>

namespace {

// Each sheet becomes a PDF the user must be told of.
struct NoPrinter : platform::print::PrintTarget {
    platform::print::PdfFolderTarget pdf;
    explicit NoPrinter(const QString& folder)
        : pdf(folder, platform::print::DefaultPdfMarginsMillimetres, [] { return QDateTime::currentDateTime(); })
    {
    }
    std::optional<platform::print::SavedPdf> print(const platform::print::SheetJob& job) override
    {
        // Handing back the written file is what leads to the note; a print that returns no
        // SavedPdf has no file to name.
        return platform::print::SavedPdf{pdf.write(job)};
    }
};

class PrintBoxesStayTest : public PrintTest {
protected:
    // The boxes must be real windows here, as the test asks whether they are still visible.
    platform::dialogs::Dialogs& runtimeDialogs() override { return real_; }

    // What was found at one box, noted before it is answered.
    struct Seen {
        QString text;
        bool announcementClosed = false;
        bool upAfterwards = false;
    };

    // The announcement times out first, then OK is
    // pressed if the box is still up.
    std::vector<Seen> answering(int count, const std::function<void()>& command)
    {
        // Clock held: it must close under the box, not before.
        program().shell.MessText = QStringLiteral("PRINT START");
        // With the timer off, the announcement closes only through the tick sent while a box is
        // up.
        program().windows.FrmMessWindow->TimClose.setEnabled(false);
        std::vector<Seen> seen;
        QObject waiting;
        // The function refers to itself to arm the next box, so it has to stay alive until the
        // command and the last pump are done.
        std::function<void(QMessageBox&)> answer = [&](QMessageBox& box) {
            // At a second box the announcement is already gone, and no tick is sent.
            if (services::FrmMessWindow* message = program().windows.FrmMessWindow.loaded())
                message->userEvent("TimClose_Timer", message->TimClose.Tick);
            // Lets the closing take full effect, along with anything it would take down, before
            // the box is looked at.
            platform::sys::pumpEvents();
            // Must come before the click, after which the box would be gone in any case.
            seen.push_back({shownText(box), !program().windows.FrmMessWindow.loaded(), box.isVisible()});
            if (box.isVisible())
                box.button(QMessageBox::Ok)->click();
            // With a count of 2, the first box leaves one entry and arms again; the second leaves
            // two and stops.
            if (int(seen.size()) < count)
                onMessageBox(answer, &waiting);
        };
        onMessageBox(answer, &waiting);
        command();
        platform::sys::pumpEvents();
        return seen;
    }

private:
    platform::dialogs::QtDialogs real_;
};

TEST_F(PrintBoxesStayTest, TheNoteNamingThePdfFilesStaysUntilAnswered)
{
    openPreview();
    setPrintTarget(std::make_unique<NoPrinter>(printedFolder()));
    const struct {
        const char* command;
        std::function<void()> run;
        // PDFs written by the command. The detailed print writes two, yet one note names both.
        int sheets;
    } commands[] = {{"standard", [&] { print(report::FrmReport::StandardPrint); }, 1},
                    {"detailed", [&] { print(report::FrmReport::DetailedPrint); }, 2},
                    {"curve sheet", [&] { printCurveSheet(); }, 1}};
    for (const auto& c : commands) {
        SCOPED_TRACE(c.command);
        const QStringList before = printedFiles();
        const std::vector<Seen> seen = answering(1, c.run);
        QStringList files = printedFiles();
        // Earlier commands' files are still in the folder, so only the new ones are kept.
        files.removeIf([&](const QString& file) { return before.contains(file); });
        ASSERT_EQ(files.size(), c.sheets);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_TRUE(seen[0].text.startsWith(program().langText(texts::SavedAsPdf))) << seen[0].text.toStdString();
        for (const QString& file : files)
            EXPECT_TRUE(seen[0].text.contains(file)) << file.toStdString();
        EXPECT_TRUE(seen[0].announcementClosed);
        EXPECT_TRUE(seen[0].upAfterwards) << "the note went with the announcement";
        EXPECT_FALSE(program().windows.FrmMessWindow.loaded());
    }
}

// The first box comes up as the announcement closes.
TEST_F(PrintBoxesStayTest, APrintersErrorStaysUntilAnswered)
{
    openPreview();
    setPrintTarget(std::make_unique<FailingPrintTarget>());
    // Two sheets fail, and each brings its own box.
    const std::vector<Seen> seen = answering(2, [&] { print(report::FrmReport::DetailedPrint); });
    ASSERT_EQ(seen.size(), 2u);
    // The second box must stay up as well, though the announcement was closed under the first.
    for (const Seen& box : seen) {
        EXPECT_TRUE(box.text.startsWith("ERROR No:482")) << box.text.toStdString();
        EXPECT_TRUE(box.announcementClosed);
        EXPECT_TRUE(box.upAfterwards) << box.text.toStdString();
    }
    EXPECT_TRUE(printedFiles().isEmpty());
}

} // namespace
