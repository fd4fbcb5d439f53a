// Moving 200 and 800 named measurements into a history
// of 100, against copy, sync and delete per file. The
// cost per file should not grow; files are made fresh
// outside the timing.
#include "bench_program.h"
#include "bench_report.h"
#include "history/core/history_folder.h"
#include "history/core/selection_memory.h"
#include "instrument/core/meas_file_name.h"
#include "instrument/core/measurement_file.h"
#include "platform/files/text_file.h"
#include "received/core/move_to_history.h"
#include "received/core/point_names.h"
#include "received/core/received_load.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <unistd.h>

namespace {

// Each round builds its folders anew, and the fastest move and the fastest copy are kept, possibly
// from different rounds.
const int Rounds = bench::sized(3, 1);
// Also the number of ticks movedWhole expects afterwards, since the moved files arrive without
// one.
const int HeldBefore = bench::sized(100, 10);

using instrument::MeasRecord;

// Filled aside and renamed in, so the move pays for the
// folder listings as a run's first move does.
bool placeFilled(const QString& folder, const std::function<bool(const QString&)>& fill)
{
    // The staging folder is a sibling of the final one, such as FORWARD-staged beside FORWARD, so
    // the rename stays on one file system and copies nothing.
    const QString staged = folder + QStringLiteral("-staged");
    // The chain stops at the first failure, so a folder whose filling failed does not get its
    // final name.
    return QDir().mkpath(staged) && fill(staged) && QDir().mkpath(QFileInfo(folder).path())
           && QDir().rename(staged, folder);
}

// As the transfer leaves it, each with a point name.
bool writeReceived(const QString& folder, int files, const text::TextTable& texts)
{
    return placeFilled(folder, [&](const QString& staged) {
        received::PointNames names;
        for (int file = 0; file < files; ++file) {
            MeasRecord record = bench::plainMeasurement(file);
            const QString name = instrument::RowFileName(record);
            if (!instrument::HistoryFileWrite(staged + u'/' + name, record, {instrument::MeasVariant::Received}, texts))
                return false;
            // Keyed by the bare file name, not the path, so the entries still fit after the
            // staging folder is renamed.
            names[name] = QStringLiteral("String %1").arg(file);
        }
        // Written once, after the loop has gathered all names.
        return platform::files::writeTextLines(received::pointNamesPath(staged), received::pointNameLines(names)).ok();
    });
}

// HeldBefore measurements a day older, all ticked but the
// totals row.
bool writeHistory(const QString& folder, const text::TextTable& texts)
{
    return placeFilled(folder, [&](const QString& staged) {
        for (int file = 0; file < HeldBefore; ++file) {
            MeasRecord record = bench::plainMeasurement(file);
            // The received files are made from the same numbers, so the earlier date is what sets
            // these records apart from them.
            record[MeasRecord::Date] = QStringLiteral("25/06/29");
            if (!instrument::HistoryFileWrite(staged + u'/' + instrument::RowFileName(record), record,
                                              {instrument::MeasVariant::History}, texts))
                return false;
        }
        // One entry more than there are files, as entry 0 belongs to the totals row: 100 files
        // give 101 entries, 100 of them ticked.
        std::vector<bool> ticks(std::size_t(HeldBefore) + 1, true);
        ticks[0] = false;
        // The totals file and the tick memory are the two extra files that movedWhole adds to its
        // count.
        return platform::files::writeBytesAtomically(history::totalsFilePath(staged),
                                                     "roof\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n")
               && history::writeSelectionMemory(staged, ticks);
    });
}

// Every file in the history, only emptied point names
// received, and the held files' ticks kept.
bool movedWhole(const received::MoveOutcome& outcome, int files, const QString& forward, const QString& folder)
{
    const int held = HeldBefore + files;
    // The tick memory is read for at most MaxHistoryFiles measurements, even when the folder holds
    // more.
    const auto ticks = history::readSelectionMemory(folder, std::min(held, history::MaxHistoryFiles));
    // Hidden files are listed too, so a leftover temporary file in the source fails the check. In
    // the history, 800 files moved to 100 must give 902: the measurements, the totals file and the
    // tick memory.
    return outcome.moved == files && outcome.failed.path.isEmpty() && outcome.unfinished.empty()
           && QDir(forward).entryList(QDir::Files | QDir::Hidden) == QStringList{received::PointNamesFileName}
           && received::readPointNames(forward).empty() && received::filesInFolder(folder) == held + 2 && ticks
           && std::count(ticks->begin(), ticks->end(), true) == HeldBefore;
}

// Per file: copy, sync, delete the source.
bool copySyncedAndDelete(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    in.close();
    QFile out(target);
    // NewOnly makes an existing target an error, so no earlier copy is overwritten.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    // The flush must come before the sync: fdatasync only covers bytes that have left QFile's own
    // buffer.
    const bool written = out.write(bytes) == bytes.size() && out.flush() && ::fdatasync(out.handle()) == 0;
    out.close();
    // The error is read after closing, so a failure there counts as well. The source is deleted
    // only when its copy is complete.
    return written && out.error() == QFileDevice::NoError && QFile::remove(source);
}

// False when either did not do its work.
bool measure(int files, const QString& root, const text::TextTable& texts, double& move, double& copy)
{
    // Larger than any real time, so the first round's figure replaces it.
    move = copy = 1e300;
    for (int round = 0; round < Rounds; ++round) {
        const QString base = root + QStringLiteral("/round%1").arg(round);
        const QString forward = base + "/FORWARD";
        const QString history = base + "/0001_Bench/1_roof";
        received::ReceivedSet set;
        // These steps run in order, since the load needs the finished folder. The count then
        // proves that every written file was recognised.
        if (!writeReceived(forward, files, texts) || !writeHistory(history, texts)
            || !received::loadReceived(set, forward).isEmpty() || set.ForwardCount != files)
            return false;
        // The last entry is left as loaded. movedWhole requires `files` moves, so the entries
        // before it must cover every measurement.
        std::fill(set.ForwardSel.begin(), set.ForwardSel.end() - 1, std::uint8_t(1));
        received::MoveOutcome outcome;
        // Run once only: the move empties its source, and a second run would find nothing to do.
        // The rounds give the repeats.
        move = std::min(move, bench::bestSeconds([&] { outcome = received::moveTicked(set, history, texts); }, 1));
        if (!movedWhole(outcome, files, forward, history))
            return false;

        // The move has used up the first batch, so the copy gets an equal one of its own.
        const QString sent = base + "/SENT";
        const QString copies = base + "/copies";
        // This load is there for its list of paths, which leaves the point names file out of the
        // copying.
        if (!writeReceived(sent, files, texts) || !QDir().mkpath(copies) || !received::loadReceived(set, sent).isEmpty())
            return false;
        const QStringList sources = set.ForwardFile;
        // Stays false after one failure. The copy is called before the && is tested, so the
        // remaining files are still copied and timed.
        bool copied = true;
        copy = std::min(copy, bench::bestSeconds([&] {
                            for (const QString& source : sources)
                                copied = copySyncedAndDelete(source, copies + u'/' + QFileInfo(source).fileName())
                                         && copied;
                        }, 1));
        // Clearing the round's folders lies outside both timings.
        if (!copied || received::filesInFolder(copies) != files || !QDir(base).removeRecursively())
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const text::TextTable texts = bench::measCaptions();
    // The names keep 200 and 800 in a quick run, although only 10 and 40 files are then moved.
    const struct {
        int files;
        const char* name;
    } sizes[] = {{bench::sized(200, 10), "move_to_history_200"}, {bench::sized(800, 40), "move_to_history_800"}};
    for (const auto& size : sizes) {
        double move = 0, copy = 0;
        if (!measure(size.files, dir.path() + u'/' + QString::number(size.files), texts, move, copy))
            return 1;
        // Each size is held against its own copy time, so a cost per file that grows with the
        // number shows in the larger one.
        bench::report(size.name, move, copy, 3.0);
    }
    return 0;
}
