/*
 * Reads and writes the file of list ticks: one line for the totals row, then one for each listed
 * file in list order, with no names in it. Since only position ties a line to its file, ticks are
 * restored only from as many lines as there are names plus one, and NamedSelection carries them by
 * name while the listing changes. scanLines feeds chunks to SelectionScan, scanMemory checks the
 * count and byNames pairs lines with names; writeNamedSelection looks each name up in the present
 * listing.
 */
#include "history/core/selection_memory.h"

#include "history/core/history_folder.h"
#include "platform/files/replacing_write.h"
#include "platform/files/text_file.h"
#include "platform/files/whole_read.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <numeric>
#include <unistd.h>

namespace history {

namespace {

QString fileNameOf(const QString& path) { return QFileInfo(path).fileName(); }

constexpr qint64 ChunkBytes = 16 * 1024;

// Keeps of each line only whether it is ticked.
class SelectionScan {
public:
    explicit SelectionScan(qint64 lineLimit) : lineLimit_(lineLimit) {}

    // False on too many lines or a too-long one.
    bool feed(const char* bytes, qint64 size)
    {
        // All state is in members, so a chunk may end within a line or between CR and LF.
        for (qint64 i = 0; i < size; ++i) {
            const char c = bytes[i];
            if (c == '\n' && afterCr_) { // the LF of a CR LF
                afterCr_ = false;
                continue;
            }
            afterCr_ = c == '\r';
            if (c == '\r' || c == '\n') {
                if (!endLine())
                    return false;
                continue;
            }
            if (++lineBytes_ > MaxSelectionLineBytes)
                return false;
            // Only the text before the first comma decides, spaces included: "true,x" is ticked, "
            // true" is not.
            if (inFirstPiece_) {
                if (c == ',')
                    inFirstPiece_ = false;
                else if (firstPieceSize_ < qsizetype(sizeof firstPiece_))
                    firstPiece_[firstPieceSize_++] = c;
            }
        }
        return true;
    }

    // The last line when it has no line end.
    bool finish() { return lineBytes_ == 0 || endLine(); }

    std::vector<bool>& ticks() { return ticks_; }

private:
    bool endLine()
    {
        // Code page 932: nothing else upper-cases to "TRUE", and
        // trail bytes are never ",", CR or LF: bytes suffice.
        ticks_.push_back(QByteArrayView(firstPiece_, firstPieceSize_).compare("TRUE", Qt::CaseInsensitive) == 0);
        firstPieceSize_ = 0;
        inFirstPiece_ = true;
        lineBytes_ = 0;
        // The line is stored before the check, so with a limit of 4 the fifth line is the one that
        // fails.
        return qint64(ticks_.size()) <= lineLimit_;
    }

    qint64 lineLimit_;
    std::vector<bool> ticks_;
    // Up to 5 bytes: tells "TRUE" from longer; on the stack.
    char firstPiece_[5];
    qsizetype firstPieceSize_ = 0;
    bool inFirstPiece_ = true;
    bool afterCr_ = false;
    // Also tells finish() whether a line is open; a file ending in a line end adds no extra line.
    qint64 lineBytes_ = 0;
};

using platform::files::FileResult;

// Every line, but empty past `lineLimit` lines or for a too
// long one. Fails when missing, for a folder, pipe or device
// (or a link to one) and a refused read.
platform::files::Fallible<std::optional<std::vector<bool>>> scanLines(const QString& path, qint64 lineLimit)
{
    const platform::files::Fallible<int> descriptor = platform::files::openRegularFile(path);
    if (!descriptor)
        return descriptor.result();
    QFile file;
    // Once opened, the QFile closes the descriptor; after a failed open it is still ours to close.
    if (!file.open(*descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(*descriptor);
        return FileResult::failure(EIO);
    }

    SelectionScan scan(lineLimit); // stops at line lineLimit + 1
    char chunk[ChunkBytes];
    for (;;) {
        const qint64 got = file.read(chunk, ChunkBytes);
        if (got < 0)
            return FileResult::failure(EIO);
        if (got == 0)
            break;
        // Unfit content is a successful read with no value, kept apart from a read that failed.
        if (!scan.feed(chunk, got))
            return std::optional<std::vector<bool>>();
    }
    if (!scan.finish())
        return std::optional<std::vector<bool>>();
    return std::optional(std::move(scan.ticks()));
}

// Read, but empty when it restores nothing.
platform::files::Fallible<std::optional<std::vector<bool>>> scanMemory(const QString& path, int measCount)
{
    const qint64 wanted = qint64(measCount) + 1;
    auto scanned = scanLines(path, wanted);
    // A missing file or a wrong count becomes an empty result; other failures pass through. For 3
    // files 4 lines are wanted: with 3 the count differs here, with 5 the scan has already
    // stopped.
    if (scanned ? *scanned && qint64((*scanned)->size()) != wanted : scanned.result().missing())
        return std::optional<std::vector<bool>>();
    return scanned;
}

// `lines` (totals row first) for `names` in listing order.
NamedSelection byNames(const std::vector<bool>& lines, const QStringList& names)
{
    NamedSelection selection;
    selection.totalsRow = lines[0];
    for (qsizetype k = 0; k < names.size(); ++k)
        selection.byName.insert(names[k], lines[std::size_t(k) + 1]);
    return selection;
}

} // namespace

std::optional<std::vector<bool>> readSelectionMemory(const QString& historyFolder, int measCount)
{
    // At -1 an empty file would fit with no lines at all, not even the totals row.
    if (measCount < 0)
        return std::nullopt;
    auto scanned = scanMemory(selectionFilePath(historyFolder), measCount);
    return scanned ? std::move(*scanned) : std::nullopt;
}

platform::files::FileResult writeSelectionMemory(const QString& historyFolder, const std::vector<bool>& show)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(show.size()) * 7);
    for (const bool ticked : show)
        bytes += ticked ? QByteArrayView("True\r\n") : QByteArrayView("False\r\n");
    return platform::files::writeBytesAtomically(selectionFilePath(historyFolder), bytes);
}

