// Moving 500 ticked received measurements into a construction history, against copying the
// same 500 files into a folder and removing them. Every round starts from fresh files, made
// outside the timing.
#include "bench_program.h"
#include "bench_report.h"
#include "instrument/meas_file_name.h"
#include "instrument/measurement_file.h"
#include "received/move_to_history.h"
#include "received/received_load.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

namespace {

constexpr int Files = 500;
constexpr int Rounds = 5;

using instrument::MeasRecord;

// A fresh empty folder at `path`.
bool emptyFolder(const QString& path) { return QDir(path).removeRecursively() && QDir().mkpath(path); }

// The received folder as the transfer leaves it.
bool writeReceived(const QString& folder, const text::TextTable& texts)
{
    if (!emptyFolder(folder))
        return false;
    for (int file = 0; file < Files; ++file) {
        MeasRecord record = bench::plainMeasurement(file);
        if (!instrument::HistoryFileWrite(folder + u'/' + instrument::RowFileName(record), record,
                                       {instrument::MeasVariant::Received}, texts))
            return false;
    }
    return true;
}

bool writeHistory(const QString& folder)
{
    if (!emptyFolder(folder))
        return false;
    QFile totals(folder + QStringLiteral("/MeasData.csv"));
    const QByteArray head = "roof\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    return totals.open(QIODevice::WriteOnly) && totals.write(head) == head.size();
}

double seconds(const std::function<void()>& work) { return bench::bestSeconds(work, 1); }

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const text::TextTable texts = bench::measCaptions();
    const QString forward = dir.path() + "/FORWARD";
    const QString history = dir.path() + "/0001_Bench/1_roof";
    const QString copies = dir.path() + "/copies";

    double move = 1e300, copy = 1e300;
    for (int round = 0; round < Rounds; ++round) {
        received::ReceivedSet set;
        if (!writeReceived(forward, texts) || !writeHistory(history) || !received::loadReceived(set, forward).isEmpty()
            || set.ForwardCount != Files)
            return 1;
        std::fill(set.ForwardSel.begin(), set.ForwardSel.end() - 1, std::uint8_t(1));
        received::MoveOutcome outcome;
        move = std::min(move, seconds([&] { outcome = received::moveTicked(set, history, texts); }));
        if (outcome.moved != Files || !outcome.failed.isEmpty() || outcome.dateLine != history::TotalsWrite::Written
            || !QDir(forward).isEmpty() || received::filesInFolder(history) != Files + 1)
            return 1;

        if (!writeReceived(forward, texts) || !emptyFolder(copies) || !received::loadReceived(set, forward).isEmpty())
            return 1;
        const QStringList sources = set.ForwardFile;
        bool copied = true;
        copy = std::min(copy, seconds([&] {
                            for (const QString& source : sources)
                                copied = QFile::copy(source, copies + u'/' + QFileInfo(source).fileName())
                                         && QFile::remove(source) && copied;
                        }));
        if (!copied || received::filesInFolder(copies) != Files)
            return 1;
    }

    bench::report("move_to_history", move, copy, 5.0);
    return 0;
}
