/*
 * Runs the loading of a whole history against files in the program's data root. A test writes
 * measurement files and, where needed, MeasData.csv and CheckMemory.csv into one folder;
 * LoadHistory reads them into program().history, and TotalCalc then adds up the selected
 * measurements and writes the two small files back. The results are checked in three places: the
 * set, the files and the dialogs. TotalCalc works on what LoadHistory left in the set, so it comes
 * second, and answers to expected dialogs must be queued before the load.
 */
#include "data_view_support.h"
#include "history/core/history_load.h"
#include "history/history_commands.h"
#include "instrument/core/measurement_file.h"
#include "platform/numbers/number_text.h"
#include "support/program_fixture.h"
#include "text/core/text_numbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using instrument::MeasRecord;
using platform::dialogs::Answer;

// Gives each test a customer layout with two filled blocks and an empty history folder; the tests
// put the files in themselves.
class HistoryLoadTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        loadEnglishWithDataRoot();
        QDir().mkpath(folder());
        auto& layout = program().customers.CurArray;
        for (int block : {0, 1}) {
            // A block starts every five rows, so blocks 0 and 1 begin at rows 0 and 5. Both get
            // the same values.
            layout.Row[std::size_t(block * 5)] = {"M1", "10", "1", {}, {}, {}};
            layout.StringTotalPm[std::size_t(block)] = "2500";
            layout.PmTempCoef[std::size_t(block)] = "-0.4";
            layout.Alpha[std::size_t(block)] = "0.004";
            layout.Beta[std::size_t(block)] = "-0.12";
            layout.Rs[std::size_t(block)] = "0.3";
            layout.K[std::size_t(block)] = "0.001";
        }
    }

    QString folder() const { return dataRoot() + "/USER_DATA/1_Tanaka/1_roof"; }
    history::MeasSet& set() { return program().history; }

    // 800 W/m2, 40 C, a straight 120-point curve.
    void writeMeasurement(const QString& name, const QString& code, const QString& pm, const QString& model = "0")
    {
        // Only the code, time, model and Pm differ between the files of a test. The rest comes
        // from the shared helper, so expected totals can be worked out by hand.
        MeasRecord record = DataViewTest::measurement(
            1, 1, pm, {{MeasRecord::Code, code}, {MeasRecord::Time, "10:00:00"}, {MeasRecord::ModelCode, model}});
        // A failed ASSERT leaves only this helper, not the test that called it; the test is still
        // marked as failed.
        ASSERT_TRUE(instrument::HistoryFileWrite(folder() + '/' + name, record, {instrument::MeasVariant::History},
                                              program().lang.LangText));
    }
    void writeStandardThree()
    {
        // The file with the latest name is written first, so a load that kept the order of
        // creation would fail the order check.
        writeMeasurement("250630_100003_0001-02-01.csv", "0001-02-01", "1800.5");
        writeMeasurement("250630_100001_0001-01-01.csv", "0001-01-01", "1700.25");
        writeMeasurement("250630_100002_0001-01-02.csv", "0001-01-02", "1650.125");
    }
    QByteArray file(const QString& name) { return readFile(folder() + '/' + name); }
};