// Works out the lines for two states of a rename: forBoth while both names are listed, forNew once
// the old one is gone. `stored` must have files.size() + 1 values in name order; `files` may be in
// any order. With a, c, e ticked T, F, T and a renamed to d, forBoth gets T, F, T, T for a, c, d,
// e and forNew F, T, T for c, d, e, each after the totals row.
RenamedSelection selectionAfterRename(const std::vector<bool>& stored, const QStringList& files, QStringView oldName,
                                      QStringView newName)
{
    // Places by counting smaller names: no sort, no copies.
    qsizetype oldPlace = 0, newPlace = 0;
    bool oldListed = false, newListed = false;
    for (const QString& path : files) {
        const QStringView name = QStringView(path).sliced(path.lastIndexOf(u'/') + 1);
        oldPlace += name < oldName;
        newPlace += name < newName;
        oldListed = oldListed || name == oldName;
        newListed = newListed || name == newName;
    }
    const bool moving = oldListed && stored[std::size_t(oldPlace) + 1];
    RenamedSelection renamed;
    for (std::vector<bool>* memory : {&renamed.forBoth, &renamed.forNew}) {
        memory->reserve(stored.size() + 1);
        memory->push_back(stored[0]);
    }
    // Goes one past the last file, for a new name that sorts after them all.
    for (qsizetype place = 0; place <= files.size(); ++place) {
        if (place == newPlace) { // the new name, before any file of the same name
            renamed.forBoth.push_back(moving);
            renamed.forNew.push_back(moving);
        }
        if (place == files.size())
            break;
        // A listed file that already has the new name takes the moved tick, so its line and the
        // inserted one agree.
        const bool tick = newListed && place == newPlace ? moving : stored[std::size_t(place) + 1];
        renamed.forBoth.push_back(tick);
        if (!(oldListed && place == oldPlace))
            renamed.forNew.push_back(tick);
    }
    return renamed;
}

namespace {

// The set's file names (element k + 1 at k), and their places
// in name order.
struct NamesInOrder {
    std::vector<QString> names;
    std::vector<std::size_t> order;
};
NamesInOrder namesInOrderOf(const MeasSet& set)
{
    // MeasShow[0] is the totals row, so file k has its tick at k + 1.
    const std::size_t count = set.MeasShow.empty() ? 0 : set.MeasShow.size() - 1;
    NamesInOrder sorted{std::vector<QString>(count), std::vector<std::size_t>(count)};
    for (std::size_t k = 0; k < count; ++k)
        sorted.names[k] = fileNameOf(set.HistoryFileList.value(qsizetype(k)));
    std::iota(sorted.order.begin(), sorted.order.end(), std::size_t(0));
    std::stable_sort(sorted.order.begin(), sorted.order.end(),
                     [&](std::size_t a, std::size_t b) { return sorted.names[a] < sorted.names[b]; });
    return sorted;
}

} // namespace

