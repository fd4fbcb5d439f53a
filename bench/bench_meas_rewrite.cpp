// Rewriting a 2,049-point measurement under a new name
// against one plain write of its bytes. The rewrite syncs
// before the rename, so targeted figures add that sync to
// the plain write. Medians, each step on a settled disk;
// alone, then in a full history keeping its ticks.
#include "bench_program.h"
#include "bench_report.h"
#include "history/core/history_folder.h"
#include "history/core/meas_file_rewrite.h"
#include "history/core/selection_memory.h"
#include "instrument/core/meas_file_name.h"
#include "instrument/core/measurement_file.h"
#include "platform/files/folder_commit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <vector>

namespace {

const int Iterations = bench::sized(400, 40);
const int OtherFiles = bench::sized(history::MaxHistoryFiles - 1, 99);

using instrument::MeasRecord;

// As the newest instruments send it: V falls from Voc,
// I rises to Isc.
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

// Settles the last step's disk work (a deleted file's
// blocks above all) so no step pays for another's.
double secondsOf(const QString& folder, const std::function<bool()>& work, bool& ok)
{
    ok = platform::files::syncFileSystem(folder) == 0 && ok;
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

struct Medians {
    double rewrite = 0, plainWrite = 0, syncedWrite = 0;
};

// Turns with the plain writes; nullopt if a step fails.
// `loaded`: the data view's file list, mover first, kept
// up to date.
std::optional<Medians> measure(const QString& folder, const text::TextTable& texts, QStringList* loaded = nullptr)
{
    const QDir dir(folder);
    const instrument::MeasWriteOptions options{instrument::MeasVariant::History};
    MeasRecord records[2] = {fullCurve(QStringLiteral("0001-01-01")), fullCurve(QStringLiteral("0001-01-02"))};
    const QString paths[2] = {dir.filePath(instrument::RowFileName(records[0])),
                              dir.filePath(instrument::RowFileName(records[1]))};
    const QByteArray bytes = instrument::measFileBytes(records[0], options, texts);
    const QString plainPath = dir.filePath(QStringLiteral("plain.csv"));
    if (!instrument::HistoryFileWrite(paths[0], records[0], options, texts))
        return std::nullopt;
    if (loaded)
        loaded->prepend(paths[0]);

    std::vector<double> rewrites, plainWrites, syncedWrites;
    bool ok = true;
    for (int i = 0; i < Iterations; ++i) {
        const int from = i % 2, to = 1 - from;
        rewrites.push_back(secondsOf(folder,
            [&] {
                const bool done =
                    history::rewriteMeasFile(paths[from], paths[to], records[to], options, texts, {}, loaded).result
                    == history::RewriteResult::Done;
                if (done && loaded)
                    loaded->first() = paths[to];
                return done;
            },
            ok));
        plainWrites.push_back(secondsOf(folder,
            [&] {
                QFile file(plainPath);
                return file.open(QIODevice::NewOnly) && file.write(bytes) == bytes.size() && file.flush();
            },
            ok));
        ok = QFile::remove(plainPath) && ok;
        syncedWrites.push_back(secondsOf(folder,
            [&] {
                QFile file(plainPath);
                return file.open(QIODevice::NewOnly) && file.write(bytes) == bytes.size() && file.flush()
                       && ::fdatasync(file.handle()) == 0;
            },
            ok));
        ok = QFile::remove(plainPath) && !QFileInfo::exists(paths[from]) && ok;
    }
    if (!ok || QFileInfo(paths[Iterations % 2]).size() != bytes.size())
        return std::nullopt;
    return Medians{median(rewrites), median(plainWrites), median(syncedWrites)};
}

// The other measurements, every third ticked, and the
// tick memory; `files` gets their paths.
bool fillHistory(const QString& folder, const text::TextTable& texts, std::vector<bool>& ticks, QStringList& files)
{
    const instrument::MeasWriteOptions options{instrument::MeasVariant::History};
    ticks = {false, true}; // the totals row, then the moving measurement, first by name
    for (int file = 1; file <= OtherFiles; ++file) {
        MeasRecord record = bench::plainMeasurement(file);
        files << QDir(folder).filePath(instrument::RowFileName(record));
        if (!instrument::HistoryFileWrite(files.back(), record, options, texts))
            return false;
        ticks.push_back(file % 3 == 0);
    }
    return history::writeSelectionMemory(folder, ticks).ok();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir alone, history;
    if (!alone.isValid() || !history.isValid())
        return 1;
    const text::TextTable texts = bench::measCaptions();
    std::vector<bool> ticks;
    QStringList loaded;
    if (!fillHistory(history.path(), texts, ticks, loaded))
        return 1;
    const std::optional<Medians> bare = measure(alone.path(), texts);
    const std::optional<Medians> inHistory = measure(history.path(), texts, &loaded);
    if (!bare || !inHistory)
        return 1;
    // The mover stays first by name, so the memory reads
    // back as written.
    if (history::listMeasurementFiles(history.path()).paths.size() != OtherFiles + 1
        || history::readSelectionMemory(history.path(), OtherFiles + 1) != ticks)
        return 1;

    // Unsynced baseline: this mostly measures the disk's sync.
    bench::reportWithoutTarget("meas_rewrite_unsynced", bare->rewrite, bare->plainWrite);
    bench::report("meas_rewrite_synced", bare->rewrite, bare->syncedWrite, 3.0);
    bench::report("meas_rewrite_history", inHistory->rewrite, inHistory->syncedWrite, 3.0);
    return 0;
}
