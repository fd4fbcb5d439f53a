// Backups of 5,000 and 20,000 files against `cp -a` and
// `sync`; each timing starts on a settled disk.
#include "bench_program.h"
#include "bench_report.h"
#include "instrument/core/measurement_file.h"
#include "shell/full_backup.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <optional>
#include <unistd.h>

namespace {

// Times shell::copyDataFolders on generated data folders of two sizes, against copying the same
// folders with cp followed by sync. One real measurement file is produced once and its bytes are
// repeated for every measurement, so building a data root costs little more than the writes.
// timeBackup reads the root from program.shell.SaveFolder, so main sets that and fills the folder
// before calling it. Each copy is checked by counting its files, and a wrong count ends the run
// without a report for that size.
constexpr int Rounds = 3;

const int FilesPerHistory = bench::sized(400, 50);

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as failure, as does a file that can't be opened.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// One measurement file as the program writes it.
QByteArray measurementBytes(const QString& scratch)
{
    const text::TextTable texts = bench::measCaptions();
    instrument::MeasRecord record = bench::plainMeasurement(1);
    // This file stays in the scratch folder, outside every data root, so it does not enter the
    // file counts.
    const QString path = scratch + QStringLiteral("/0001_1_01.csv");
    if (!instrument::HistoryFileWrite(path, record, {instrument::MeasVariant::History}, texts))
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// `files` measurements, FilesPerHistory per history, ten
// histories a customer, and a small catalogue.
bool writeDataRoot(const QString& root, int files, const QByteArray& measurement)
{
    for (int file = 0; file < files; ++file) {
        // With 400 files per history, file 4999 falls in history 12, which is 2_Customer/3_roof,
        // and is named 0200_1_01.csv there.
        const int history = file / FilesPerHistory;
        const QString folder = QStringLiteral("%1/USER_DATA/%2_Customer/%3_roof")
                                   .arg(root)
                                   .arg(history / 10 + 1)
                                   .arg(history % 10 + 1);
        // The first file of each history creates its folder and MeasData.csv; the files after it
        // rely on that folder being there.
        if (file % FilesPerHistory == 0
            && !(QDir().mkpath(folder) && writeBytes(folder + QStringLiteral("/MeasData.csv"), "roof\r\n")))
            return false;
        if (!writeBytes(folder + QStringLiteral("/%1_1_01.csv").arg(file % FilesPerHistory + 1, 4, 10, QLatin1Char('0')),
                        measurement))
            return false;
    }
    // FORWARD_DATA gets no files but is still created, since cp exits with an error when a folder
    // it is told to copy is missing.
    for (const char* folder : {"MODULE_DATA/Maker", "POWER_CONDITIONER_DATA/Maker", "FORWARD_DATA"})
        if (!QDir().mkpath(root + u'/' + QLatin1String(folder)))
            return false;
    return writeBytes(root + QStringLiteral("/MODULE_DATA/Maker/M1.dat"), "VER.8\r\n")
           && writeBytes(root + QStringLiteral("/POWER_CONDITIONER_DATA/Maker/P1.dat"), "VER.8\r\n");
}

int filesUnder(const QString& folder)
{
    int files = 0;
    // Hidden files are asked for explicitly because QDir filters leave them out by default, and
    // one left uncounted would hide a difference between source and copy.
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext(); it.next())
        ++files;
    return files;
}

// Removes the last timing's files, lets the disk settle.
bool settle(const QString& folder)
{
    // removeRecursively also succeeds when the folder does not exist, which is the case before the
    // first round. The sync keeps pending writes and deletions from being charged to the next
    // timing.
    const bool removed = QDir(folder).removeRecursively() && QDir().mkpath(folder);
    ::sync();
    return removed;
}

bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // -1 waits without a time limit, as a large copy may outlast the default. A program that fails
    // to start, crashes or returns a non-zero code gives false.
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Best of Rounds each; nullopt if either misbehaved.
std::optional<std::pair<double, double>> timeBackup(Program& program, const QString& scratch, int files)
{
    const QString root = program.shell.SaveFolder;
    const QString backups = scratch + QStringLiteral("/backups");
    const int expected = filesUnder(root);
    // Rounded up, so a partly filled last history counts too: 5000 files at 400 each make 13.
    const int histories = (files + FilesPerHistory - 1) / FilesPerHistory;
    // Beside the measurements there is one MeasData.csv per history and the two catalogue files,
    // so 5000 files should give 5015.
    if (expected != files + histories + 2)
        return std::nullopt;
    double backup = 1e300, baseline = 1e300;
    for (int round = 0; round < Rounds; ++round) {
        if (!settle(backups))
            return std::nullopt;
        const QString target = backups + QStringLiteral("/KVT20260101_00000%1").arg(round);
        bool complete = false;
        // A single run per call, because every run needs an empty, settled folder first; the best
        // of the rounds is kept here instead.
        backup = std::min(backup, bench::bestSeconds(
                                      [&] {
                                          complete = shell::copyDataFolders(program, target, [](int) {}, [] {})
                                                         .complete();
                                      },
                                      1));
        if (!complete || filesUnder(target) != expected)
            return std::nullopt;

        if (!settle(backups))
            return std::nullopt;
        // cp needs an existing directory as its last argument when it is given several sources, so
        // the timed step creates this one first.
        const QString copy = backups + QStringLiteral("/copy");
        QStringList arguments{QStringLiteral("-a")};
        for (const QString& folder : shell::backedUpFolders())
            arguments.append(root + u'/' + folder);
        arguments.append(copy);
        bool copied = false;
        // The sync is inside the timing, so the baseline includes getting the data to disk and not
        // just into the cache.
        baseline = std::min(baseline, bench::bestSeconds(
                                          [&] {
                                              copied = QDir().mkdir(copy) && run(QStringLiteral("cp"), arguments)
                                                       && run(QStringLiteral("sync"), {});
                                          },
                                          1));
        if (!copied || filesUnder(copy) != expected)
            return std::nullopt;
    }
    // Empties the backups before the next size; the timings are already taken, so the result is
    // not checked.
    settle(backups);
    return std::pair{backup, baseline};
}

} // namespace

int main(int argc, char** argv)
{
    bench::BenchProgram bench(argc, argv);
    const QByteArray measurement = measurementBytes(bench.dir.path());
    if (measurement.isEmpty())
        return 1;
    Program& program = bench.program;

    const int sizes[] = {bench::sized(5000, 100), bench::sized(20000, 300)};
    double perFile[2] = {};
    for (int size = 0; size < 2; ++size) {
        const int files = sizes[size];
        program.shell.SaveFolder = bench.dir.path() + QStringLiteral("/root%1").arg(files);
        if (!writeDataRoot(program.shell.SaveFolder, files, measurement))
            return 1;
        const auto seconds = timeBackup(program, bench.dir.path(), files);
        if (!seconds)
            return 1;
        // Dividing by the file count makes the two sizes comparable: 0.5 s for 5000 and 2 s for
        // 20000 both give 0.1 ms a file, a growth of 1.
        perFile[size] = seconds->first / files;
        const QByteArray name = "backup_" + QByteArray::number(files);
        bench::report(name.constData(), seconds->first, seconds->second, 5.0);
        QDir(program.shell.SaveFolder).removeRecursively();
    }
    // Per-file time, larger over smaller: 1 when linear.
    bench::reportWithoutTarget("backup_growth", perFile[1], perFile[0]);
    return 0;
}