TEST_F(HistoryLoadTest, LoadsInNameOrderRestoresTheSelectionAndWritesTheTotals)
{
    writeStandardThree();
    // TotalCalc keeps the first two lines and replaces what follows, so "old" must be gone
    // afterwards.
    writeFile(folder() + "/MeasData.csv", "roof\r\n25/06/30\r\nold\r\n");
    // One line for each element of MeasSel. The first belongs to element 0, which stands apart;
    // the lines after it select measurements 1 and 3.
    writeFile(folder() + "/CheckMemory.csv", "False\r\nTrue\r\nFalse\r\nTrue\r\n");
    history::LoadHistory(program(), set(), program().customers.CurArray, folder());
    // With the first and third selected, Pm is 1700.25 + 1800.5 = 3500.75 and Isc is 7.200 + 7.200
    // = 14.400.
    history::TotalCalc(program(), set());

    EXPECT_EQ(set().MeasCount, 3);
    QStringList names;
    for (const QString& path : set().HistoryFileList)
        names << QFileInfo(path).fileName();
    EXPECT_EQ(names, (QStringList{"250630_100001_0001-01-01.csv", "250630_100002_0001-01-02.csv",
                                  "250630_100003_0001-02-01.csv"}));
    // measurements counts from 0 while MeasSel counts from 1: measurements[0] goes with
    // MeasSel[1].
    EXPECT_EQ(set().measurements[0].record[MeasRecord::Pmax], "1700.25");
    EXPECT_EQ(set().MeasSel, (std::vector<std::uint8_t>{0, 1, 0, 1}));
    EXPECT_TRUE(set().MeasLayoutA);
    EXPECT_EQ(set().measurements[2].standard.voltage.size(), 120u);
    // First and third: Pm and Isc added, Voc averaged.
    EXPECT_EQ(file("MeasData.csv"),
              "roof\r\n25/06/30\r\nSEL_OK,3500.75\r\nSEL_OK,380.0\r\nSEL_OK,14.400\r\n\r\n\r\n\r\n\r\n");
    // The selection comes back byte for byte, line ends included, so loading and saving without a
    // change leaves the file as it was.
    EXPECT_EQ(file("CheckMemory.csv"), "False\r\nTrue\r\nFalse\r\nTrue\r\n");
    EXPECT_TRUE(dialogs().texts().isEmpty());
}

TEST_F(HistoryLoadTest, AModelNeedingTheSecondColumnSetClearsLayoutA)
{
    // The last argument is the model code. The default "0" keeps layout A, as the test above
    // shows.
    writeMeasurement("250630_100001_0001-01-01.csv", "0001-01-01", "1700", "I");
    writeFile(folder() + "/MeasData.csv", "roof\r\n");
    history::LoadHistory(program(), set(), program().customers.CurArray, folder());
    EXPECT_FALSE(set().MeasLayoutA);
}

// Empty, over 4 MiB, too many points, cut short: one message
// names them all.
TEST_F(HistoryLoadTest, FilesThatCannotBeReadBecomeEmptyRecordsAndTheLoadGoesOn)
{
    writeStandardThree();
    writeFile(folder() + "/MeasData.csv", "roof\r\n");
    // The four bad files are named 0900xx and sort before the 1000xx ones, so they become
    // measurements[0] to [3] and the first good one is measurements[4].
    writeFile(folder() + "/250630_090000_0001-01-01.csv", "");
    // 268 * 1024 * 16 is 4390912 bytes, just over the 4194304 of 4 MiB.
    writeFile(folder() + "/250630_090001_0001-01-01.csv", QByteArray(268 * 1024 * 16, 'x'));
    QByteArray tooManyPoints = "VER,8.6\r\n";
    for (int k = 0; k < 2100; ++k)
        tooManyPoints += QByteArray::number(k) + ",1.0,1.0\r\n";
    writeFile(folder() + "/250630_090002_0001-01-01.csv", tooManyPoints);
    // A key/value file cut after 100 lines, mid-curve.
    writeMeasurement("250630_090003_0001-01-01.csv", "0001-01-01", "1500");
    writeFile(folder() + "/250630_090003_0001-01-01.csv", file("250630_090003_0001-01-01.csv").split('\n').mid(0, 100).join('\n'));
    // Exactly one answer is queued for four bad files, so the load has to gather the names and ask
    // once.
    dialogs().answer(Answer::Ok, program().langText(texts::FilesUnreadable));
    history::LoadHistory(program(), set(), program().customers.CurArray, folder());

    // A file that cannot be read still takes its place: 4 + 3 = 7. Skipping it would shift the
    // later measurements against their lines in CheckMemory.csv.
    EXPECT_EQ(set().MeasCount, 7);
    for (int k : {0, 1, 2, 3})
        EXPECT_TRUE(set().measurements[std::size_t(k)].record[MeasRecord::Code].isEmpty()) << k;
    EXPECT_EQ(set().measurements[4].record[MeasRecord::Pmax], "1700.25");
    // Empty records leave the others' corrected views alone.
    EXPECT_FALSE(set().IrrTempMissing || set().StcCoefMissing || set().PmTempMissing || set().ArrayMissing[0] ||
                 set().ArrayMissing[1]);
    // value(0) gives an empty text if no message was shown, so the checks below fail without
    // reading past the end.
    const QString message = dialogs().texts().value(0);
    for (const char* name : {"250630_090000_0001-01-01.csv", "250630_090001_0001-01-01.csv",
                             "250630_090002_0001-01-01.csv", "250630_090003_0001-01-01.csv"})
        EXPECT_TRUE(message.contains(name)) << name;
    EXPECT_FALSE(dialogs().pending());
}

