/*
 * Runs a cupsd of its own in a temporary folder, with one stopped queue behind a Unix socket, so
 * that printed jobs stay in the spool to be read back. The constructor makes the folders, writes
 * the configuration, starts the daemon and waits until it answers for the queue. The readers of
 * jobs and connections first ask the daemon a question, through catchUp(), so that earlier work
 * has reached the disk. Those questions are connections too, and are counted apart to be taken off
 * again.
 */
#include "support/private_print_system.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>

#include <cups/cups.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>

namespace {

constexpr int AnswerWaitMs = 10000;
// Serves twice for each try: as the limit for connecting and as the pause before the next one.
constexpr int AnswerPollMs = 20;
constexpr int TerminatePollMs = 50;
// 20 tries of 50 ms each give the daemon about a second to end before it is killed.
constexpr int TerminateTries = 20;

using HttpConnection = std::unique_ptr<http_t, decltype(&httpClose)>;
using IppMessage = std::unique_ptr<ipp_t, decltype(&ippDelete)>;

void writeText(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        throw std::runtime_error(("cannot write " + path).toStdString());
}

QString lines(const QStringList& parts)
{
    return parts.join(u'\n') + u'\n';
}

// A file that cannot be opened reads as empty, so a report of a failed start can still be put
// together when a log was never written.
QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The log's warnings and worse: its debugging lines would bury them.
QString logProblems(const QString& path)
{
    QStringList problems;
    for (const QString& line : readText(path).split(u'\n')) {
        // cupsd begins each log line with a letter for its level, such as E for an error or W for
        // a warning.
        if (!line.isEmpty() && QStringLiteral("WECAX").contains(line.front()))
            problems << line;
    }
    return problems.join(u'\n');
}

// Open to all for the moment before the whole folder goes.
void openUp(const QString& folder)
{
    ::chmod(QFile::encodeName(folder).constData(), S_IRWXU | S_IRWXG | S_IRWXO);
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        // chmod follows links: going into one would change the modes of a folder outside this
        // tree.
        if (!entry.isSymLink())
            openUp(entry.filePath());
    }
}

QString attributeText(ipp_attribute_t* attribute)
{
    // A longer value is cut to what fits, 1023 bytes and the closing zero.
    char text[1024];
    ippAttributeString(attribute, text, sizeof text);
    return QString::fromUtf8(text);
}

// What the client asked of the job's printing; the rest is the daemon's bookkeeping.
bool isJobTemplate(const QString& name)
{
    // A name not listed here counts as the client's wish, so an attribute the daemon adds by
    // itself shows up among a job's options until it is listed.
    static const QStringList bookkeeping = {"printer-uri", "job-uuid", "job-id", "job-printer-uri",
        "job-originating-user-name", "job-originating-host-name", "job-priority", "job-sheets", "job-hold-until",
        "job-state", "job-state-reasons", "job-k-octets", "job-impressions-completed", "job-media-sheets-completed",
        "document-format-supplied", "document-name-supplied", "date-time-at-creation", "date-time-at-processing",
        "date-time-at-completed", "time-at-creation", "time-at-processing", "time-at-completed"};
    return !bookkeeping.contains(name);
}

// A control file is an IPP message holding the job's attributes. If it cannot be opened or read to
// its end, the job comes back with its document path alone. Options are kept as "name=value", such
// as "copies=2".
PrivatePrintSystem::HeldJob readHeldJob(const QString& controlFile, const QString& document)
{
    PrivatePrintSystem::HeldJob job{document, {}, {}, {}};
    cups_file_t* file = cupsFileOpen(QFile::encodeName(controlFile).constData(), "r");
    if (!file)
        return job;
    const IppMessage attributes(ippNew(), ippDelete);
    const auto readFile = [](void* from, ipp_uchar_t* buffer, size_t bytes) {
        return cupsFileRead(static_cast<cups_file_t*>(from), reinterpret_cast<char*>(buffer), bytes);
    };
    const ipp_state_t read = ippReadIO(file, readFile, 1, nullptr, attributes.get());
    cupsFileClose(file);
    // This state means the message was read up to its end tag; any other means it broke off or was
    // malformed.
    if (read != IPP_STATE_DATA)
        return job;
    for (ipp_attribute_t* attribute = ippFirstAttribute(attributes.get()); attribute;
         attribute = ippNextAttribute(attributes.get())) {
        const char* rawName = ippGetName(attribute);
        // Separators between attribute groups have no name.
        if (!rawName || ippGetGroupTag(attribute) != IPP_TAG_JOB)
            continue;
        const QString name = QString::fromUtf8(rawName);
        if (name == u"job-name")
            job.name = attributeText(attribute);
        else if (name == u"document-format")
            job.format = attributeText(attribute);
        else if (isJobTemplate(name))
            job.options << name + u'=' + attributeText(attribute);
    }
    return job;
}

} // namespace

PrivatePrintSystem::PrivatePrintSystem() : PrivatePrintSystem(Queue{})
{
}

