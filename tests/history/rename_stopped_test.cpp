// A measurement's file moved to a new name and stopped after each step, as a kill stops it; the
// history loaded again shows each measurement once, each with its own tick. The history holds
// four measurements 0001-01-0k (files 250630_100k00_0001-01-0k.csv) of Pmax 100, 101, 102 and
// 100; the first and second are ticked. The fourth has the first one's values and curve, but
// neither names the other: two measurements alike, no copy. The first one's date goes from
// 25/06/30 to 25/07/01, which moves its file from first to last in name order: a memory of the
// wrong order would tick the second and third, or the first and third.
#include "data_view_support.h"
#include "history/history_folder.h"
#include "history/history_load.h"
#include "history/meas_file_rewrite.h"
#include "support/meas_captions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using instrument::MeasRecord;

struct Shown {
    int count = 0;
    bool ticked = false;
    QString date;
};

// The measurements of the loaded set by measurement number.
std::map<QString, Shown> shownByNumber(const history::MeasSet& set)
{
    std::map<QString, Shown> shown;
    for (int k = 0; k < set.MeasCount; ++k) {
        const MeasRecord& record = set.measurements[std::size_t(k)].record;
        Shown& entry = shown[record[MeasRecord::Code]];
        ++entry.count;
        entry.ticked = set.MeasShow[std::size_t(k) + 1];
        entry.date = record[MeasRecord::Date];
    }
    return shown;
}

TEST(RenameStopped, EveryStepLeavesEachMeasurementOnceWithItsOwnTick)
{
    struct Case {
        int stepsRun;
        bool copySetAside;
        const char* firstDate; // the date the first measurement shows
    };
    const Case cases[] = {
        {0, false, "25/06/30"},
        {1, true, "25/06/30"},  // its old file's copy under the new name
        {2, true, "25/06/30"},  // the memory lists both names
        {3, true, "25/07/01"},  // the old file holds the new identity: each names the other
        {4, true, "25/07/01"},  // the new file holds it too
        {5, true, "25/07/01"},  // the memory lists the new name alone
        {6, false, "25/07/01"}, // the old file is gone
    };
    const text::TextTable texts = measCaptions();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stepsRun);
        QTemporaryDir dir;
        const QString folder = dir.path();
        for (const auto& [k, pmax] : {std::pair{1, "100"}, {2, "101"}, {3, "102"}, {4, "100"}}) {
            MeasRecord record = DataViewTest::measurement(k, 1, pmax);
            ASSERT_TRUE(instrument::HistoryFileWrite(folder + '/' + instrument::RowFileName(record), record,
                                                  {instrument::MeasVariant::History}, texts));
        }
        QFile memory(history::selectionFilePath(folder));
        ASSERT_TRUE(memory.open(QIODevice::WriteOnly));
        memory.write("False\r\nTrue\r\nTrue\r\nFalse\r\nFalse\r\n");
        memory.close();

        // The bytes the data-view editor writes: the file's own values, the new date.
        const QString oldPath = folder + "/250630_100100_0001-01-01.csv";
        MeasRecord edited =
            instrument::readMeasFile(oldPath, instrument::MeasVariant::History, instrument::HistoryReading::AsStored).record;
        edited[MeasRecord::Date] = "25/07/01";
        instrument::MeasWriteOptions options{instrument::MeasVariant::History};
        options.withCellTemp2 = true;
        history::RenameSteps steps(oldPath, folder + "/250701_100100_0001-01-01.csv",
                                   instrument::measFileBytes(edited, options, texts));
        ASSERT_EQ(steps.count(), 6);
        for (int k = 0; k < c.stepsRun; ++k)
            ASSERT_TRUE(steps.run(k));

        for (int load = 1; load <= 2; ++load) {
            SCOPED_TRACE(load);
            history::MeasSet set;
            const history::LoadProblems problems = history::loadHistory(set, folder, {});
            EXPECT_TRUE(problems.unreadable.isEmpty());
            const std::map<QString, Shown> shown = shownByNumber(set);
            ASSERT_EQ(shown.size(), 4u);
            for (const auto& [number, entry] : shown) {
                EXPECT_EQ(entry.count, 1) << number.toStdString();
                EXPECT_EQ(entry.ticked, number == "0001-01-01" || number == "0001-01-02") << number.toStdString();
            }
            EXPECT_EQ(shown.at("0001-01-01").date, c.firstDate);
            EXPECT_EQ(history::listMeasurementFiles(folder).paths.size(), 4);
            // The copy is kept, whole, under a name the list passes over; the next load finds none.
            const bool setAside = c.copySetAside && load == 1;
            ASSERT_EQ(problems.setAside.size(), setAside ? 1 : 0);
            if (setAside) {
                const auto copy = instrument::readMeasFile(folder + '/' + problems.setAside[0],
                                                           instrument::MeasVariant::History);
                EXPECT_EQ(copy.record[MeasRecord::Pmax], "100");
                EXPECT_EQ(copy.record.pointCount(), 120);
            }
        }
    }
}

} // namespace
