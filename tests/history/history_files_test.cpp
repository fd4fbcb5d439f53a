/*
 * Checks the two small files kept in a history folder: MeasData.csv, with title, date, totals and
 * memo, and CheckMemory.csv, with one tick a line. Each test puts exact bytes into a temporary
 * folder of its own, calls one of the read or write functions and compares result code and bytes.
 * Both writers must replace a file whole or leave the old one untouched, which is why the folder
 * is listed after many writes. The totals file is rewritten line by line around bytes that must
 * not change; the selection is restored only if its line count fits the number of measurements.
 */
#include "history/core/history_folder.h"
#include "history/core/history_totals_file.h"
#include "history/core/selection_memory.h"
#include "support/file_size_limit.h"
#include "support/program_fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>


namespace {

using history::readSelectionMemory;
using history::StoredTotals;
using history::TotalsWrite;
using history::writeSelectionMemory;
using history::writeStoredTotals;

// Hidden files are listed too, so a temporary file left behind by a write shows up beside the
// expected name.
QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

class HistoryFiles : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running without a folder.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString folder() const { return dir_.path(); }
    QString totals() const { return folder() + "/MeasData.csv"; }
    QString memory() const { return folder() + "/CheckMemory.csv"; }

private:
    QTemporaryDir dir_;
};

const StoredTotals SomeTotals{"95.12", "45.7", "2.500"};

// The head is nine lines: title, date, three totals and four more. Three lines come in here, so
// the third is replaced and six are added. The other two inputs show that an empty file gets blank
// title and date lines, and that a last line without an end is kept and given one.
TEST_F(HistoryFiles, AShortTotalsFileBecomesNineLines)
{
    writeFile(totals(), "roof\r\n2024/05/17\r\nSEL_OK,1\r\n");
    EXPECT_EQ(writeStoredTotals(folder(), SomeTotals), TotalsWrite::Written);
    EXPECT_EQ(readFile(totals()),
              "roof\r\n2024/05/17\r\nSEL_OK,95.12\r\nSEL_OK,45.7\r\nSEL_OK,2.500\r\n\r\n\r\n\r\n\r\n");
    EXPECT_EQ(filesIn(folder()), QStringList{"MeasData.csv"});

    // Empty, and a last line without its line end.
    writeFile(totals(), "");
    EXPECT_EQ(writeStoredTotals(folder(), SomeTotals), TotalsWrite::Written);
    EXPECT_EQ(readFile(totals()), "\r\n\r\nSEL_OK,95.12\r\nSEL_OK,45.7\r\nSEL_OK,2.500\r\n\r\n\r\n\r\n\r\n");
    writeFile(totals(), "roof\r\n24/05/17");
    EXPECT_EQ(writeStoredTotals(folder(), SomeTotals), TotalsWrite::Written);
    EXPECT_EQ(readFile(totals()),
              "roof\r\n24/05/17\r\nSEL_OK,95.12\r\nSEL_OK,45.7\r\nSEL_OK,2.500\r\n\r\n\r\n\r\n\r\n");
}

TEST_F(HistoryFiles, NoTotalGivesAnEmptyLine)
{
    writeFile(totals(), "roof\r\n2024/05/17\r\nSEL_OK,1\r\nSEL_OK,2\r\nSEL_OK,3\r\n\r\n\r\n\r\n\r\nmemo\r\n");
    EXPECT_EQ(writeStoredTotals(folder(), {"--", "45.7", "--"}), TotalsWrite::Written);
    EXPECT_EQ(readFile(totals()), "roof\r\n2024/05/17\r\n\r\nSEL_OK,45.7\r\n\r\n\r\n\r\n\r\n\r\nmemo\r\n");
    EXPECT_EQ(writeStoredTotals(folder(), {"--", "--", "--"}), TotalsWrite::Written);
    EXPECT_EQ(readFile(totals()), "roof\r\n2024/05/17\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nmemo\r\n");
}

TEST_F(HistoryFiles, EveryOtherLineGoesBackByteForByte)
{
    // A cp932 title (屋根), old picture lines, and a memo with
    // non-cp932 bytes (lone lead byte, 0xFF), a lone LF and CR.
    const QByteArray head = "\x89\xae\x8d\xaa\r\n2024/05/17\r\n";
    const QByteArray tail = "C:\\pic\\a.jpg\r\n\x81\r\n\r\n\xff\xfe\r\n"
                            "memo \x82\r\nline\nwith LF\r\nline\rwith CR\r\n\r\n\x81\x81\x81";
    // Only CR LF ends a line in this file, so "b", CR, "c" is one line and the three totals
    // replace exactly these three. If the lone CR counted, the old third line would be pushed down
    // into the tail. The last line has no end and gets one.
    writeFile(totals(), head + "a\r\nb\rc\r\n\xff\r\n" + tail);
    EXPECT_EQ(writeStoredTotals(folder(), SomeTotals), TotalsWrite::Written);
    EXPECT_EQ(readFile(totals()), head + "SEL_OK,95.12\r\nSEL_OK,45.7\r\nSEL_OK,2.500\r\n" + tail + "\r\n");
}