// Throws if any step fails. The members are destroyed even then, so a daemon that started but
// never answered is stopped by its own destructor.
PrivatePrintSystem::PrivatePrintSystem(Queue queue) : queueUri_(queueUri(queue.name))
{
    if (!folder_.dir.isValid())
        throw std::runtime_error("no temporary folder for the print system");
    // The path needs a closing zero as well, so one exactly as long as the field is already
    // refused.
    if (QFile::encodeName(server()).size() >= int(sizeof(sockaddr_un::sun_path)))
        throw std::runtime_error(("socket path too long: " + server()).toStdString());
    for (const char* name : {"conf", "spool", "tmp", "cache", "state", "log"})
        QDir().mkpath(folder_.path(QString::fromLatin1(name)));
    writeConfiguration(queue);
    start();
    waitForAnswer();
}

PrivatePrintSystem::~PrivatePrintSystem() = default;

QString PrivatePrintSystem::server() const
{
    return folder_.path(QStringLiteral("cups.sock"));
}

void PrivatePrintSystem::pause()
{
    // To QProcess a stopped daemon is still running; this flag keeps catchUp() from waiting for an
    // answer that cannot come.
    paused_ = true;
    daemon_.signal(SIGSTOP);
}

void PrivatePrintSystem::resume()
{
    paused_ = false;
    daemon_.signal(SIGCONT);
}

void PrivatePrintSystem::end()
{
    daemon_.stop();
}

// Returns at once, without waiting for the process to end as end() does, and gives cupsd no chance
// to tidy up.
void PrivatePrintSystem::kill()
{
    daemon_.signal(SIGKILL);
}

// Keeps folder and configuration, so the spool is carried over. The count of own questions is kept
// as well, because the error log goes on from the earlier run.
void PrivatePrintSystem::restart()
{
    daemon_.stop();
    paused_ = false;
    start();
    waitForAnswer();
}

QByteArray PrivatePrintSystem::queueUri(const QString& name)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
        name.toUtf8().constData());
    return uri;
}

QString PrivatePrintSystem::unreachableServer(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("no-print-system.sock"));
}

// Takes the spool as it stands, without catching up first. Sorting by name gives the order of the
// job numbers, which cupsd pads with zeros.
QStringList PrivatePrintSystem::heldDocuments() const
{
    QStringList documents;
    const QDir spool(folder_.path(QStringLiteral("spool")));
    for (const QString& name : spool.entryList({QStringLiteral("d*")}, QDir::Files, QDir::Name))
        documents << spool.filePath(name);
    return documents;
}

QList<PrivatePrintSystem::HeldJob> PrivatePrintSystem::heldJobs() const
{
    // A job's control file is written after the daemon answered.
    catchUp();
    QList<HeldJob> jobs;
    const QDir spool(folder_.path(QStringLiteral("spool")));
    for (const QString& name : spool.entryList({QStringLiteral("c*")}, QDir::Files, QDir::Name)) {
        // "c00007" leads to "d00007-001", the job's first document; further documents of the same
        // job are not looked up.
        const QString document = spool.filePath(u'd' + name.mid(1) + "-001");
        jobs << readHeldJob(spool.filePath(name), document);
    }
    return jobs;
}

int PrivatePrintSystem::connectionsTaken() const
{
    // This question adds one to the log and one to the own count, so it cancels out: 5 accepted
    // less 3 own leaves 2 from the program under test.
    catchUp();
    // Its log names each connection as it takes it, as "[Client 7] Accepted from localhost (Domain)".
    const qsizetype accepted = readText(folder_.path("log/error_log")).count(QStringLiteral("] Accepted from "));
    return int(accepted) - ownQuestions_;
}

void PrivatePrintSystem::catchUp() const
{
    // It takes connections and requests in turn: any answer comes after what came before.
    if (!paused_ && daemon_.process.state() == QProcess::Running)
        answers();
}

void PrivatePrintSystem::writeConfiguration(const Queue& queue) const
{
    QStringList files = {
        "ServerRoot " + folder_.path("conf"),
        "RequestRoot " + folder_.path("spool"),
        "TempDir " + folder_.path("tmp"),
        "CacheDir " + folder_.path("cache"),
        "StateDir " + folder_.path("state"),
        "ErrorLog " + folder_.path("log/error_log"),
        "AccessLog " + folder_.path("log/access_log"),
        "PageLog " + folder_.path("log/page_log"),
        "Printcap " + folder_.path("state/printcap"),
        "FileDevice Yes",
    };
    // Spelled out, not left to how cupsd was built: as root it runs its helpers as this user.
    if (geteuid() == 0)
        files << "User lp" << "Group lp";
    writeText(folder_.path("conf/cups-files.conf"), lines(files));

    // The debug level is needed for the "Accepted from" lines that connectionsTaken() counts. The
    // socket is the only address listened on, and the policy asks no login for any operation and
    // hides no job attributes.
    writeText(folder_.path("conf/cupsd.conf"), lines({
        "LogLevel debug",
        // The log counts the connections: never rotated away.
        "MaxLogSize 0",
        "Listen " + server(),
        "Browsing No",
        "BrowseLocalProtocols none",
        "WebInterface No",
        "DefaultAuthType None",
        "PreserveJobFiles Yes",
        // Job control files are written at once, not half a minute later.
        "DirtyCleanInterval 0",
        "<Policy default>",
        "JobPrivateAccess all",
        "JobPrivateValues none",
        "SubscriptionPrivateAccess all",
        "SubscriptionPrivateValues none",
        "<Limit All>",
        "Order deny,allow",
        "</Limit>",
        "</Policy>",
    }));

    // The section's name is what makes the queue the default one, and the closing tag must repeat
    // it.
    const QString section = queue.isDefault ? QStringLiteral("DefaultPrinter") : QStringLiteral("Printer");
    QStringList printer = {
        '<' + section + ' ' + queue.name + '>',
        "Info " + queue.name,
        // Stopped: a job is held and never reaches this device.
        "DeviceURI file:///dev/null",
        "State Stopped",
        "Accepting " + QString::fromLatin1(queue.accepting ? "Yes" : "No"),
        "Shared No",
    };
    if (!queue.stateMessage.isEmpty())
        printer << "StateMessage " + queue.stateMessage;
    printer << "</" + section + '>';
    writeText(folder_.path("conf/printers.conf"), lines(printer));
}

