// Committing a corrected identity: rewriting a full 2,049-point measurement under its new name
// and deleting the old one, against one plain write of the same bytes into a new file. The
// rewrite syncs its file to the disk before the rename, as every data file of the program is
// written, so the figure with a target sets it against the plain write followed by the same
// sync; the figure against the unsynced write is shown without one. They take turns in the
// same folder; each figure is the median of its iterations.
#include "bench_program.h"
#include "bench_report.h"
#include "history/meas_file_rewrite.h"
#include "instrument/meas_file_name.h"
#include "instrument/measurement_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

constexpr int Iterations = 400;

using instrument::MeasRecord;

// A full curve as the newest instruments send it: voltage falling from Voc, current rising to Isc.
MeasRecord fullCurve(const QString& code)
{
    using platform::numbers::fixed;
    MeasRecord record = bench::plainMeasurement(0);
    record[MeasRecord::Code] = code;
    record[MeasRecord::Position] = QStringLiteral("East roof 3");
    record[MeasRecord::Version] = QStringLiteral("99");
    record[MeasRecord::PointTotal] = QString::number(MeasRecord::MaxPoints);
    record[MeasRecord::FillFactor] = QStringLiteral("0.74");
    record[MeasRecord::Rs] = QStringLiteral("0.52");
    constexpr double Voc = 598.3, Isc = 7.215;
    for (int k = 0; k < MeasRecord::MaxPoints; ++k) {
        const double volts = Voc * (1.0 - double(k) / (MeasRecord::MaxPoints - 1));
        const double amps = Isc * (1.0 - std::exp((volts - Voc) / 40.0));
        record.setPoint(MeasRecord::RowVoltage, k, fixed(volts, 1));
        record.setPoint(MeasRecord::RowCurrent, k, fixed(amps, 3));
    }
    return record;
}

double secondsOf(const std::function<bool()>& work, bool& ok)
{
    const auto start = std::chrono::steady_clock::now();
    ok = work() && ok;
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return took.count();
}

double median(std::vector<double> times)
{
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const text::TextTable texts = bench::measCaptions();
    const instrument::MeasWriteOptions options{instrument::MeasVariant::History};
    MeasRecord records[2] = {fullCurve(QStringLiteral("0001-01-01")), fullCurve(QStringLiteral("0001-01-02"))};
    const QString paths[2] = {dir.filePath(instrument::RowFileName(records[0])),
                              dir.filePath(instrument::RowFileName(records[1]))};
    const QByteArray bytes = instrument::measFileBytes(records[0], options, texts);
    const QString plainPath = dir.filePath(QStringLiteral("plain.csv"));
    if (!instrument::HistoryFileWrite(paths[0], records[0], options, texts))
        return 1;

    std::vector<double> rewrites, plainWrites, syncedWrites;
    bool ok = true;
    for (int i = 0; i < Iterations; ++i) {
        const int from = i % 2, to = 1 - from;
        rewrites.push_back(secondsOf(
            [&] {
                return history::rewriteMeasFile(paths[from], paths[to], records[to], options, texts).result
                       == history::RewriteResult::Done;
            },
            ok));
        plainWrites.push_back(secondsOf(
            [&] {
                QFile file(plainPath);
                return file.open(QIODevice::NewOnly) && file.write(bytes) == bytes.size() && file.flush();
            },
            ok));
        ok = QFile::remove(plainPath) && ok;
        syncedWrites.push_back(secondsOf(
            [&] {
                QFile file(plainPath);
                return file.open(QIODevice::NewOnly) && file.write(bytes) == bytes.size() && file.flush()
                       && ::fdatasync(file.handle()) == 0;
            },
            ok));
        ok = QFile::remove(plainPath) && !QFileInfo::exists(paths[from]) && ok;
    }
    if (!ok || QFileInfo(paths[Iterations % 2]).size() != bytes.size())
        return 1;

    // The plain write does not sync, so this ratio measures the disk's sync more than the rewrite.
    bench::reportWithoutTarget("meas_rewrite_unsynced", median(rewrites), median(plainWrites));
    bench::report("meas_rewrite_synced", median(rewrites), median(syncedWrites), 3.0);
    return 0;
}