TEST_F(HistoryFiles, ALongMemoGoesBackWhole)
{
    QByteArray memo;
    // Every seventh line ends in a lone CR and so runs on into the next. The last one, 19999 = 7 x
    // 2857, is among them: a CR at the very end of the file is not a line end either, so a full CR
    // LF is added after it.
    for (int i = 0; i < 20000; ++i)
        memo += "memo line " + QByteArray::number(i) + (i % 7 ? "\r\n" : "\r");
    const QByteArray head = "roof\r\n2024/05/17\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    writeFile(totals(), head + memo);
    EXPECT_EQ(writeStoredTotals(folder(), SomeTotals), TotalsWrite::Written);
    EXPECT_EQ(readFile(totals()),
              "roof\r\n2024/05/17\r\nSEL_OK,95.12\r\nSEL_OK,45.7\r\nSEL_OK,2.500\r\n\r\n\r\n\r\n\r\n" + memo + "\r\n");

    // CR LF split across a 64 KiB block is one line end.
    QByteArray split = head;
    // Head and filler make 65,535 bytes, so the CR is the last byte of the first block and the LF
    // the first of the second. The total lines are empty already and "--" leaves them so, which
    // means the file must come back unchanged.
    split += QByteArray(64 * 1024 - split.size() - 1, 'x') + "\r\nnext\r\n";
    writeFile(totals(), split);
    EXPECT_EQ(writeStoredTotals(folder(), {"--", "--", "--"}), TotalsWrite::Written);
    EXPECT_EQ(readFile(totals()), split);
}

TEST_F(HistoryFiles, AFileOfMoreThan65536LinesIsLeftAsItIs)
{
    QByteArray lines;
    // With the unfinished "y" this makes 65,537 lines, one too many: a last line counts even
    // without its end.
    for (int i = 0; i < history::MaxTotalsFileLines; ++i)
        lines += "x\r\n";
    writeFile(totals(), lines + "y");
    EXPECT_EQ(writeStoredTotals(folder(), SomeTotals), TotalsWrite::TooLong);
    EXPECT_EQ(readFile(totals()), lines + "y");
    EXPECT_EQ(filesIn(folder()), QStringList{"MeasData.csv"});

    writeFile(totals(), lines); // exactly 65,536 lines
    EXPECT_EQ(writeStoredTotals(folder(), SomeTotals), TotalsWrite::Written);
    const QByteArray written = readFile(totals());
    EXPECT_EQ(written.count("\r\n"), history::MaxTotalsFileLines);
    EXPECT_TRUE(written.startsWith("x\r\nx\r\nSEL_OK,95.12\r\nSEL_OK,45.7\r\nSEL_OK,2.500\r\nx\r\n"));
}

TEST_F(HistoryFiles, AMissingTotalsFileIsNotMade)
{
    // A missing file and a missing folder give the same answer, and neither is created.
    EXPECT_EQ(writeStoredTotals(folder(), SomeTotals), TotalsWrite::Missing);
    EXPECT_TRUE(filesIn(folder()).isEmpty());
    EXPECT_EQ(writeStoredTotals(folder() + "/none", SomeTotals), TotalsWrite::Missing);
    // Not a file: told as unreadable, never replaced.
    QDir(folder()).mkdir("MeasData.csv");
    EXPECT_EQ(writeStoredTotals(folder(), SomeTotals), TotalsWrite::Unreadable);
    EXPECT_TRUE(QFileInfo(totals()).isDir());
}

TEST_F(HistoryFiles, AFailedTotalsWriteKeepsTheOldFile)
{
    QByteArray old = "roof\r\n2024/05/17\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    // This line alone has 8192 bytes, twice the limit set below, so the new file cannot be written
    // in full.
    old += QByteArray(8192, 'm') + "\r\n";
    writeFile(totals(), old);
    {
        const FileSizeLimit limit(4096);
        EXPECT_EQ(writeStoredTotals(folder(), SomeTotals), TotalsWrite::WriteFailed);
    }
    EXPECT_EQ(readFile(totals()), old);
    EXPECT_EQ(filesIn(folder()), QStringList{"MeasData.csv"});
}

