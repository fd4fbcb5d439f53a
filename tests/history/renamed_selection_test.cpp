// Counting names must place ticks as sorting all names does;
// steps given the loaded files must act as those that list.
#include "history/core/history_folder.h"
#include "history/core/meas_file_rewrite.h"
#include "history/core/selection_memory.h"
#include "platform/files/whole_read.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <random>

namespace {

// Ticks looked up by name in the sorted names: both names
// listed, then the new one alone.
history::RenamedSelection bySorting(const std::vector<bool>& stored, const QStringList& sortedNames,
                                    const QString& oldName, const QString& newName)
{
    QHash<QString, bool> ticks;
    // `stored` is one longer than the names, as its first entry is the totals row; the tick of
    // sortedNames[k] is therefore stored[k + 1].
    for (qsizetype k = 0; k < sortedNames.size(); ++k)
        ticks.insert(sortedNames[k], stored[std::size_t(k) + 1]);
    // The new name takes over the old one's tick, or false if the old name is not listed. A tick
    // the new name already had is replaced.
    ticks.insert(newName, ticks.value(oldName, false));
    const auto memoryOf = [&](QStringList names) {
        std::sort(names.begin(), names.end());
        std::vector<bool> show{stored[0]};
        for (const QString& name : names)
            show.push_back(ticks.value(name));
        return show;
    };
    QStringList names = sortedNames;
    // With names a, b, c and ticks {true, true, false, false}, renaming a to d gives {true, true,
    // false, false, true} for both names and {true, false, false, true} for the new one alone. A
    // new name that is already listed appears twice here and gets two entries.
    const std::vector<bool> forBoth = memoryOf(names + QStringList{newName});
    names.removeAll(oldName);
    return {forBoth, memoryOf(names + QStringList{newName})};
}

// Orders differ by case, accent and UTF-16 unit vs code point.
const QStringList Pool{QStringLiteral("a.csv"),   QStringLiteral("B.csv"),        QStringLiteral("b.csv"),
                       QStringLiteral("c.csv"),   QString::fromUtf8("\xc3\xa9.csv"), QString::fromUtf8("\xef\xbc\xa1.csv"),
                       QString::fromUtf8("\xf0\x9f\x98\x80.csv"), QStringLiteral("z.csv"), QStringLiteral("zz.csv")};

TEST(RenamedSelection, CountingPlacesEveryTickAsSortingEveryName)
{
    // A fixed seed, so a failing round comes up again in the next run.
    std::mt19937 random(2700);
    for (int round = 0; round < 4000; ++round) {
        QStringList names;
        for (const QString& name : Pool)
            if (random() % 2)
                names << name;
        std::sort(names.begin(), names.end());
        std::vector<bool> stored;
        // Runs to names.size() inclusive: one tick for the totals row and one for each name.
        for (qsizetype k = 0; k <= names.size(); ++k)
            stored.push_back(random() % 2);
        // Either name listed or not, the same name too.
        const QString oldName = Pool[qsizetype(random() % Pool.size())];
        const QString newName = Pool[qsizetype(random() % Pool.size())];
        QStringList loaded;
        for (const QString& name : names)
            loaded << QStringLiteral("/history/") + name;
        // `stored` follows the name order while the paths now come in any order, so the position
        // of a path in the list says nothing about its tick.
        std::shuffle(loaded.begin(), loaded.end(), random);

        const history::RenamedSelection counted = history::selectionAfterRename(stored, loaded, oldName, newName);
        const history::RenamedSelection sorted = bySorting(stored, names, oldName, newName);
        SCOPED_TRACE((loaded.join(u' ') + u' ' + oldName + u'>' + newName).toStdString());
        EXPECT_EQ(counted.forBoth, sorted.forBoth);
        EXPECT_EQ(counted.forNew, sorted.forNew);
    }
}

// Hidden entries too, with their bytes.
std::map<QString, QByteArray> entriesOf(const QTemporaryDir& dir)
{
    std::map<QString, QByteArray> entries;
    // An entry that cannot be read still appears, as "unreadable", so it counts in a comparison of
    // two folders.
    for (const QString& name : QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        entries[name] = platform::files::readWhole(dir.filePath(name)).value_or("unreadable");
    return entries;
}

// Minute 5 gives 250630_100500_0001-01-01.csv. The padding to two digits makes name order the same
// as minute order.
QString measName(int minute)
{
    return QStringLiteral("250630_10%1").arg(minute, 2, 10, QChar(u'0')) + QStringLiteral("00_0001-01-01.csv");
}

// Six measurements, random ticks; one moves to a free minute
// among them. Files come in the order of the list as loaded.
TEST(RenamedSelection, StepsGivenTheLoadedFilesLeaveTheFolderAsThoseThatListIt)
{
    const int minutes[] = {10, 20, 30, 40, 50, 56};
    std::mt19937 random(81);
    int ticksMoved = 0;
    for (int from : minutes) {
        // The targets 5, 15 to 55 are never among `minutes`. Some moves pass other files, as 10 to
        // 55 does, and some keep the file's place, as 10 to 15 or 56 to 55.
        for (int to = 5; to <= 59; to += 10) {
            SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
            // The first line is the totals row, followed by one line for each of the six files.
            QByteArray memory = "True\r\n";
            for (std::size_t k = 0; k < std::size(minutes); ++k)
                memory += random() % 2 ? "True\r\n" : "False\r\n";
            // Both folders get the same files and memory. In one the steps list the folder
            // themselves, in the other they are given its loaded paths.
            QTemporaryDir listing, loading;
            QStringList loaded;
            for (const QTemporaryDir* dir : {&listing, &loading}) {
                for (int minute : minutes) {
                    QFile file(dir->filePath(measName(minute)));
                    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                    file.write(QByteArray::number(minute));
                    if (dir == &loading)
                        loaded << file.fileName();
                }
                QFile file(history::selectionFilePath(dir->path()));
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(memory);
            }
            // The list now runs 30, 40, 50, 56, 10, 20. Steps that took this for name order would
            // give ticks to the wrong files.
            std::rotate(loaded.begin(), loaded.begin() + 2, loaded.end());
            const auto stepsIn = [&](const QTemporaryDir& dir, const QStringList* files) {
                // The last bytes are the content the old file was given above.
                return history::RenameSteps(dir.filePath(measName(from)), dir.filePath(measName(to)), "moved",
                                            QByteArray::number(from), files);
            };
            history::RenameSteps listed = stepsIn(listing, nullptr);
            history::RenameSteps given = stepsIn(loading, &loaded);
            ASSERT_EQ(given.count(), listed.count());
            // Six steps include those that rewrite the memory; a rename that needs no memory step
            // has three.
            ticksMoved += listed.count() == 6;
            // The folders are compared after each step, not only at the end, because a rename may
            // stop at any of them. A failed step ends the test, as later steps build on it.
            for (int k = 0; k < listed.count(); ++k) {
                ASSERT_TRUE(listed.run(k));
                ASSERT_TRUE(given.run(k));
                EXPECT_EQ(entriesOf(loading), entriesOf(listing)) << k;
            }
        }
    }
    // Without one such rename the loop would never have compared the memory steps.
    EXPECT_GT(ticksMoved, 0);
}

} // namespace