void PrivatePrintSystem::start()
{
    // Only these two folders are searched, not PATH, which often lacks them for an ordinary user.
    const QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), {"/usr/sbin", "/usr/local/sbin"});
    if (cupsd.isEmpty())
        throw std::runtime_error("cupsd is not installed (package cups-daemon)");
    QProcess& process = daemon_.process;
    // Not even a crashed test leaves it running. setpriv sets that after the exec: an exec that
    // gives root back the capabilities the tests dropped would clear it.
    process.setProgram(QStringLiteral("setpriv"));
    // "-f" keeps cupsd in the foreground. setpriv replaces itself with it, so the process id stays
    // the same and signals sent to it reach the daemon.
    process.setArguments({"--pdeathsig", "KILL", "--", cupsd, "-f", "-c", folder_.path("conf/cupsd.conf"), "-s",
        folder_.path("conf/cups-files.conf")});
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardOutputFile(folder_.path("log/cupsd_output"));
    process.start();
    // Tells only that setpriv started; a cupsd that fails right after is noticed by
    // waitForAnswer().
    if (!process.waitForStarted())
        throw std::runtime_error(("cannot start " + cupsd + ": " + process.errorString()).toStdString());
}

bool PrivatePrintSystem::answers() const
{
    const HttpConnection http(httpConnect2(QFile::encodeName(server()).constData(), 0, nullptr, AF_LOCAL,
                                  HTTP_ENCRYPTION_NEVER, 1, AnswerPollMs, nullptr),
        httpClose);
    if (!http)
        return false;
    // Counted as soon as the connection stands, whatever becomes of the request, since the daemon
    // logs the connection itself.
    ++ownQuestions_;
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, queueUri_.constData());
    // cupsDoRequest() frees the request, so only the response needs an owner.
    const IppMessage response(cupsDoRequest(http.get(), request, "/"), ippDelete);
    return response && ippGetStatusCode(response.get()) == IPP_STATUS_OK;
}

void PrivatePrintSystem::waitForAnswer()
{
    QElapsedTimer clock;
    clock.start();
    while (!answers()) {
        QString failure;
        // Waits the pause between two tries and notices an early end of the daemon at the same
        // time.
        if (daemon_.process.waitForFinished(AnswerPollMs))
            failure = QStringLiteral("cupsd ended at its start");
        else if (clock.hasExpired(AnswerWaitMs))
            failure = QStringLiteral("cupsd did not answer within %1 s").arg(AnswerWaitMs / 1000);
        if (!failure.isEmpty()) {
            // Gives the reason, then what cupsd printed, then the problems from its log, as the
            // folder is gone once the exception has left the constructor.
            throw std::runtime_error(lines({failure, readText(folder_.path("log/cupsd_output")),
                logProblems(folder_.path("log/error_log"))}).toStdString());
        }
    }
}

PrivatePrintSystem::Daemon::~Daemon()
{
    stop();
}

void PrivatePrintSystem::Daemon::stop()
{
    if (process.state() == QProcess::NotRunning)
        return;
    // A paused daemon would not act on SIGTERM.
    signal(SIGCONT);
    // cupsd may miss a SIGTERM that comes just before it goes to sleep: again until it ends.
    for (int tries = 0; tries < TerminateTries; ++tries) {
        process.terminate();
        if (process.waitForFinished(TerminatePollMs))
            return;
    }
    // SIGKILL cannot be ignored, so the wait after it needs no limit.
    process.kill();
    process.waitForFinished(-1);
}

void PrivatePrintSystem::Daemon::signal(int number)
{
    // Once it ended, its id is 0: the signal would go to the test's whole process group.
    if (process.processId() > 0)
        ::kill(pid_t(process.processId()), number);
}

// This body runs before `dir` is destroyed, so the folders are open by the time QTemporaryDir
// removes them.
PrivatePrintSystem::Folder::~Folder()
{
    if (dir.isValid())
        openUp(dir.path());
}

QString PrivatePrintSystem::Folder::path(const QString& name) const
{
    return dir.filePath(name);
}