TEST_F(HistoryLoadTest, MoreThan800FilesLoadTheFirst800ByNameWithOneWarning)
{
    writeFile(folder() + "/MeasData.csv", "roof\r\n");
    // A whole record of no points names no file.
    MeasRecord none;
    // The record states that it has no points, so a file without a curve is complete here and must
    // not be reported as cut short.
    none[MeasRecord::Version] = "99";
    none[MeasRecord::PointTotal] = "0";
    const QByteArray small = instrument::measFileBytes(none, {instrument::MeasVariant::History}, program().lang.LangText);
    // n runs from 0 to 800, which makes 801 files. Padding to five digits keeps name order equal
    // to n, so the one left out is n = 800.
    for (int n = 0; n <= 800; ++n)
        writeFile(folder() + QString("/250630_1%1_0001-01-01.csv").arg(n, 5, 10, QChar('0')), small);
    dialogs().answer(Answer::Ok, program().langText(texts::FilesLeftOut));
    history::LoadHistory(program(), set(), program().customers.CurArray, folder());
    EXPECT_EQ(set().MeasCount, 800);
    // The last file taken is n = 799, "1" followed by "00799".
    EXPECT_TRUE(set().HistoryFileList.last().endsWith("250630_100799_0001-01-01.csv"));
    EXPECT_FALSE(dialogs().pending());
}

TEST_F(HistoryLoadTest, AHistoryNotFoundEmptiesTheSet)
{
    writeStandardThree();
    writeFile(folder() + "/MeasData.csv", "roof\r\n");
    history::LoadHistory(program(), set(), program().customers.CurArray, folder());
    // The set must be full first, or the checks after the second load would prove nothing.
    ASSERT_EQ(set().MeasCount, 3);
    // An empty folder path stands for a history that was not found.
    history::LoadHistory(program(), set(), program().customers.CurArray, {});
    EXPECT_EQ(set().MeasCount, 0);
    EXPECT_TRUE(set().measurements.empty());
    EXPECT_TRUE(set().HistoryFileList.isEmpty());
    // Element 0 stays even with no measurements, so MeasSel is always one longer than the list.
    EXPECT_EQ(set().MeasSel.size(), 1u);
    EXPECT_TRUE(set().historyFolder.isEmpty());
}

TEST_F(HistoryLoadTest, AMissingTotalsFileIsReportedAndTheSelectionStillWritten)
{
    writeStandardThree();
    dialogs().answer(Answer::Ok, "MeasData.csv");
    history::LoadHistory(program(), set(), program().customers.CurArray, folder());
    history::TotalCalc(program(), set());
    // The totals are written only into a file that is already there; TotalCalc does not create
    // one.
    EXPECT_FALSE(QFile::exists(folder() + "/MeasData.csv"));
    // Without a selection file nothing is selected: one line for element 0 and three for the
    // measurements.
    EXPECT_EQ(file("CheckMemory.csv"), "False\r\nFalse\r\nFalse\r\nFalse\r\n");
    EXPECT_FALSE(dialogs().pending());
}

