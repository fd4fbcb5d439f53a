#pragma once
// The print system's answers, asked with a bounded wait. Each
// call blocks its thread: call it away from the window thread.
#include <QByteArray>
#include <QMarginsF>
#include <QPageLayout>
#include <QString>
#include <functional>

namespace platform::print {

struct PrintSystemAddress {
    QString server; // a host or socket path; empty: the user's own
    int answerMs = 5000; // for connecting, and for each answer
    // Runs once the job exists, before its document goes: where
    // tests stop the print system.
    std::function<void()> jobCreated = {};
};

enum class PrintSystemReach { Answered, Unreachable, Silent };

struct DefaultPrinter {
    PrintSystemReach reach = PrintSystemReach::Answered;
    QString name; // empty: none is set up
    QMarginsF marginsMillimetres; // its unprintable border on A4
};

DefaultPrinter lookUpDefaultPrinter(const PrintSystemAddress& address);

struct PdfJob {
    QString printer;
    QString title;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QByteArray pdf;
};

struct JobOutcome {
    PrintSystemReach reach = PrintSystemReach::Answered;
    bool taken = false;
    bool notAccepting = false; // the printer turns every job away
    QString message; // the print system's own words on a refusal
};

// Taken once the print system confirmed the whole document;
// a job it did not take is cancelled where it still answers.
JobOutcome sendPdfJob(const PrintSystemAddress& address, const PdfJob& job);

} // namespace platform::print
