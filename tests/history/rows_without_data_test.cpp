// Rows without a measurement or without a curve. Fixture
// tests/fixtures/history/totals, in load order:
//   1  250630_095500_0001-01-01.csv  empty: an unreadable file
//   2  250630_100000_0001-01-02.csv  version 8.6: Pm 1520.35, Voc 381.3, Isc 5.321, 815 W/m2,
//                                    cell 42.3, air 24.6; point 10: 32.0 V, 4.881 A
//   3  250630_100500_0001-02-01.csv  version 8.6: Pm 1498.70, Voc 377.9, Isc 5.288, 797 W/m2,
//                                    cell 40.1, air 25.2; point 10: 31.0 V, 4.848 A
//   4  250630_101000_0001-03-01.csv  version 99 with 0 points: Pm 760.10, Voc 379.1, Isc 2.650,
//                                    806 W/m2, cell 41.0, air 24.9
#include "data_view_support.h"
#include "history/core/combined_totals.h"
#include "history/core/history_load.h"
#include "text/core/text_numbers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using history::MeasSet;
using platform::dialogs::Answer;

void copyTotalsFixture(const QString& folder)
{
    const QDir fixture(QStringLiteral(KVT_FIXTURES_DIR "/history/totals"));
    for (const QString& name : fixture.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(fixture.filePath(name), folder + '/' + name)) << name.toStdString();
}

TEST(RowsWithoutData, TotalsAndCurveCombineOnlyWhatIsThere)
{
    struct Case {
        const char* what;
        std::vector<int> ticked;
        QString pm, voc, isc, irradiance, cellTemp, airTemp;
        int points;
        double volts10, amps10;
    };
    const Case cases[] = {
        // Means over 2: Voc 759.2 / 2, 1612 W/m2 / 2, cell 82.4 / 2, air 49.8 / 2. The first
        // record is empty: the second's version sets Voc's decimal.
        {"unreadable and two", {1, 2, 3}, "3019.05", "379.6", "10.609", "806", "41.2", "24.9", 120, 31.5, 9.729},
        // Means over 3: Voc 1138.3 / 3, 2418 W/m2 / 3, cell 123.4 / 3, air 74.7 / 3; the curve
        // of the two that have one.
        {"two and one without points", {2, 3, 4}, "3779.15", "379.4", "13.259", "806", "41.1", "24.9", 120, 31.5, 9.729},
        {"all four", {1, 2, 3, 4}, "3779.15", "379.4", "13.259", "806", "41.1", "24.9", 120, 31.5, 9.729},
        {"unreadable alone", {1}, "--", "--", "--", "--", "--", "--", 0, 0, 0},
        {"no points alone", {4}, "760.10", "379.1", "2.650", "806", "41.0", "24.9", 0, 0, 0},
    };
    QTemporaryDir dir;
    copyTotalsFixture(dir.path());
    MeasSet set;
    const history::LoadProblems problems = history::loadHistory(set, dir.path(), {});
    ASSERT_EQ(problems.unreadable, QStringList{"250630_095500_0001-01-01.csv"});
    ASSERT_EQ(set.MeasCount, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::fill(set.MeasSel.begin(), set.MeasSel.end(), 0);
        for (int element : c.ticked)
            set.MeasSel[std::size_t(element)] = 1;
        history::combineSelected(set);
        const history::CombinedRecord& combined = set.shownCombined;
        using R = instrument::MeasRecord;
        EXPECT_EQ((QStringList{combined.fields[R::Pmax], combined.fields[R::Voc], combined.fields[R::Isc],
                               combined.fields[R::Irradiance], combined.fields[R::CellTemp], combined.fields[R::AirTemp]}),
                  (QStringList{c.pm, c.voc, c.isc, c.irradiance, c.cellTemp, c.airTemp}));
        ASSERT_EQ(int(combined.voltage.size()), c.points);
        EXPECT_EQ(int(set.combined[history::Normalised].voltage.size()), c.points);
        if (c.points > 0) {
            EXPECT_DOUBLE_EQ(combined.voltage[10], c.volts10);
            EXPECT_DOUBLE_EQ(combined.current[10], c.amps10);
        }
    }
}

// The memory keeps its tick; the totals leave it out.
TEST_F(DataViewTest, AllTicksARowWithoutDataThatTheTotalsLeaveOut)
{
    storeCustomer("0001", "Alpha", {"roof"});
    const QString folder = historyFolder("0001", "Alpha", 1, "roof");
    copyTotalsFixture(folder);
    mainWindow().Show();
    dialogs().answer(Answer::Ok, text(texts::FilesUnreadable));
    openHistory(0, 0);
    asHandler([&] { page().CmdDspAll_Click(); });
    EXPECT_FALSE(dialogs().pending());

    EXPECT_EQ(set().MeasSel, (std::vector<std::uint8_t>{1, 1, 1, 1, 1}));
    EXPECT_EQ(backColour(2), history::SelectedRowBack);
    EXPECT_EQ(readFile(folder + "/CheckMemory.csv"), "True\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\n");
    EXPECT_EQ(QString::fromLatin1(readFile(folder + "/MeasData.csv")).split("\r\n").mid(2, 3),
              (QStringList{"SEL_OK,3779.15", "SEL_OK,379.4", "SEL_OK,13.259"}));
    // Fill factor 3779.15 / (379.4 x 13.259).
    EXPECT_EQ(row(1).mid(6, 7), (QStringList{"3779", "379.4", "13.259", "0.75", "41.1", "24.9", "806"}));
    EXPECT_EQ(history::RecordView(set(), -1, 0).pointCount(), 120);
}

} // namespace
