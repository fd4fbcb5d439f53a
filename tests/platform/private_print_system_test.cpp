// The test print system itself, driven through libcups as the program will drive it.
#include "support/private_print_system.h"

#include <QFile>
#include <QTemporaryDir>

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <utility>
#include <vector>

namespace {

using PrivateSystemConnection = std::unique_ptr<http_t, decltype(&httpClose)>;

// The caller owns the connection, and httpClose runs when the pointer leaves its scope. A failed
// connect gives a null pointer, for which unique_ptr calls no deleter, so a test checks the
// pointer before it uses the connection.
PrivateSystemConnection connectToPrivateSystem(const QString& server)
{
    // The encoded name is a temporary that lives until the end of this full expression, long
    // enough for the call. The 1 asks for a blocking connection, and the attempt is given up after
    // 5000 ms.
    return {httpConnect2(QFile::encodeName(server).constData(), 0, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1,
                5000, nullptr),
        httpClose};
}

// libcups would take these for the default destination before asking the server.
struct NoDestinationFromPrivateEnv {
    // Only variables that are set are saved, so the destructor puts those back and does not create
    // one that was absent before.
    NoDestinationFromPrivateEnv()
    {
        for (const char* name : {"LPDEST", "PRINTER"}) {
            if (qEnvironmentVariableIsSet(name))
                saved.emplace_back(name, qgetenv(name));
            qunsetenv(name);
        }
    }
    ~NoDestinationFromPrivateEnv()
    {
        for (const auto& [name, value] : saved)
            qputenv(name, value);
    }
    // The names point to string literals, which outlive this object, while the values are copies
    // taken before the variables were removed.
    std::vector<std::pair<const char*, QByteArray>> saved;
};

QString privateSystemDefault(http_t* http)
{
    // Must be declared before the lookup and live past it, since libcups reads the environment
    // during the call.
    const NoDestinationFromPrivateEnv clean;
    // A null name asks for the default destination. With no default the result is null, and the
    // function returns a null QString.
    cups_dest_t* dest = cupsGetNamedDest(http, nullptr, nullptr);
    const QString name = dest ? QString::fromUtf8(dest->name) : QString();
    // The name was copied above, so the destination can go. The count must match what was
    // received: 1 for a destination, 0 for none.
    cupsFreeDests(dest ? 1 : 0, dest);
    return name;
}

// As the daemon tells it, such as "stopped" for printer-state.
QString privateQueueAttribute(http_t* http, const char* queue, const char* name)
{
    // cupsDoRequest frees the request itself, so only the response is deleted below.
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
        PrivatePrintSystem::queueUri(QString::fromUtf8(queue)).constData());
    ipp_t* response = cupsDoRequest(http, request, "/");
    // Starts empty, so a failed request or an attribute the daemon did not send comes back as an
    // empty string.
    char text[256] = "";
    // IPP_TAG_ZERO matches a value of whatever type, which lets one helper read both enums and
    // texts.
    if (ipp_attribute_t* attribute = ippFindAttribute(response, name, IPP_TAG_ZERO))
        ippAttributeString(attribute, text, sizeof text);
    ippDelete(response);
    return QString::fromUtf8(text);
}