TEST_F(HistoryFiles, AReadOnlyTotalsFileOrFolderKeepsTheOldFile)
{
    const QByteArray old = "roof\r\n2024/05/17\r\n";
    writeFile(totals(), old);
    const auto writable = QFile::permissions(totals());
    // The folder can still be written here, so a new file could take the old one's place; the
    // read-only mark on the file itself has to prevent that.
    QFile::setPermissions(totals(), QFile::ReadOwner);
    EXPECT_EQ(writeStoredTotals(folder(), SomeTotals), TotalsWrite::WriteFailed);
    EXPECT_EQ(readFile(totals()), old);
    QFile::setPermissions(totals(), writable);

    // Now the file is writable but the folder takes no new names. The selection has no file yet,
    // so its write must fail as well and leave nothing behind.
    QFile::setPermissions(folder(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(writeStoredTotals(folder(), SomeTotals), TotalsWrite::WriteFailed);
    EXPECT_FALSE(writeSelectionMemory(folder(), {true}));
    // Given back before the checks, and so that the temporary folder can be removed at the end.
    QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(readFile(totals()), old);
    EXPECT_EQ(filesIn(folder()), QStringList{"MeasData.csv"});

    // A file that can be written but not read is reported as unreadable, apart from a failed
    // write. This relies on the permission bits being enforced, which on Unix they are not for the
    // superuser.
    QFile::setPermissions(totals(), QFile::WriteOwner);
    EXPECT_EQ(writeStoredTotals(folder(), SomeTotals), TotalsWrite::Unreadable);
    QFile::setPermissions(totals(), writable);
    EXPECT_EQ(readFile(totals()), old);
}

TEST_F(HistoryFiles, TheRewrittenTotalsFileKeepsItsPermissions)
{
    writeFile(totals(), "roof\r\n");
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    QFile::setPermissions(totals(), permissions);
    EXPECT_EQ(writeStoredTotals(folder(), SomeTotals), TotalsWrite::Written);
    // Qt reports the rights of the current user next to those of the owner. These extra bits were
    // not in the set asked for, so they are taken out before comparing.
    EXPECT_EQ(QFile::permissions(totals()) & ~(QFile::ReadUser | QFile::WriteUser), permissions);
}

// The date line written after a move.

TEST_F(HistoryFiles, AMoveWritesTheDateAndEmptiesTheHeadBelowIt)
{
    // Line 0 a cp932 title (屋根); lines 9-11 a memo with a lone LF.
    const QByteArray tail = "memo\r\nline\nwith LF\r\n\x81\x81";
    writeFile(totals(), "\x89\xae\x8d\xaa\r\n24/01/02\r\nSEL_OK,1\r\nSEL_OK,2\r\nSEL_OK,3\r\n"
                        "a.jpg\r\nb.jpg\r\nc.jpg\r\nd.jpg\r\n" + tail);
    EXPECT_EQ(history::writeMoveDate(folder(), "25/06/30"), TotalsWrite::Written);
    EXPECT_EQ(readFile(totals()), "\x89\xae\x8d\xaa\r\n25/06/30\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n" + tail + "\r\n");

    // A short file is filled up to nine lines here too.
    writeFile(totals(), "roof\r\n24/01/02\r\nSEL_OK,1\r\n");
    EXPECT_EQ(history::writeMoveDate(folder(), "25/06/30"), TotalsWrite::Written);
    EXPECT_EQ(readFile(totals()), "roof\r\n25/06/30\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    EXPECT_EQ(filesIn(folder()), QStringList{"MeasData.csv"});
}

TEST_F(HistoryFiles, AMoveDateIsNotWrittenIntoAMissingFile)
{
    EXPECT_EQ(history::writeMoveDate(folder(), "25/06/30"), TotalsWrite::Missing);
    EXPECT_TRUE(filesIn(folder()).isEmpty());
}

// Selection memory.

TEST_F(HistoryFiles, TheSelectionIsWrittenOneWordALine)
{
    // Totals row, then three: first and third ticked.
    ASSERT_TRUE(writeSelectionMemory(folder(), {false, true, false, true}));
    EXPECT_EQ(readFile(memory()), "False\r\nTrue\r\nFalse\r\nTrue\r\n");
    // The reader is told the number of measurements and expects one line more, for the totals row:
    // 3 measurements, 4 lines.
    EXPECT_EQ(readSelectionMemory(folder(), 3), (std::vector<bool>{false, true, false, true}));

    // No measurement: the totals row's line alone.
    ASSERT_TRUE(writeSelectionMemory(folder(), {true}));
    EXPECT_EQ(readFile(memory()), "True\r\n");
    EXPECT_EQ(readSelectionMemory(folder(), 0), std::vector<bool>{true});
    EXPECT_EQ(filesIn(folder()), QStringList{"CheckMemory.csv"});
}

TEST_F(HistoryFiles, AFailedSelectionWriteKeepsTheOldFile)
{
    writeFile(memory(), "True\r\n");
    {
        const FileSizeLimit limit(4096);
        // 801 times "False" with its line end is 5607 bytes, more than the 4096 allowed.
        EXPECT_FALSE(writeSelectionMemory(folder(), std::vector<bool>(801, false)));
    }
    EXPECT_EQ(readFile(memory()), "True\r\n");
    EXPECT_EQ(filesIn(folder()), QStringList{"CheckMemory.csv"});
}

TEST_F(HistoryFiles, AMissingSelectionRestoresNothing)
{
    EXPECT_EQ(readSelectionMemory(folder(), 3), std::nullopt);
    // A folder under the file's name counts as no selection, like a missing file.
    QDir(folder()).mkdir("CheckMemory.csv");
    EXPECT_EQ(readSelectionMemory(folder(), 3), std::nullopt);
}

TEST_F(HistoryFiles, AnotherLineCountRestoresNothing)
{
    writeFile(memory(), "True\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\n"); // 5 lines, 3 measurements
    // Five lines fit four measurements only: one more than needed for 3, one fewer than needed for
    // 5. Nothing is restored in part, since ticks could then land on the wrong measurements.
    EXPECT_EQ(readSelectionMemory(folder(), 3), std::nullopt);
    EXPECT_EQ(readSelectionMemory(folder(), 4), std::vector<bool>(5, true));
    EXPECT_EQ(readSelectionMemory(folder(), 5), std::nullopt);
    writeFile(memory(), "");
    // An empty file has no line at all, and even a history without measurements needs the totals
    // row's.
    EXPECT_EQ(readSelectionMemory(folder(), 0), std::nullopt);
    writeFile(memory(), "True\r\nTrue\r\n\r\n"); // a final empty line is a line
    EXPECT_EQ(readSelectionMemory(folder(), 1), std::nullopt);
    EXPECT_EQ(readSelectionMemory(folder(), 2), (std::vector<bool>{true, true, false}));
}

TEST_F(HistoryFiles, OnlyTrueBeforeTheFirstCommaTicks)
{
    // What stands before the first comma must be "true" in any mix of cases, with nothing around
    // it: a space before or after is enough to leave the line unticked. The last line has no end
    // and still counts, which makes 13 lines for 12 measurements.
    writeFile(memory(), "true\r\nTRUE\r\nTrue,x\r\nYes\r\n1\r\nFalse\r\n True\r\nTrue \r\nTRUEx\r\n,True\r\ntRuE,,\r\n"
                        "\x83\x54RUE\r\nTrue");
    const std::vector<bool> ticked = {true,  true,  true,  false, false, false, false,
                                      false, false, false, true,  false, true};
    EXPECT_EQ(readSelectionMemory(folder(), 12), ticked);
}

TEST_F(HistoryFiles, AnEmptyLineReadsAsNotTicked)
{
    writeFile(memory(), "True\r\n\r\nTrue\r\n");
    EXPECT_EQ(readSelectionMemory(folder(), 2), (std::vector<bool>{true, false, true}));
}

TEST_F(HistoryFiles, LoneLineEndsEndLines)
{
    // Here a lone LF or CR does end a line, unlike in the totals file, so this is three lines.
    writeFile(memory(), "True\nFalse\rTrue\r\n");
    EXPECT_EQ(readSelectionMemory(folder(), 2), (std::vector<bool>{true, false, true}));
}

TEST_F(HistoryFiles, AHugeSelectionFileIsNeverReadWhole)
{
    // Five lines, then a 64 GiB hole: only the lines are read.
    writeFile(memory(), "True\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\n");
    {
        QFile file(memory());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The cast comes before the shift, because 64 << 30 does not fit a 32-bit int.
        ASSERT_TRUE(file.resize(qint64(64) << 30));
    }
    QElapsedTimer timer;
    timer.start();
    // Three measurements need four lines. The fifth already settles the answer, so the hole behind
    // it need not be read.
    EXPECT_EQ(readSelectionMemory(folder(), 3), std::nullopt);
    // A line too long: nothing restored, the rest not read.
    writeFile(memory(), "True\r\n");
    {
        QFile file(memory());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(qint64(64) << 30));
    }
    // The totals row's line is good, but the second line starts in the hole and finds no end
    // there.
    EXPECT_EQ(readSelectionMemory(folder(), 1), std::nullopt);
    // One limit for both reads; going through 64 GiB would take far longer.
    EXPECT_LT(timer.elapsed(), 5000);

    // Many short lines, read up to one past the count.
    QByteArray many;
    for (int i = 0; i < 1'000'000; ++i)
        many += "True\r\n";
    writeFile(memory(), many);
    EXPECT_EQ(readSelectionMemory(folder(), 3), std::nullopt);
    // A large file is no reason to refuse: 999,999 measurements and the totals row need exactly
    // the million lines written.
    EXPECT_EQ(readSelectionMemory(folder(), 999'999), std::vector<bool>(1'000'000, true));
}

} // namespace