TEST_F(HistoryLoadTest, ValuesOutOfRangeAreNamedAndShownAsMeasured)
{
    writeStandardThree();
    writeFile(folder() + "/MeasData.csv", "roof\r\n");
    QByteArray bytes = file("250630_100002_0001-01-02.csv");
    // Replaces the text wherever it occurs, the Isc field included. 1E308 is still a valid double,
    // but close to the largest one, about 1.8E308, so the file can be read and only the
    // corrections fail.
    bytes.replace("7.200", "1E308");
    writeFile(folder() + "/250630_100002_0001-01-02.csv", bytes);
    dialogs().answer(Answer::Ok, "250630_100002_0001-01-02.csv");
    history::LoadHistory(program(), set(), program().customers.CurArray, folder());
    // The changed file is second in name order.
    const auto& outOfRange = set().measurements[1];
    EXPECT_EQ(outOfRange.normalised.fields[MeasRecord::Isc], "1E308");
    EXPECT_EQ(outOfRange.standard.fields[MeasRecord::Pmax], outOfRange.record[MeasRecord::Pmax]);
    // The neighbour is still corrected: one measurement out of range does not turn the corrections
    // off for the others.
    EXPECT_NE(set().measurements[0].normalised.fields[MeasRecord::Isc], set().measurements[0].record[MeasRecord::Isc]);
    EXPECT_FALSE(dialogs().pending());
}

} // namespace

namespace {

// As the list, charts and reports read them; element 0 apart.
TEST_F(HistoryLoadTest, RecordViewsReadEachVariant)
{
    writeStandardThree();
    writeFile(folder() + "/MeasData.csv", "roof\r\n");
    // Only measurement 1 is selected, so the total in element 0 has the same Pmax as that
    // measurement.
    writeFile(folder() + "/CheckMemory.csv", "False\r\nTrue\r\nFalse\r\nFalse\r\n");
    history::LoadHistory(program(), set(), program().customers.CurArray, folder());
    history::TotalCalc(program(), set());
    const auto& m = set().measurements[0];
    using history::RecordView;
    const RecordView measured(set(), history::Measured, 1), normalised(set(), history::Normalised, 1),
        standard(set(), history::Standard, 1), shown(set(), -1, 1);
    // The measured view hands back the text as stored in the file, not a number formatted again.
    EXPECT_EQ(measured.pointText(MeasRecord::RowVoltage, 60), m.record.point(MeasRecord::RowVoltage, 60));
    EXPECT_EQ(shown.field(MeasRecord::Pmax), "1700.25");
    EXPECT_EQ(normalised.field(MeasRecord::Pmax), m.normalised.fields[MeasRecord::Pmax]);
    EXPECT_EQ(standard.voltage(60), m.standard.voltage[60]);
    // Corrected curves are kept as numbers, so their text is made on request.
    EXPECT_EQ(standard.pointText(MeasRecord::RowCurrent, 60), platform::numbers::general(m.standard.current[60]));
    EXPECT_EQ(measured.power(60), platform::numbers::round15(measured.voltage(60) * measured.current(60)));
    // Normalised power is taken before voltages go to 25 C.
    EXPECT_EQ(normalised.power(60), platform::numbers::round15(measured.voltage(60) * normalised.current(60)));
    // Makes sure the check above means something: if both voltages were equal, it could not tell
    // which one the power was taken from.
    EXPECT_NE(normalised.voltage(60), measured.voltage(60));
    EXPECT_EQ(measured.pointCount(), 120);
    // Three measurements are loaded, so index 4 is past the end and reads as a curve without
    // points.
    EXPECT_EQ(RecordView(set(), history::Measured, 4).pointCount(), 0);

    EXPECT_EQ(RecordView(set(), -1, 0).field(MeasRecord::Pmax), "1700.25");
    // The total has no variants: element 0 has values under -1 but shows "--" when one variant is
    // asked for.
    EXPECT_EQ(RecordView(set(), history::Measured, 0).field(MeasRecord::Pmax), "--");
    EXPECT_EQ(RecordView(set(), -1, 0).voltage(5), measured.voltage(5));
}

} // namespace
