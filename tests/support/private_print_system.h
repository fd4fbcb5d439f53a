#pragma once
// A print system of the test's own: a real cupsd whose every folder lies in a temporary folder,
// reached only through a Unix socket there. Its one queue is stopped, so an accepted job stays
// held in the spool and nothing is ever printed.
//
// libcups reads LPDEST, PRINTER and the lpoptions files (~/.cups, $CUPS_SERVERROOT) for a default
// destination, once per thread: a test that wants the server's own default unsets the first two and
// asks the server itself (CUPS-Get-Default) or passes the queue's name.
#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>

class PrivatePrintSystem {
public:
    struct Queue {
        QString name = QStringLiteral("Office");
        bool accepting = true; // false: every job is refused (server-error-not-accepting-jobs)
        QString stateMessage;  // the reason an administrator gave when rejecting, if any
        bool isDefault = true; // the system's default destination
    };
    // Throws std::runtime_error, with the daemon's log, when it does not answer within 10 s.
    PrivatePrintSystem();
    explicit PrivatePrintSystem(Queue queue);
    ~PrivatePrintSystem();
    PrivatePrintSystem(const PrivatePrintSystem&) = delete;
    PrivatePrintSystem& operator=(const PrivatePrintSystem&) = delete;

    QString server() const; // the socket's path: what CUPS_SERVER would hold
    // The socket still takes connections, but nothing answers. Any thread may pause.
    void pause();
    void resume();
    // The daemon ends: connections to server() are refused from then on.
    void end();
    // It dies at once, as in a crash, cutting every connection. Any thread may kill.
    void kill();
    // Started again on the same spool, once ended or killed.
    void restart();
    // The printer-uri a request about the queue `name` names.
    static QByteArray queueUri(const QString& name);
    // A socket path in `folder` where nothing listens: a print system that is not running.
    static QString unreachableServer(const QString& folder);

    // The spooled documents of the jobs the queue holds, oldest first.
    QStringList heldDocuments() const;
    struct HeldJob {
        QString document;    // the first document's spooled file
        QString name;        // job-name
        QString format;      // document-format
        // "name=value" of each attribute the client gave, in IPP's words: "media=A4",
        // "orientation-requested=landscape"
        QStringList options;
    };
    // Asks the daemon first, unless paused or ended, so that it has written what it knows.
    QList<HeldJob> heldJobs() const;
    // The connections the daemon took since it first started, other than this object's questions.
    // Connections made while it was paused count once it resumed: it takes them before this
    // question's own.
    int connectionsTaken() const;

private:
    // Ends cupsd however it was left (stopped too) and reaps it.
    struct Daemon {
        ~Daemon();
        void signal(int number);
        void stop();
        QProcess process;
    };
    // cupsd leaves folders that even their owner may not write into: opened before removal.
    struct Folder {
        ~Folder();
        QString path(const QString& name) const;
        QTemporaryDir dir;
    };

    void writeConfiguration(const Queue& queue) const;
    void start();
    bool answers() const;
    // Asks the daemon, unless paused or ended, so that it has done all that came before.
    void catchUp() const;
    void waitForAnswer();

    QByteArray queueUri_;
    std::atomic<bool> paused_ = false;
    mutable int ownQuestions_ = 0; // connections of its own, for connectionsTaken()
    Folder folder_;
    Daemon daemon_;
};
