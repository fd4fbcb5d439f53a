/*
 * Reads a history folder's measurement files until the choice of files to load stops changing.
 * Each pass picks the first MaxHistoryFiles files not known to be copies, reads the unread ones
 * and works out the copies again among everything read, so a file found to be a copy gives its
 * place to the next name. Once the picked files are all read, files past the limit that may belong
 * to a pair are read too, as a pair can reach across the limit. PairCandidates chooses those from
 * the records read so far.
 */
#include "history/core/settled_reading.h"

#include "history/core/history_folder.h"
#include "instrument/core/meas_file_name.h"
#include "platform/files/file_link.h"
#include "platform/sys/parallel.h"

#include <QFileInfo>
#include <QSet>

#include <limits>

namespace history {

namespace {

using instrument::MeasRecord;

// Past the limit a file may still pair with a taken one: a
// read record names it (a rename's middle step) or it has a
// second name (the linking steps). Others stay unread.
class PairCandidates {
public:
    // Keeps a reference to the list, which must outlive this object and keep its order: `i`
    // indexes both it and linked_.
    explicit PairCandidates(const QStringList& paths) : paths_(paths), linked_(std::size_t(paths.size()), Unknown) {}

    void namedBy(const MeasRecord& record)
    {
        if (!record.isEmpty())
            named_.insert(instrument::RowFileName(record));
    }
    bool mayBeOneOfAPair(int i, const QString& name)
    {
        // The name lookup comes first; the link check runs at most once per file and is kept,
        // because later passes ask about the same files again.
        if (named_.contains(name))
            return true;
        char& linked = linked_[std::size_t(i)];
        if (linked == Unknown)
            linked = platform::files::hasOtherNames(paths_[i]) ? Yes : No;
        return linked == Yes;
    }

private:
    enum : char { Unknown, Yes, No };
    const QStringList& paths_;
    QSet<QString> named_;
    std::vector<char> linked_;
};

// Up to this many files past the limit are all read.
constexpr int FewPastTheLimit = 8;

} // namespace

SettledReading readSettled(const QString& historyFolder, std::vector<Measurement>& room)
{
    SettledReading reading;
    // Lists without a limit: the cut comes below, once copies are set aside.
    MeasurementFiles files = listMeasurementFiles(historyFolder, std::numeric_limits<int>::max());
    reading.paths = std::move(files.paths);
    reading.skipped = std::move(files.skipped);
    const int total = int(reading.paths.size());
    for (const QString& path : std::as_const(reading.paths))
        reading.names << QFileInfo(path).fileName();
    reading.slotOf_.assign(std::size_t(total), -1);

    std::vector<bool> isCopy(std::size_t(total), false);
    PairCandidates candidates(reading.paths);
    // A rename cut at the limit leaves one name past it; a
    // linkless folder copy shows a second name only by content.
    const bool fewPast = total - MaxHistoryFiles <= FewPastTheLimit;
    const auto read = [&](int i) { return reading.slotOf_[std::size_t(i)] >= 0; };
    for (;;) {
        std::vector<int> toRead;
        reading.taken.clear();
        int next = 0;
        for (; next < total && int(reading.taken.size()) < MaxHistoryFiles; ++next) {
            if (isCopy[std::size_t(next)])
                continue;
            reading.taken.push_back(next);
            if (!read(next))
                toRead.push_back(next);
        }
        // Reached only when every picked file is read. Records read from here add names, so a
        // later pass may find further candidates.
        if (toRead.empty()) {
            for (int i = next; i < total; ++i) {
                if (!read(i) && (fewPast || candidates.mayBeOneOfAPair(i, reading.names[i])))
                    toRead.push_back(i);
            }
        }
        // A pass that goes on reads at least one new file, so the loop ends.
        if (toRead.empty())
            break;

        // contents_ grows and the slots are set before the parallel part: each worker then fills
        // an element of its own, and none moves meanwhile.
        const std::size_t first = reading.contents_.size();
        reading.contents_.resize(first + toRead.size());
        for (std::size_t k = 0; k < toRead.size(); ++k) {
            reading.slotOf_[std::size_t(toRead[k])] = int(first + k);
            if (first + k < room.size())
                reading.contents_[first + k].record = std::move(room[first + k].record);
        }
        platform::sys::parallelFor(int(toRead.size()), [&](int k) {
            instrument::readMeasFileInto(reading.contents_[first + std::size_t(k)], reading.paths[toRead[std::size_t(k)]],
                                         instrument::MeasVariant::History);
        });
        if (total > MaxHistoryFiles)
            for (int i : toRead)
                candidates.namedBy(reading.content(i).record);

        // Pairs among all files read so far, in name order.
        std::vector<int> readFiles;
        QStringList readNames;
        std::vector<const MeasRecord*> records;
        for (int i = 0; i < total; ++i) {
            if (!read(i))
                continue;
            readFiles.push_back(i);
            readNames << reading.names[i];
            records.push_back(&reading.content(i).record);
        }
        reading.copies.clear();
        isCopy.assign(std::size_t(total), false);
        // Pairs count places among the files read, and readFiles turns them back: with files 0, 1
        // and 5 read, place 2 is file 5.
        for (const MeasurementCopy& pair : measurementPairs(readNames, records)) {
            const MeasurementCopy copy{readFiles[std::size_t(pair.copy)], readFiles[std::size_t(pair.kept)]};
            reading.copies.push_back(copy);
            isCopy[std::size_t(copy.copy)] = true;
        }
    }
    // Taken files and copies never overlap: 12 files with 2 copies and 7 taken leave 3.
    reading.leftOut = total - int(reading.copies.size()) - int(reading.taken.size());
    return reading;
}

} // namespace history