// `lines` follow name order but the set may not, so each line goes through the sorted places: for
// files b, a and lines T, T, F the selection gets a ticked and b not. Files past the last line get
// no entry.
NamedSelection namedSelection(const MeasSet& set, const std::vector<bool>& lines)
{
    NamedSelection selection;
    if (lines.empty())
        return selection;
    selection.totalsRow = lines[0];
    const NamesInOrder sorted = namesInOrderOf(set);
    for (std::size_t place = 0; place < sorted.order.size() && place + 1 < lines.size(); ++place)
        selection.byName.insert(sorted.names[sorted.order[place]], lines[place + 1]);
    return selection;
}

std::vector<bool> selectionLines(const NamedSelection& selection)
{
    QStringList names = selection.byName.keys();
    // Name order, as in the file; the order of keys() is not relied on. With b ticked, a not, and
    // the totals row ticked, the lines are T, F, T.
    std::sort(names.begin(), names.end());
    std::vector<bool> lines{selection.totalsRow};
    lines.reserve(std::size_t(names.size()) + 1);
    for (const QString& name : std::as_const(names))
        lines.push_back(selection.byName.value(name));
    return lines;
}

QStringList listedFileNames(const QString& historyFolder)
{
    QStringList names;
    for (const QString& path : listMeasurementFiles(historyFolder).paths)
        names << fileNameOf(path);
    return names;
}

StoredTicks readTicksOf(const QString& historyFolder, const QStringList& names)
{
    const QString path = selectionFilePath(historyFolder);
    const auto scanned = scanMemory(path, int(names.size()));
    if (!scanned || !*scanned) {
        // A regular file of other lines gives none later either;
        // a link holding none may once it is put right.
        return {std::nullopt, scanned || scanned.result().missing() ? platform::files::mayReplace(path)
                                                                    : scanned.result()};
    }
    return {byNames(**scanned, names), {}};
}

TicksOnDisk readTicksFor(const QString& historyFolder, const QStringList& names, const NamedSelection& last)
{
    const std::vector<bool> lastLines = selectionLines(last);
    // Enough for any list, to tell whether ticks are lost.
    const qint64 limit = std::max({qint64(names.size()) + 1, qint64(lastLines.size()), qint64(MaxHistoryFiles) + 1});
    const auto scanned = scanLines(selectionFilePath(historyFolder), limit);
    if (!scanned)
        return {};
    if (!*scanned)
        return {TicksOnDisk::Unfit, {}, true};
    const std::vector<bool>& lines = **scanned;
    // Compared before the count, so lines equal to the last ones are reported as such even when
    // the listing has changed.
    if (lines == lastLines)
        return {TicksOnDisk::AsLast, {}};
    if (qint64(lines.size()) != qint64(names.size()) + 1) {
        // The totals row doesn't count as a tick here; the size test keeps begin() + 1 from
        // passing the end of an empty vector.
        const bool ticked = lines.size() > 1 && std::find(lines.begin() + 1, lines.end(), true) != lines.end();
        return {TicksOnDisk::Unfit, {}, ticked};
    }
    return {TicksOnDisk::ForNames, byNames(lines, names)};
}

std::optional<NamedSelection> readNamedSelection(const QString& historyFolder)
{
    return readTicksOf(historyFolder, listedFileNames(historyFolder)).ticks;
}

NamedSelection namedSelection(const MeasSet& set)
{
    NamedSelection selection;
    if (set.MeasShow.empty())
        return selection;
    selection.totalsRow = set.MeasShow[0];
    for (std::size_t k = 1; k < set.MeasShow.size() && qsizetype(k) <= set.HistoryFileList.size(); ++k)
        selection.byName.insert(fileNameOf(set.HistoryFileList[qsizetype(k) - 1]), set.MeasShow[k]);
    return selection;
}

platform::files::FileResult writeNamedSelection(const QString& historyFolder, const NamedSelection& selection)
{
    const QStringList paths = listMeasurementFiles(historyFolder).paths;
    std::vector<bool> show{selection.totalsRow};
    show.reserve(std::size_t(paths.size()) + 1);
    // A listed file absent from the selection is written unticked, which is how moved files
    // arrive; selected names no longer listed drop out. The listing must already hold the moved
    // files, or the line count would not fit the next read.
    for (const QString& path : paths)
        show.push_back(selection.byName.value(fileNameOf(path), false));
    return writeSelectionMemory(historyFolder, show);
}

} // namespace history
