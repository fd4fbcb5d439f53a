/*
 * Sends each sheet to the default printer as a PDF, and writes it to the documents folder instead
 * when there is no printer or the print system does not answer. A job first looks up the printer,
 * then renders with that printer's margins, then sends; both questions run off the window thread
 * with a time limit. Between beginPrint and endPrint the first failure to answer is remembered, so
 * later sheets go straight to files.
 */
#include "platform/print/system_target.h"

#include "platform/print/pdf_folder_target.h"
#include "platform/print/sheet_pdf.h"
#include "platform/sys/busy_cursor.h"
#include "platform/sys/off_window_call.h"

namespace platform::print {

namespace {

constexpr int PrinterResolution = 300;
// Connecting and a few requests; past that the call is given up.
constexpr int AnswersPerCall = 3;

class SystemPrintTarget : public PrintTarget {
public:
    SystemPrintTarget(std::function<QString()> documentsFolder, std::function<QDateTime()> now,
                      PrintSystemAddress address)
        : documentsFolder_(std::move(documentsFolder)), now_(std::move(now)), address_(std::move(address))
    {
    }

    std::optional<SavedPdf> print(const SheetJob& job) override
    {
        if (awayThisPrint_)
            return savePdf(job, *awayThisPrint_);
        // The question holds its own copy of the address, so the other thread reads nothing of
        // this target.
        const DefaultPrinter printer = ask<DefaultPrinter>([address = address_] { return lookUpDefaultPrinter(address); });
        if (printer.reach != PrintSystemReach::Answered)
            return savePdfAway(job, printer.reach);
        // Not remembered: the next sheet looks again and may find a printer.
        if (printer.name.isEmpty())
            return savePdf(job, PdfReason::NoPrinter);
        const PdfJob sent{printer.name, job.name, job.orientation, sheetPdf(job, printer.marginsMillimetres, PrinterResolution)};
        const JobOutcome outcome = ask<JobOutcome>([address = address_, sent] { return sendPdfJob(address, sent); });
        if (outcome.reach != PrintSystemReach::Answered)
            return savePdfAway(job, outcome.reach);
        // The print system did answer, so this is a refusal: the caller gets an error and no PDF
        // file is written.
        if (!outcome.taken)
            throw JobRefused(printer.name, outcome.notAccepting, outcome.message);
        return std::nullopt;
    }

    void beginPrint() override { inPrint_ = true; }
    void endPrint() override
    {
        inPrint_ = false;
        awayThisPrint_.reset();
    }

private:
    // A call given up on counts as no answer. The windows are still
    // drawn meanwhile, but the user waits: the cursor says so.
    template <class Answer>
    Answer ask(std::function<Answer()> question) const
    {
        Answer silent;
        silent.reach = PrintSystemReach::Silent;
        const sys::BusyCursor busy;
        // With the default 5000 ms this allows 15000 ms in all; the product is taken in 64 bits so
        // that a long answer time cannot overflow an int.
        return sys::callOffWindow(std::move(question), std::int64_t(address_.answerMs) * AnswersPerCall).value_or(silent);
    }

    // Expects a reach other than Answered, which would come out as unreachable.
    static PdfReason reasonOf(PrintSystemReach reach)
    {
        return reach == PrintSystemReach::Silent ? PdfReason::PrintSystemSilent : PdfReason::PrintSystemUnreachable;
    }

    // Not asked again for the rest of the print: a silent one would
    // be waited for once more, and one reason covers all its PDFs.
    SavedPdf savePdfAway(const SheetJob& job, PrintSystemReach reach)
    {
        const PdfReason reason = reasonOf(reach);
        // Outside a print no endPrint would clear it, so it is not kept.
        if (inPrint_)
            awayThisPrint_ = reason;
        return savePdf(job, reason);
    }

    SavedPdf savePdf(const SheetJob& job, PdfReason reason) const
    {
        // The folder is asked for at each save, so a change counts from the next sheet.
        return {PdfFolderTarget(documentsFolder_(), DefaultPdfMarginsMillimetres, now_).write(job), reason};
    }

    std::function<QString()> documentsFolder_;
    std::function<QDateTime()> now_;
    PrintSystemAddress address_;
    bool inPrint_ = false;
    std::optional<PdfReason> awayThisPrint_;
};

} // namespace

std::unique_ptr<PrintTarget> systemPrintTarget(std::function<QString()> documentsFolder, std::function<QDateTime()> now,
                                               PrintSystemAddress address)
{
    return std::make_unique<SystemPrintTarget>(std::move(documentsFolder), std::move(now), std::move(address));
}

} // namespace platform::print
