/*
 * Rewrites measurement files in a temporary folder and checks both the reported result and what is
 * left on disk. The fixture first writes an old measurement and keeps its bytes; a test then
 * changes the disk or the edited record, calls the rewrite with an old and a new path, and
 * compares. Success is judged by reading the new file back field by field, and several failures by
 * finding the old bytes unchanged. File names are made from the records, so the edited measurement
 * number leads to a new name. The last test checks how the backup folder is named and touches no
 * disk.
 */
#include "history/core/meas_file_rewrite.h"
#include "instrument/core/meas_file_name.h"
#include "instrument/core/measurement_file.h"
#include "platform/errors.h"
#include "support/file_size_limit.h"
#include "support/meas_captions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using history::RewriteResult;
using instrument::MeasRecord;
using instrument::MeasVariant;

// Version 99; each field its own value, so a field on the
// wrong line shows.
MeasRecord measurement(const QString& code, int points = 300)
{
    MeasRecord record;
    for (int f = 0; f < MeasRecord::FieldCount; ++f)
        record[f] = QStringLiteral("f%1").arg(f);
    record[MeasRecord::Aux4] = QString(); // no line in a key/value file
    record[MeasRecord::Code] = code;
    record[MeasRecord::Date] = QStringLiteral("25/06/30");
    record[MeasRecord::Time] = QStringLiteral("10:11:12");
    record[MeasRecord::Position] = QStringLiteral("East 1");
    record[MeasRecord::CellTemp] = QStringLiteral("41.5");
    record[MeasRecord::CellTemp2] = record[MeasRecord::CellTemp]; // what a one-value line reads back as
    record[MeasRecord::Version] = QStringLiteral("99");
    record[MeasRecord::PointTotal] = QString::number(points);
    for (int k = 0; k < points; ++k) {
        // Point 7 gets "7.3" volts and "7.007" amps, so swapped rows or shifted points show. The
        // currents repeat after 1000 points.
        record.setPoint(MeasRecord::RowVoltage, k, QStringLiteral("%1.3").arg(k));
        record.setPoint(MeasRecord::RowCurrent, k, QStringLiteral("7.%1").arg(k % 1000, 3, 10, QLatin1Char('0')));
    }
    return record;
}

// A file that cannot be opened gives the same empty bytes as an empty one. Comparing two such
// results proves nothing, which is why the fixture insists that the old bytes are not empty.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Folders and hidden names count too, so a leftover temporary file makes an exact comparison fail.
QStringList entriesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

class MeasFileRewrite : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion in the set-up keeps the test body from running, so no test works on a
        // missing old file.
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir().mkpath(folder()));
        // The writer gets a copy because the member itself is const.
        MeasRecord old = old_;
        ASSERT_TRUE(instrument::HistoryFileWrite(oldPath(), old, options_, texts_));
        oldBytes_ = bytesOf(oldPath());
        ASSERT_FALSE(oldBytes_.isEmpty());
    }
    QString save() const { return dir_.path(); }
    QString folder() const { return save() + "/USER_DATA/0001_Roof/1_East"; }
    QString oldPath() const { return folder() + '/' + instrument::RowFileName(old_); }
    // The name follows the edited record as it is at the call: 25/06/30, 10:11:12 and number
    // 0001-01-02 give "250630_101112_0001-01-02.csv". A test that changes the position keeps this
    // name.
    QString newPath() const { return folder() + '/' + instrument::RowFileName(edited_); }
    // The clock is fixed, so each call gives the same folder, "BACKUP_DATA/20250701_090807".
    QString backup() const { return history::commitBackupFolder(save(), QDateTime(QDate(2025, 7, 1), QTime(9, 8, 7))); }

    history::Rewrite rewrite(const QString& from, const QString& to, const QString& backupFolder = {})
    {
        return history::rewriteMeasFile(from, to, edited_, options_, texts_, backupFolder);
    }
    // The assertions here leave this helper but not the test that called it. The point count is
    // compared before the points, so none is read past the end, and the first wrong point ends the
    // comparison instead of up to 600 failures being listed.
    void expectReadsBackAsEdited(const QString& path)
    {
        const auto content = instrument::readMeasFile(path, MeasVariant::History);
        ASSERT_EQ(content.error, instrument::MeasReadError::None);
        ASSERT_EQ(content.layout, instrument::MeasLayout::Ver);
        for (int f = 0; f < MeasRecord::FieldCount; ++f)
            EXPECT_EQ(content.record[f], edited_[f]) << "field " << f;
        ASSERT_EQ(content.record.pointCount(), edited_.pointCount());
        for (int row : {MeasRecord::RowVoltage, MeasRecord::RowCurrent})
            for (int k = 0; k < edited_.pointCount(); ++k)
                ASSERT_EQ(content.record.point(row, k), edited_.point(row, k)) << "row " << row << " point " << k;
    }
    void expectOnlyTheOldFile()
    {
        EXPECT_EQ(entriesIn(folder()), QStringList{QFileInfo(oldPath()).fileName()});
        EXPECT_EQ(bytesOf(oldPath()), oldBytes_);
    }

    const text::TextTable texts_ = measCaptions();
    const instrument::MeasWriteOptions options_{MeasVariant::History};
    const MeasRecord old_ = measurement("0001-01-01");
    // Not const, unlike the old record: tests alter it before they call the rewrite, which takes
    // its content from here.
    MeasRecord edited_ = measurement("0001-01-02"); // the measurement number corrected
    // What "unchanged" is measured against, byte for byte.
    QByteArray oldBytes_;

