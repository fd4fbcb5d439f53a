/*
 * Tests the debug log, the wait loop and the opening of links. The log tests run against a
 * temporary program folder and compare the file's exact bytes. The wait tests post work to the
 * event loop and see whether it has run when Wait returns. The link test records requests, so no
 * browser is started.
 */
#include "services/system_helpers.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace services;

namespace {

// A temporary folder that stands as the program folder in its own SystemInfo. QTemporaryDir
// removes it along with the struct, so each test starts without a log.
struct LogFolder {
    QTemporaryDir dir;
    platform::sys::SystemInfo system;
    LogFolder() { system.programFolder = dir.path(); }
    QString logFile() const { return dir.path() + "/debug_out.txt"; }
    // Gives empty bytes when the log cannot be opened, so a missing log looks the same as an empty
    // one.
    QByteArray log() const
    {
        QFile file(logFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

QByteArray dateText(QDate date) { return date.toString("yyyy/MM/dd").toLatin1(); }

} // namespace

TEST(DebugOut, AppendsTheDateAndMarkerAsOneCrLfLine)
{
    LogFolder folder;
    // The date is taken before and after the calls, as midnight may pass in between; either one is
    // accepted in a line.
    const QDate before = QDate::currentDate();
    DebugOut(folder.system, "3");
    DebugOut(folder.system, "1");
    DebugOut(folder.system, "2");
    const QDate after = QDate::currentDate();

    const QList<QByteArray> lines = folder.log().split('\n');
    ASSERT_EQ(lines.size(), 4) << folder.log().toStdString(); // the last is empty after the final LF
    EXPECT_TRUE(lines[3].isEmpty());
    for (const QByteArray& line : lines.first(3)) {
        // Ten characters of date, a comma, one marker and the CR make 13; the LF was used up by
        // the split.
        EXPECT_EQ(line.size(), 13);
        EXPECT_TRUE(line.startsWith(dateText(before)) || line.startsWith(dateText(after))) << line.toStdString();
        EXPECT_TRUE(line.endsWith('\r'));
    }
    EXPECT_EQ(lines[0].mid(10), ",3\r");
    // Only when no midnight fell in between must the lines carry the same date.
    if (before == after) {
        EXPECT_EQ(lines[1].left(10), lines[2].left(10));
    }
    EXPECT_EQ(lines[1].mid(10), ",1\r");
    EXPECT_EQ(lines[2].mid(10), ",2\r");
}

TEST(DebugOut, AnUnwritableLogIsSilent)
{
    LogFolder taken; // the log's name is taken by a folder
    QDir().mkpath(taken.logFile());
    DebugOut(taken.system, "1");
    EXPECT_TRUE(QFileInfo(taken.logFile()).isDir());

    LogFolder gone; // the program folder does not exist
    // The log call must not make the missing folder either, as the check below shows.
    gone.system.programFolder = gone.dir.path() + "/missing";
    DebugOut(gone.system, "1");
    EXPECT_FALSE(QFile::exists(gone.system.programFolder));
}

TEST(Wait, HandlesEventsWhileWaiting)
{
    int queued = 0;
    bool timer = false;
    // A queued call runs only when events are handled, so the count tells whether Wait did that.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { ++queued; }, Qt::QueuedConnection);
    // Due after 10 ms, well inside the 50 ms wait.
    QTimer::singleShot(10, QCoreApplication::instance(), [&] { timer = true; });
    EXPECT_TRUE(Wait(50));
    EXPECT_EQ(queued, 1);
    EXPECT_TRUE(timer);
}

TEST(Wait, ZeroReturnsWithoutHandlingEvents)
{
    int queued = 0;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { ++queued; }, Qt::QueuedConnection);
    EXPECT_TRUE(Wait(0));
    // A negative time is treated like zero: true at once, with the queued call still pending.
    EXPECT_TRUE(Wait(-5));
    EXPECT_EQ(queued, 0);
    // Shows that the call was only delayed, not lost. It also has to run before the test ends,
    // since it holds a reference to the local counter.
    QCoreApplication::processEvents();
    EXPECT_EQ(queued, 1);
}

TEST(ShellOpen, AsksTheDesktopWithTheTrimmedTextAndIgnoresBlanks)
{
    platform::sys::RecordingShellOpen opener;
    // Blank text counts as success, yet nothing reaches the opener: the list below holds one entry
    // only.
    EXPECT_TRUE(services::ShellOpen(opener, "   "));
    EXPECT_TRUE(services::ShellOpen(opener, "  https://example.com/download  "));
    EXPECT_EQ(opener.opened, QStringList{"https://example.com/download"});
}
