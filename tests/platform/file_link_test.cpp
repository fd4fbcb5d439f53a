// A hard link renamed into place; a copy if links fail.
#include "platform/errors.h"
#include "platform/files/file_fault.h"
#include "platform/files/file_link.h"
#include "platform/files/text_file.h"
#include "support/old_files.h"
#include "support/program_fixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform::files;

namespace {

// Device and inode together identify a file, so two hard links to it compare equal while a copy
// differs.
struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileId&) const = default;
};

FileId idOf(const QString& path)
{
    struct stat info {};
    // A path that cannot be read gives the zero id, so two missing paths would compare equal.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {info.st_dev, info.st_ino};
}

QStringList entriesIn(const QString& folder)
{
    // Hidden entries are listed too, because the temporaries start with a dot and a leftover one
    // must show up.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A replacing write of either name spares the other.
void expectSecondNameThatWritesApart(const QString& source, const QString& target)
{
    const QByteArray bytes = readFile(source);
    EXPECT_EQ(readFile(target), bytes);
    // The rewrite puts a new file under the source's name, so the target keeps the old bytes.
    // Writing in place would change both names, since they may share one inode.
    ASSERT_TRUE(writeBytesAtomically(source, "rewritten\r\n"));
    EXPECT_EQ(readFile(target), bytes);
    ASSERT_TRUE(writeBytesAtomically(target, "target rewritten\r\n"));
    EXPECT_EQ(readFile(source), "rewritten\r\n");
}

TEST(FileLink, TheTargetBecomesTheSourcesFileInOneRename)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("a.csv"), target = dir.filePath("b.csv");
    writeFile(source, "measured\r\n1,2\r\n");
    writeFile(target, "stood there\r\n");

    ASSERT_TRUE(replaceByLink(source, target));
    EXPECT_EQ(idOf(target), idOf(source)); // no byte written again
    EXPECT_EQ(entriesIn(dir.path()), (QStringList{"a.csv", "b.csv"}));
    expectSecondNameThatWritesApart(source, target);
}

// rename() between two names of one file does nothing, so
// the temporary link would stay.
TEST(FileLink, ATargetAlreadyLinkedToTheSourceLeavesNoTemporary)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("a.csv"), target = dir.filePath("b.csv");
    writeFile(source, "measured\r\n");
    ASSERT_EQ(::link(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()), 0);

    ASSERT_TRUE(replaceByLink(source, target));
    EXPECT_EQ(idOf(target), idOf(source));
    EXPECT_EQ(entriesIn(dir.path()), (QStringList{"a.csv", "b.csv"}));
}

// Kept: another PC's two-hour-old temporary, and the
// link's own, dated as the source however old.
TEST(FileLink, OnlyTemporariesADayOldAreSwept)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("a.csv"), target = dir.filePath("b.csv");
    const QString inProgress = ".b.csv.kvt2700-Other2.tmp";
    // The modification time belongs to the inode, so a link made from this old source looks just
    // as old. A sweep going by age alone could take it before the rename.
    writeOldFile(source, "measured\r\n");
    // The second name belongs to another target, so the sweep has to cover the whole folder and
    // not just leftovers of b.csv.
    for (const char* stale : {".b.csv.kvt2700-AbC123.tmp", ".renamed.csv.kvt2700-AbC123.tmp"})
        writeOldFile(dir.filePath(stale), "killed half-way");
    writeFile(dir.filePath(inProgress), "in progress");
    QFile begun(dir.filePath(inProgress));
    ASSERT_TRUE(begun.open(QIODevice::ReadWrite));
    // Two hours back is well under a day, so this file must stay. The time can only be set through
    // an open file.
    ASSERT_TRUE(begun.setFileTime(QDateTime::currentDateTime().addSecs(-2 * 3600), QFileDevice::FileModificationTime));

    ASSERT_TRUE(replaceByLink(source, target));
    EXPECT_EQ(idOf(target), idOf(source));
    EXPECT_EQ(entriesIn(dir.path()), (QStringList{inProgress, "a.csv", "b.csv"}));
}

// Links across file systems fail as on a disk taking none;
// this machine can show that.
TEST(FileLink, WhereLinksAreRefusedTheBytesAreCopied)
{
    QTemporaryDir here;
    // On Linux this is usually a memory file system, separate from the temporary folder. If it
    // cannot be used, isValid() is false and the last part is skipped.
    QTemporaryDir elsewhere(QStringLiteral("/dev/shm/kvt-link-XXXXXX"));
    writeFile(here.filePath("a.csv"), "measured\r\n1,2\r\n");

    SCOPED_TRACE("the copy itself");
    ASSERT_TRUE(replaceByCopy(here.filePath("a.csv"), here.filePath("copy.csv")));
    EXPECT_NE(idOf(here.filePath("copy.csv")), idOf(here.filePath("a.csv")));
    expectSecondNameThatWritesApart(here.filePath("a.csv"), here.filePath("copy.csv"));

    SCOPED_TRACE("a symbolic link as the source: its file may be written in place elsewhere");
    ASSERT_TRUE(QFile::link(here.filePath("a.csv"), here.filePath("link.csv")));
    ASSERT_TRUE(replaceByLink(here.filePath("link.csv"), here.filePath("fromLink.csv")));
    // stat follows symbolic links, so a target that was a hard link or a symbolic link to a.csv
    // would give the same id. A different id proves a file of its own.
    EXPECT_NE(idOf(here.filePath("fromLink.csv")), idOf(here.filePath("a.csv")));
    EXPECT_FALSE(QFileInfo(here.filePath("fromLink.csv")).isSymLink());
    EXPECT_EQ(readFile(here.filePath("fromLink.csv")), readFile(here.filePath("a.csv")));

    // Stands after the copy and symbolic link checks, so those run even on a machine with a single
    // file system.
    if (!elsewhere.isValid() || idOf(elsewhere.path()).device == idOf(here.path()).device)
        GTEST_SKIP() << "no second file system to link across";
    SCOPED_TRACE("a link across file systems");
    const QString target = elsewhere.filePath("b.csv");
    ASSERT_TRUE(replaceByLink(here.filePath("a.csv"), target));
    EXPECT_NE(idOf(target).device, idOf(here.filePath("a.csv")).device);
    // Neither the refused link nor the copy may leave a temporary behind in the target's folder.
    EXPECT_EQ(entriesIn(elsewhere.path()), QStringList{"b.csv"});
    expectSecondNameThatWritesApart(here.filePath("a.csv"), target);
}

TEST(FileLink, WhatCannotBeLinkedNorCopiedLeavesTheTargetAndTellsWhy)
{
    struct Case {
        const char* what;
        QString source, target;
        int fault;
    };
    QTemporaryDir dir;
    writeFile(dir.filePath("a.csv"), "measured\r\n");
    writeFile(dir.filePath("b.csv"), "stood there\r\n");
    // Each case breaks one end: the first has no file to link or copy, the second no folder to put
    // it in.
    const Case cases[] = {
        {"no source", dir.filePath("gone.csv"), dir.filePath("b.csv"), platform::error::PathNotFound},
        {"no target folder", dir.filePath("a.csv"), dir.filePath("gone/b.csv"), platform::error::PathNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FileResult linked = replaceByLink(c.source, c.target);
        EXPECT_FALSE(linked);
        EXPECT_EQ(linked.number(), c.fault);
        // Also shows that the missing target folder was not created on the way.
        EXPECT_EQ(entriesIn(dir.path()), (QStringList{"a.csv", "b.csv"}));
        EXPECT_EQ(readFile(dir.filePath("b.csv")), "stood there\r\n");
    }
}

} // namespace
