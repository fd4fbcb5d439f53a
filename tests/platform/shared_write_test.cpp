// A write on a folder another program writes too: the last look
// after the flush, and a new file never placed over one that
// appeared.
#include "platform/files/replacing_write.h"
#include "platform/files/shared_write.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::files;

namespace {

// Gives a file that cannot be opened its own text, so a missing file is not mistaken for an empty
// one.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

void write(const QString& path, const QByteArray& bytes)
{
    // The local QFile closes on return, so the bytes are on disk before the caller looks at the
    // path again.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

TEST(SharedWriteTest, WhatTheOtherProgramWroteAroundTheLastLookStays)
{
    struct Case {
        const char* name;
        bool existed;
        bool writesBeforeTheLook; // else after it, the look passing
    };
    const Case cases[] = {
        {"a new file made before the look", false, true},
        {"a new file made just after the look", false, false},
        {"a file changed before the look", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("UserData.csv");
        if (c.existed)
            write(path, "read\r\n");
        // A default FileStamp stands for no file at the path, so the look compares equal as long
        // as nothing has appeared there.
        const FileStamp expected = c.existed ? FileStamp::of("read\r\n") : FileStamp();
        ReplacingWrite file(path);
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.write("mine\r\n"));
        // The callback is the last look, and it also plays the other program by writing at a
        // chosen moment.
        const FileResult committed = file.commit([&] {
            if (c.writesBeforeTheLook) {
                write(path, "theirs\r\n");
                return FileStamp::current(path) == expected;
            }
            // Taken before the other write, so the look answers true and only the placing of the
            // new file can still notice theirs.
            const bool same = FileStamp::current(path) == expected;
            write(path, "theirs\r\n");
            return same;
        });
        EXPECT_TRUE(changedMeanwhile(committed));
        EXPECT_EQ(contents(path), "theirs\r\n");
        // Hidden files are listed too, so a temporary file left beside the target would fail this.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"UserData.csv"});
    }
}

TEST(SharedWriteTest, ATakeBackUndoesOnlyTheFileItPlaced)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("MeasData.csv");
    const auto placed = writeIfStill(path, "mine\r\n", FileStamp());
    ASSERT_TRUE(placed);
    // The stamp returned by the write is what later identifies the placed file, so it must match
    // before anything else touches the path.
    EXPECT_TRUE(stillPlaced(path, *placed));
    ASSERT_TRUE(takeBackIfStill(path, *placed, QByteArray("before\r\n")));
    EXPECT_EQ(contents(path), "before\r\n");

    // The same bytes, but another program's file.
    const auto again = writeIfStill(path, "mine\r\n", FileStamp::of("before\r\n"));
    ASSERT_TRUE(again);
    write(dir.filePath("copy"), "mine\r\n");
    // QFile::rename does not replace an existing file, so the path is cleared first. The result
    // has the same name and bytes as the placed file, so comparing contents alone could not tell
    // them apart.
    ASSERT_TRUE(QFile::remove(path) && QFile::rename(dir.filePath("copy"), path));
    EXPECT_FALSE(takeBackIfStill(path, *again, std::nullopt));
    EXPECT_EQ(contents(path), "mine\r\n");
}
