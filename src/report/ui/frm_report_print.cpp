// The preview's print commands.
#include "report/ui/frm_report.h"

#include "platform/error_box.h"
#include "platform/print/printer.h"
#include "platform/sys/event_pump.h"
#include "platform/ui/input_block.h"
#include "program.h"
#include "report/core/report_sources.h"
#include "report/print/ui/frm_print_report.h"
#include "report/print/ui/frm_print_report_page2.h"
#include "report/print/ui/frm_print_wave.h"
#include "services/messages.h"
#include "services/ui/message_window.h"
#include "text/core/text_numbers.h"

#include <utility>

namespace report {

namespace {

// Any earlier sheet is discarded first.
template <class Sheet>
Sheet& freshSheet(platform::ui::WindowSlot<Sheet>& slot)
{
    slot.unload();
    return slot.get();
}

// The page label is set between fetching the sheet and printing it, because the fresh sheet
// doesn't carry one yet.
template <class Page>
void printPage(platform::ui::WindowSlot<Page>& slot, const QString& pageLabel, const print::SheetInputs& inputs)
{
    Page& page = freshSheet(slot);
    page.LblPage.setCaption(pageLabel);
    page.print(inputs);
}

// Say where the PDFs went and why, once for each reason.
void tellPdfFiles(Program& program)
{
    using platform::print::PdfReason;
    // Fixes the order of the messages and the text for each reason. Two files for NoPrinter and
    // one for PrintSystemSilent give two messages, the first with two lines of file names.
    static constexpr std::pair<PdfReason, int> told[] = {
        {PdfReason::NoPrinter, texts::SavedAsPdf},
        {PdfReason::PrintSystemUnreachable, texts::SavedAsPdfUnreachable},
        {PdfReason::PrintSystemSilent, texts::SavedAsPdfSilent}};
    const QList<platform::print::SavedPdf> saved = program.runtime.printer->takeSavedPdfs();
    for (const auto& [reason, text] : told) {
        QStringList files;
        for (const platform::print::SavedPdf& pdf : saved)
            if (pdf.reason == reason)
                files << pdf.file;
        if (!files.isEmpty())
            services::showText(program, text, platform::dialogs::Icon::Information, u'\n' + files.join(u'\n'));
    }
}

} // namespace

// A print's event pumps must not start another print, close
// the preview or change what the sheets read. Its sheets are one
// print to the printer.
class FrmReport::PrintRun {
public:
    // The flag is set last, after the input block and the print job are in place. If either of
    // them throws, no destructor runs and printing_ is still false.
    explicit PrintRun(FrmReport& preview)
        : preview_(preview), inert_(preview), onePrint_(*preview.program_.runtime.printer)
    {
        preview_.printing_ = true;
    }
    // Runs on an early return or an exception too, so the preview can't stay locked. The flag is
    // cleared first; then the members go in reverse order, the print job before the input block.
    ~PrintRun() { preview_.printing_ = false; }
    // A copy's destructor would clear the flag while the print is still running.
    PrintRun(const PrintRun&) = delete;
    PrintRun& operator=(const PrintRun&) = delete;

private:
    FrmReport& preview_;
    platform::ui::InputBlock inert_;
    platform::print::Printer::OnePrint onePrint_;
};

// Gathers what the sheets need, using the same history and record selection as the preview, so
// both show the same data. The logo is the picture now on screen, not the stored file read again.
print::SheetInputs FrmReport::sheetInputs()
{
    const history::MeasSet& set = program_.history;
    return {.customer = program_.customers.CurUser,
            .history = chosenHistory(program_.customers, program_.dataView.history),
            .equipment = program_.customers.CurArray,
            .records = set,
            .marked = listedRecords(set),
            .totals = totalCaptionsOf(set),
            .logo = Image1[Logo].Picture(),
            .view = program_.dataView,
            .plot = program_.plot};
}

// Called inside a PrintRun, since pumping events could otherwise let another command start.
void FrmReport::announcePrint()
{
    program_.shell.MessText = QStringLiteral("PRINT START");
    services::FrmMessWindow& message = program_.windows.FrmMessWindow.get();
    // Colours are in blue, green, red order: a blue window with yellow text.
    message.setBackColor(0xFF0000);
    message.LblMess.setForeColor(0x00FFFF);
    message.Show(this);
    // Lets the message appear before the printing keeps the thread busy.
    platform::sys::pumpEvents();
}

void FrmReport::Command1_Click(int index)
{
    if (printing_)
        return;
    // The result is dropped on purpose: tellPdfFiles should name only the files of this print.
    program_.runtime.printer->takeSavedPdfs();
    {
        const PrintRun run(*this);
        platform::guarded(program_.dialogs(), QStringLiteral("Command1_Click"), [&] {
            announcePrint();
            if (index != StandardPrint && index != DetailedPrint)
                return;
            // Built once and handed to both pages, so page 2 can't differ from page 1.
            const print::SheetInputs inputs = sheetInputs();
            const QString pages = index == StandardPrint ? QStringLiteral(":1/1") : QStringLiteral(":1/2");
            printPage(program_.windows.FrmPrintReport, program_.langText(texts::Page1Word) + pages, inputs);
            if (index == DetailedPrint)
                printPage(program_.windows.FrmPrintReportPage2,
                          program_.langText(texts::Page2Word) + QStringLiteral(":2/2"), inputs);
        });
    }
    // Outside the block, so the PrintRun has ended: the print job is closed and input is free
    // again before a message asks for a click.
    tellPdfFiles(program_);
}

void FrmReport::CmdWavePrint_Click()
{
    if (printing_)
        return;
    program_.runtime.printer->takeSavedPdfs();
    {
        const PrintRun run(*this);
        platform::guarded(program_.dialogs(), QStringLiteral("CmdWavePrint_Click"), [&] {
            announcePrint();
            // The curve sheet is a single page and gets no page label. The steps around it follow
            // Command1_Click.
            freshSheet(program_.windows.FrmPrintWave).print(sheetInputs());
        });
    }
    tellPdfFiles(program_);
}

} // namespace report