private:
    QTemporaryDir dir_;
};

TEST_F(MeasFileRewrite, ANewIdentityMovesTheMeasurementToItsNewName)
{
    const auto result = rewrite(oldPath(), newPath());
    EXPECT_EQ(result.result, RewriteResult::Done);
    EXPECT_TRUE(result.failedPath.isEmpty());
    EXPECT_TRUE(result.backupFailed.isEmpty());
    // One entry means that the old name is gone as well as the new one present.
    EXPECT_EQ(entriesIn(folder()), QStringList{"250630_101112_0001-01-02.csv"});
    expectReadsBackAsEdited(newPath());
}

TEST_F(MeasFileRewrite, TheSameNameReplacesTheContentAndDeletesNothing)
{
    // Taking over the old record restores the number 0001-01-01 and with it the old name. Old and
    // new path are then the same file, and deleting the old one after the write would lose the
    // edit.
    edited_ = old_;
    edited_[MeasRecord::Position] = QStringLiteral("West 4");
    edited_.setPoint(MeasRecord::RowVoltage, 7, QStringLiteral("598.3"));
    EXPECT_EQ(rewrite(oldPath(), oldPath()).result, RewriteResult::Done);
    EXPECT_EQ(entriesIn(folder()), QStringList{QFileInfo(oldPath()).fileName()});
    expectReadsBackAsEdited(oldPath());
}

TEST_F(MeasFileRewrite, AVanishedOldFileLeavesNothingToDelete)
{
    // The old file is already gone, and that must not count as a failed delete.
    ASSERT_TRUE(QFile::remove(oldPath()));
    EXPECT_EQ(rewrite(oldPath(), newPath()).result, RewriteResult::Done);
    expectReadsBackAsEdited(newPath());
}

TEST_F(MeasFileRewrite, AnotherMeasurementUnderTheNewNameIsNeitherOverwrittenNorIsTheOldDeleted)
{
    // With 50 points instead of 300 its bytes cannot be mistaken for those of the edited
    // measurement.
    MeasRecord other = measurement("0001-01-02", 50);
    ASSERT_TRUE(instrument::HistoryFileWrite(newPath(), other, options_, texts_));
    const QByteArray otherBytes = bytesOf(newPath());

    const auto result = rewrite(oldPath(), newPath(), backup());
    EXPECT_EQ(result.result, RewriteResult::Collision);
    EXPECT_EQ(bytesOf(oldPath()), oldBytes_);
    EXPECT_EQ(bytesOf(newPath()), otherBytes);
    EXPECT_EQ(entriesIn(folder()).size(), 2);
    // A refused rewrite makes no backup folder either.
    EXPECT_FALSE(QFileInfo::exists(backup()));
}

TEST_F(MeasFileRewrite, AVanishedTargetFolderWritesNothingAndSaysSo)
{
    // "2_West" was not created. The rewrite must not make a missing target folder, and it names
    // the new path as the one that failed.
    const QString target = save() + "/USER_DATA/0001_Roof/2_West/" + QFileInfo(newPath()).fileName();
    const auto result = rewrite(oldPath(), target);
    EXPECT_EQ(result.result, RewriteResult::WriteFailed);
    EXPECT_EQ(result.failedPath, target);
    EXPECT_EQ(result.fault, platform::error::PathNotFound);
    expectOnlyTheOldFile();
}

