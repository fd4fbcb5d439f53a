/*
 * Finds files that hold the same measurement twice, as an interrupted rename can leave them, and
 * renames the extra ones. measurementPairs narrows the list with pairable, groups the remaining
 * files by contentKey, and pairs two of a group if one's record names the other file.
 * measurementCopies reduces the pairs to the indexes that setCopiesAside takes. Names and records
 * run in parallel, so an index must mean the same file throughout.
 */
#include "history/core/measurement_copies.h"

#include "instrument/core/meas_file_name.h"
#include "platform/files/folder_commit.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMultiHash>

namespace history {

namespace {

using instrument::MeasRecord;

// All but the fields the file name is made of.
QString contentKey(const MeasRecord& record)
{
    // The separators keep neighbouring texts apart: without them "1", "23" and "12", "3" would
    // give the same key. The row mark does the same for the end of the voltages and the start of
    // the currents.
    QString key;
    for (int f = 0; f < MeasRecord::FieldCount; ++f) {
        if (f == MeasRecord::Code || f == MeasRecord::Date || f == MeasRecord::Time)
            continue;
        key += record[f];
        key += u'\x1f';
    }
    for (int row : {MeasRecord::RowVoltage, MeasRecord::RowCurrent}) {
        key += u'\x1e';
        for (int k = 0; k < record.storedPoints(row); ++k) {
            key += record.point(row, k);
            key += u'\x1f';
        }
    }
    return key;
}

// Only files whose record names another listed file (and
// that file) can pair, and need a content key, about a
// parse's cost. A history no rename stopped in has none.
std::vector<bool> pairable(const QStringList& names, const std::vector<const MeasRecord*>& records,
                           const QStringList& recordNames)
{
    QMultiHash<QString, int> byName;
    for (int i = 0; i < names.size(); ++i)
        byName.insert(names[i], i);
    std::vector<bool> pairs(records.size(), false);
    for (int i = 0; i < int(records.size()); ++i) {
        if (records[std::size_t(i)]->isEmpty())
            continue;
        for (auto [named, end] = byName.equal_range(recordNames[i]); named != end; ++named) {
            // A record that names its own file says nothing about a second one, and an empty
            // record cannot be a copy.
            if (*named == i || records[std::size_t(*named)]->isEmpty())
                continue;
            pairs[std::size_t(i)] = pairs[std::size_t(*named)] = true;
        }
    }
    return pairs;
}

} // namespace

std::vector<MeasurementCopy> measurementPairs(const QStringList& names, const std::vector<const MeasRecord*>& records)
{
    QStringList recordNames;
    for (const MeasRecord* record : records)
        recordNames << (record->isEmpty() ? QString() : instrument::RowFileName(*record));
    const std::vector<bool> candidates = pairable(names, records, recordNames);

    QHash<QString, std::vector<int>> alike;
    for (int i = 0; i < int(records.size()); ++i)
        if (candidates[std::size_t(i)])
            alike[contentKey(*records[std::size_t(i)])].push_back(i);

    // -1 means the file is no copy; otherwise the entry is the index of the file kept in its
    // place.
    std::vector<int> keptFor(records.size(), -1);
    const auto namedByItself = [&](int i) { return recordNames[i] == names[i]; };
    for (const std::vector<int>& group : std::as_const(alike)) {
        for (std::size_t a = 0; a < group.size(); ++a) {
            for (std::size_t b = a + 1; b < group.size(); ++b) {
                const int first = group[a], second = group[b];
                // A file already marked as a copy pairs no further, while a kept one may still
                // gain another copy.
                if (keptFor[std::size_t(first)] >= 0 || keptFor[std::size_t(second)] >= 0)
                    continue;
                // Equal content is not enough: one record must also carry the other file's name.
                if (recordNames[first] != names[second] && recordNames[second] != names[first])
                    continue;
                // The file whose own record gives its name stays. If that holds for both or for
                // neither, as when two files name each other, the earlier in the list stays.
                const bool keepSecond = namedByItself(second) && !namedByItself(first);
                keptFor[std::size_t(keepSecond ? first : second)] = keepSecond ? second : first;
            }
        }
    }
    std::vector<MeasurementCopy> pairs;
    // Walking by index gives the copies in list order, whatever order the hash yielded its groups
    // in.
    for (int i = 0; i < int(keptFor.size()); ++i)
        if (keptFor[std::size_t(i)] >= 0)
            pairs.push_back({i, keptFor[std::size_t(i)]});
    return pairs;
}

std::vector<int> measurementCopies(const QStringList& names, const std::vector<const MeasRecord*>& records)
{
    std::vector<int> copies;
    for (const MeasurementCopy& pair : measurementPairs(names, records))
        copies.push_back(pair.copy);
    return copies;
}

QString setAsideName(const QString& folder, const QString& name)
{
    // Takes off a four-character ending such as ".csv", so the name must be at least that long;
    // "a.csv" leads to "a.set-aside" with ".csv" after it.
    return platform::files::freeName(folder, name.chopped(4) + QStringLiteral(".set-aside"), QStringLiteral(".csv"));
}

QStringList setCopiesAside(const QString& folder, const QStringList& names, const std::vector<int>& copies)
{
    const QDir dir(folder);
    QStringList aside;
    for (int copy : copies) {
        const QString name = setAsideName(folder, names[copy]);
        const bool renamed = platform::files::renameFolderNoReplace(dir.filePath(names[copy]), dir.filePath(name)) == 0;
        // The result runs parallel to copies. A failed rename leaves the old name in it, which is
        // how a caller can tell, and the remaining copies are still tried.
        aside << (renamed ? name : names[copy]);
    }
    return aside;
}

} // namespace history
