#include "platform/print/print_system.h"

#include "platform/print/pdf_folder_target.h"

#include <cups/cups.h>
#include <memory>

namespace platform::print {

namespace {

constexpr const char* A4MediaName = "iso_a4_210x297mm";
constexpr double HundredthsPerMillimetre = 100.0;

// One conversation; a wait past the answer time ends it.
class Connection {
public:
    explicit Connection(const PrintSystemAddress& address)
    {
        const QByteArray server = address.server.isEmpty() ? QByteArray(cupsServer()) : address.server.toLocal8Bit();
        http_ = httpConnect2(server.constData(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, address.answerMs,
                             nullptr);
        if (http_)
            httpSetTimeout(http_, address.answerMs / 1000.0, &Connection::giveUp, this);
    }
    ~Connection()
    {
        if (http_)
            httpClose(http_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    http_t* http() const { return http_; }
    bool silent() const { return silent_; }
    // Why the last request failed: no answer, no connection,
    // or the print system said no.
    PrintSystemReach failure() const
    {
        if (silent_)
            return PrintSystemReach::Silent;
        return cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ? PrintSystemReach::Unreachable
                                                                       : PrintSystemReach::Answered;
    }

private:
    static int giveUp(http_t*, void* self)
    {
        static_cast<Connection*>(self)->silent_ = true;
        return 0;
    }

    http_t* http_ = nullptr;
    bool silent_ = false;
};

struct DestFree {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct DestInfoFree {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
struct IppFree {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
struct OptionsFree {
    int count = 0;
    void operator()(cups_option_t* options) const { cupsFreeOptions(count, options); }
};

// The printer's state message, as an administrator gave it.
QString stateMessage(http_t* http, const QByteArray& printer)
{
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                     printer.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-state-message");
    const std::unique_ptr<ipp_t, IppFree> response(cupsDoRequest(http, request, "/"));
    ipp_attribute_t* message = response ? ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT)
                                              : nullptr;
    return message ? QString::fromUtf8(ippGetString(message, 0, nullptr)) : QString();
}

JobOutcome refusal(const Connection& connection, const QByteArray& printer)
{
    if (const PrintSystemReach reach = connection.failure(); reach != PrintSystemReach::Answered)
        return {reach};
    JobOutcome outcome{PrintSystemReach::Answered};
    outcome.message = QString::fromUtf8(cupsLastErrorString());
    outcome.notAccepting = cupsLastError() == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS;
    if (outcome.notAccepting)
        outcome.message = stateMessage(connection.http(), printer);
    return outcome;
}

// The print system's answer to the whole document; none when
// it stopped answering or went away on the way.
ipp_t* sendDocument(const Connection& connection, const QByteArray& printer, int id, const QByteArray& title,
                    const QByteArray& pdf)
{
    http_t* http = connection.http();
    if (cupsStartDocument(http, printer.constData(), id, title.constData(), CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE)
        return nullptr;
    // After a failed write the print system may still say why;
    // a silent one would only be waited for again.
    cupsWriteRequestData(http, pdf.constData(), size_t(pdf.size()));
    if (connection.silent())
        return nullptr;
    const QByteArray resource = "/printers/" + printer;
    return cupsGetResponse(http, resource.constData());
}

// On a fresh connection: the job's own may be stuck mid-request.
void cancelJob(const PrintSystemAddress& address, const QByteArray& printer, int id)
{
    const Connection connection(address);
    if (connection.http())
        cupsCancelJob2(connection.http(), printer.constData(), id, 0);
}

struct HandOver {
    JobOutcome outcome;
    // The job to cancel unless taken; 0 when none was made, or
    // when the print system stopped answering: a cancel would be
    // waited for in vain, and it drops what it did not read.
    int job = 0;
};

// Taken only once the print system confirmed the whole document.
HandOver handOverJob(const PrintSystemAddress& address, const PdfJob& job, const QByteArray& printer)
{
    const Connection connection(address);
    if (!connection.http())
        return {{PrintSystemReach::Unreachable}};
    const QByteArray title = job.title.toUtf8();
    // A4 in the sheet's own orientation, so that no default of the
    // printer's turns it.
    const ipp_orient_t orientation =
        job.orientation == QPageLayout::Landscape ? IPP_ORIENT_LANDSCAPE : IPP_ORIENT_PORTRAIT;
    cups_option_t* list = nullptr;
    int count = cupsAddOption("media", "A4", 0, &list);
    count = cupsAddOption("orientation-requested", QByteArray::number(int(orientation)).constData(), count, &list);
    const std::unique_ptr<cups_option_t, OptionsFree> options(list, OptionsFree{count});
    const int id = cupsCreateJob(connection.http(), printer.constData(), title.constData(), count, options.get());
    if (id == 0)
        return {refusal(connection, printer)};
    if (address.jobCreated)
        address.jobCreated();
    const std::unique_ptr<ipp_t, IppFree> answer(sendDocument(connection, printer, id, title, job.pdf));
    if (!answer)
        return {{PrintSystemReach::Silent}, connection.silent() ? 0 : id};
    if (ippGetStatusCode(answer.get()) >= IPP_STATUS_REDIRECTION_OTHER_SITE)
        return {refusal(connection, printer), id};
    return {{PrintSystemReach::Answered, true}, id};
}

} // namespace

DefaultPrinter lookUpDefaultPrinter(const PrintSystemAddress& address)
{
    const Connection connection(address);
    if (!connection.http())
        return {PrintSystemReach::Unreachable};
    const std::unique_ptr<cups_dest_t, DestFree> dest(cupsGetNamedDest(connection.http(), nullptr, nullptr));
    if (!dest)
        return {connection.failure()};
    DefaultPrinter printer{PrintSystemReach::Answered, QString::fromUtf8(dest->name), DefaultPdfMarginsMillimetres};
    const std::unique_ptr<cups_dinfo_t, DestInfoFree> info(cupsCopyDestInfo(connection.http(), dest.get()));
    if (connection.silent())
        return {PrintSystemReach::Silent};
    cups_size_t a4;
    if (info && cupsGetDestMediaByName(connection.http(), dest.get(), info.get(), A4MediaName, CUPS_MEDIA_FLAGS_DEFAULT, &a4))
        printer.marginsMillimetres = QMarginsF(a4.left, a4.top, a4.right, a4.bottom) / HundredthsPerMillimetre;
    if (connection.silent())
        return {PrintSystemReach::Silent};
    return printer;
}

JobOutcome sendPdfJob(const PrintSystemAddress& address, const PdfJob& job)
{
    const QByteArray printer = job.printer.toUtf8();
    const HandOver handOver = handOverJob(address, job, printer);
    // Turned away, or cut off while the print system still
    // answers: none of it may print later.
    if (handOver.job != 0 && !handOver.outcome.taken)
        cancelJob(address, printer, handOver.job);
    return handOver.outcome;
}

} // namespace platform::print