// A job of one PDF document; its id, 0 when refused.
int submitToPrivateQueue(http_t* http, const char* queue, const QByteArray& pdf)
{
    cups_option_t* options = nullptr;
    int optionCount = cupsAddOption("media", "A4", 0, &options);
    // The value 4 is the IPP enum for landscape, so the held job lists it as
    // "orientation-requested=landscape".
    optionCount = cupsAddOption("orientation-requested", "4", optionCount, &options);
    const int job = cupsCreateJob(http, queue, "Curve sheet", optionCount, options);
    // Freed before the job id is looked at, so a refused job releases the options too.
    cupsFreeOptions(optionCount, options);
    if (job == 0)
        return 0;
    // The steps must run in this order, and the first that fails stops the rest. The final 1 marks
    // this as the job's last document.
    if (cupsStartDocument(http, queue, job, "curve.pdf", CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE
        || cupsWriteRequestData(http, pdf.constData(), size_t(pdf.size())) != HTTP_STATUS_CONTINUE
        || cupsFinishDocument(http, queue) != IPP_STATUS_OK)
        return 0;
    return job;
}

const QByteArray privateQueuePdf("%PDF-1.4\n1 0 obj<</Type/Catalog>>endobj\ntrailer<</Root 1 0 R>>\n%%EOF\n");

TEST(PrivatePrintSystem, HoldsAnAcceptedJobWithItsDocumentAndOptions)
{
    PrivatePrintSystem system;
    const PrivateSystemConnection http = connectToPrivateSystem(system.server());
    ASSERT_TRUE(http);
    EXPECT_EQ(privateSystemDefault(http.get()), "Office");

    // A stopped queue accepts jobs but does not print them, so the document is still there to be
    // read back below.
    EXPECT_EQ(privateQueueAttribute(http.get(), "Office", "printer-state"), "stopped");
    ASSERT_NE(submitToPrivateQueue(http.get(), "Office", privateQueuePdf), 0) << cupsLastErrorString();
    const QStringList documents = system.heldDocuments();
    ASSERT_EQ(documents.size(), 1);
    QFile held(documents.first());
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    EXPECT_EQ(held.readAll(), privateQueuePdf);

    const QList<PrivatePrintSystem::HeldJob> jobs = system.heldJobs();
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(jobs.first().document, documents.first());
    EXPECT_EQ(jobs.first().name, "Curve sheet");
    EXPECT_EQ(jobs.first().format, CUPS_FORMAT_PDF);
    const QStringList& options = jobs.first().options;
    for (const char* option : {"media=A4", "orientation-requested=landscape"})
        EXPECT_TRUE(options.contains(option)) << option << " in " << options.join(' ').toStdString();
}

TEST(PrivatePrintSystem, RefusingQueueTakesNoJobAndIsNoDefault)
{
    PrivatePrintSystem system(
        {.name = "Annex", .accepting = false, .stateMessage = "Out of paper", .isDefault = false});
    const PrivateSystemConnection http = connectToPrivateSystem(system.server());
    ASSERT_TRUE(http);
    EXPECT_EQ(privateSystemDefault(http.get()), "");

    EXPECT_EQ(submitToPrivateQueue(http.get(), "Annex", privateQueuePdf), 0);
    // cupsLastError holds the status of the latest request, so it is read before the attribute
    // query further down replaces it.
    EXPECT_EQ(cupsLastError(), IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS);
    EXPECT_TRUE(system.heldDocuments().isEmpty());
    EXPECT_EQ(privateQueueAttribute(http.get(), "Annex", "printer-state-message"), "Out of paper");
}

// Called by libcups when the timeout runs out. Returning 0 ends the wait; another value would make
// it wait again.
int privateSystemGiveUp(http_t*, void*)
{
    return 0;
}

TEST(PrivatePrintSystem, PausedDaemonTakesTheConnectionButNeverAnswers)
{
    PrivatePrintSystem system;
    system.pause();
    const PrivateSystemConnection http = connectToPrivateSystem(system.server());
    ASSERT_TRUE(http);
    // Set before the request, so that the query below ends after half a second without an answer.
    httpSetTimeout(http.get(), 0.5, privateSystemGiveUp, nullptr);
    EXPECT_EQ(privateQueueAttribute(http.get(), "Office", "printer-state"), "");
    EXPECT_EQ(httpError(http.get()), ETIMEDOUT);

    system.resume();
    // The first connection is left in its timed-out state, so the resumed daemon is asked over a
    // new one.
    const PrivateSystemConnection again = connectToPrivateSystem(system.server());
    ASSERT_TRUE(again);
    EXPECT_EQ(privateQueueAttribute(again.get(), "Office", "printer-state"), "stopped");
}

// Its own questions are not counted; one left unanswered counts once taken.
TEST(PrivatePrintSystem, CountsTheConnectionsItTook)
{
    PrivatePrintSystem system;
    EXPECT_EQ(system.connectionsTaken(), 0);
    {
        const PrivateSystemConnection http = connectToPrivateSystem(system.server());
        ASSERT_TRUE(http);
        EXPECT_EQ(privateQueueAttribute(http.get(), "Office", "printer-state"), "stopped");
    }
    EXPECT_EQ(system.connectionsTaken(), 1);

    system.pause();
    // The temporary connection closes at the end of this statement. It is counted only after
    // resume, which takes the count from 1 to 2.
    EXPECT_TRUE(connectToPrivateSystem(system.server()));
    EXPECT_EQ(system.connectionsTaken(), 1);
    system.resume();
    EXPECT_EQ(system.connectionsTaken(), 2);

    system.end();
    EXPECT_FALSE(connectToPrivateSystem(system.server()));
    system.restart();
    // The count outlives the end and the restart, and the failed attempt between them adds
    // nothing.
    EXPECT_EQ(system.connectionsTaken(), 2);
}

TEST(PrivatePrintSystem, NoConnectionWhereNothingListens)
{
    PrivatePrintSystem system;
    system.end();
    EXPECT_FALSE(connectToPrivateSystem(system.server()));

    const QTemporaryDir elsewhere;
    // The temporary directory is new, so no server can be listening at an address made from its
    // path.
    EXPECT_FALSE(connectToPrivateSystem(PrivatePrintSystem::unreachableServer(elsewhere.path())));
}

} // namespace