TEST_F(MeasFileRewrite, AFullDiskLeavesTheOldFileAndNoHalfWrittenOne)
{
    // Declared outside the block so that it outlives the limit, which applies to the rewrite alone
    // and not to the checks after it.
    history::Rewrite result;
    {
        const FileSizeLimit limit(4096); // the new file is many times this
        result = rewrite(oldPath(), newPath());
    }
    EXPECT_EQ(result.result, RewriteResult::WriteFailed);
    // The new name begins as a second name of the old file:
    // the old name's bytes are written first.
    EXPECT_EQ(result.failedPath, oldPath());
    EXPECT_EQ(result.fault, platform::error::DiskFull);
    expectOnlyTheOldFile();
}

TEST_F(MeasFileRewrite, AnOldFileThatCannotBeDeletedTakesTheNewOneBackAndMakesNoBackup)
{
    // Even root cannot delete a full folder as a file.
    ASSERT_TRUE(QFile::remove(oldPath()));
    ASSERT_TRUE(QDir().mkpath(oldPath() + "/inside"));

    // The old file can only go once the new one stands, so a failed delete has to remove the new
    // one again, or the measurement would exist twice.
    const auto result = rewrite(oldPath(), newPath(), backup());
    EXPECT_EQ(result.result, RewriteResult::DeleteFailed);
    EXPECT_EQ(result.failedPath, oldPath());
    EXPECT_FALSE(QFileInfo::exists(newPath()));
    EXPECT_TRUE(QFileInfo(oldPath() + "/inside").isDir());
    EXPECT_FALSE(QFileInfo::exists(backup()));
}

TEST_F(MeasFileRewrite, TheBackupCopyHasTheFileBytesInAFolderMadeWithItsParents)
{
    // The parent is missing too, so a pass shows that both levels are made.
    ASSERT_FALSE(QFileInfo::exists(save() + "/BACKUP_DATA"));
    const auto result = rewrite(oldPath(), newPath(), backup());
    EXPECT_EQ(result.result, RewriteResult::Done);
    EXPECT_TRUE(result.backupFailed.isEmpty());
    EXPECT_EQ(entriesIn(backup()), QStringList{"250630_101112_0001-01-02.csv"});
    // The copy holds the edited content, not the old.
    EXPECT_EQ(bytesOf(backup() + "/250630_101112_0001-01-02.csv"), bytesOf(newPath()));
    EXPECT_FALSE(QFileInfo::exists(oldPath()));
}

TEST_F(MeasFileRewrite, ABackupFolderThatCannotBeMadeLeavesTheRewriteStanding)
{
    // A plain file under the parent's name makes it impossible to create the backup folder, even
    // for root.
    QFile blocker(save() + "/BACKUP_DATA");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const auto result = rewrite(oldPath(), newPath(), backup());
    EXPECT_EQ(result.result, RewriteResult::Done);
    // The result stays Done; the lost copy is reported apart, by the full path it would have had.
    EXPECT_EQ(result.backupFailed, backup() + "/250630_101112_0001-01-02.csv");
    EXPECT_FALSE(QFileInfo::exists(oldPath()));
    expectReadsBackAsEdited(newPath());
}

TEST_F(MeasFileRewrite, ASecondCommitInTheSameSecondReplacesTheCopy)
{
    ASSERT_EQ(rewrite(oldPath(), newPath(), backup()).result, RewriteResult::Done);
    edited_[MeasRecord::Position] = QStringLiteral("East 2");
    // The first commit moved the file, so the second starts from the new name and keeps it. The
    // changed position tells the second copy from the first.
    const auto second = rewrite(newPath(), newPath(), backup());
    EXPECT_EQ(second.result, RewriteResult::Done);
    EXPECT_TRUE(second.backupFailed.isEmpty());
    EXPECT_EQ(entriesIn(backup()), QStringList{"250630_101112_0001-01-02.csv"});
    EXPECT_EQ(bytesOf(backup() + "/250630_101112_0001-01-02.csv"), bytesOf(newPath()));
    expectReadsBackAsEdited(backup() + "/250630_101112_0001-01-02.csv");
}

// Single digits are padded with zeros, as 3:04:05 becomes "030405", so that names sort by time;
// 23:59:58 rules out a twelve-hour clock.
TEST(CommitBackupFolder, NamesTheFolderByTheClockInTwentyFourHours)
{
    EXPECT_EQ(history::commitBackupFolder("/data", QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5))),
              "/data/BACKUP_DATA/20250102_030405");
    EXPECT_EQ(history::commitBackupFolder("/data", QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58))),
              "/data/BACKUP_DATA/20241231_235958");
}

} // namespace
