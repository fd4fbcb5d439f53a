// Bytes, or none with a reason a message can name.
#include "platform/errors.h"
#include "platform/files/file_fault.h"
#include "platform/files/whole_read.h"
#include "support/program_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <optional>
#include <sys/stat.h>

using namespace platform::files;

namespace {

TEST(WholeRead, GivesTheBytesOrTellsWhyNot)
{
    QTemporaryDir dir;
    const QString ordinary = dir.filePath("a.csv"), empty = dir.filePath("empty.csv");
    const QString unreadable = dir.filePath("locked.csv"), pipe = dir.filePath("pipe.csv");
    writeFile(ordinary, "measured\r\n1,2\r\n");
    writeFile(empty, "");
    writeFile(unreadable, "secret\r\n");
    QFile::setPermissions(unreadable, QFile::WriteOwner);
    ASSERT_TRUE(QFile::link(ordinary, dir.filePath("link.csv")));
    // Opening a pipe waits for a writer: the test would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    struct Case {
        const char* what;
        QString path;
        qint64 mostBytes;
        std::optional<QByteArray> bytes;
        int fault; // when there are no bytes
    };
    const Case cases[] = {
        {"an ordinary file", ordinary, AnySize, "measured\r\n1,2\r\n", 0},
        {"a link to it", dir.filePath("link.csv"), AnySize, "measured\r\n1,2\r\n", 0},
        {"an empty file", empty, AnySize, QByteArray(), 0},
        {"exactly as large as allowed", ordinary, 15, "measured\r\n1,2\r\n", 0},
        {"one byte larger than allowed", ordinary, 14, std::nullopt, platform::error::PathFileAccess},
        {"no file", dir.filePath("gone.csv"), AnySize, std::nullopt, platform::error::PathNotFound},
        {"no folder", dir.filePath("gone/a.csv"), AnySize, std::nullopt, platform::error::PathNotFound},
        {"no name", QString(), AnySize, std::nullopt, platform::error::PathFileAccess},
        {"a folder", dir.path(), AnySize, std::nullopt, platform::error::PathFileAccess},
        {"a pipe", pipe, AnySize, std::nullopt, platform::error::PathFileAccess},
        {"not readable", unreadable, AnySize, std::nullopt, platform::error::PermissionDenied},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errno = ENOSPC; // left by some earlier call: never the reason told here
        const Fallible<QByteArray> read = readWhole(c.path, c.mostBytes);
        const std::optional<QByteArray>& bytes = read;
        EXPECT_EQ(bytes, c.bytes);
        if (!bytes) {
            EXPECT_EQ(read.result().number(), c.fault);
        }
    }
}

// The kernel's count; nullopt where none is kept.
std::optional<qint64> bytesReadSoFar()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar: "))
            return line.mid(7).toLongLong();
    return std::nullopt;
}

// A file being written may outgrow its size at open;
// /proc/self/maps is sized 0 yet pages long.
TEST(WholeRead, AFileGrowingWhileReadIsReadNoFurtherThanOneBytePastTheLimit)
{
    const QString map = QStringLiteral("/proc/self/maps");
    for (const qint64 mostBytes : {AnySize, qint64(1) << 24}) {
        const std::optional<QByteArray> bytes = readWhole(map, mostBytes);
        ASSERT_TRUE(bytes) << mostBytes;
        EXPECT_TRUE(bytes->endsWith('\n')) << mostBytes;
    }

    const std::optional<qint64> before = bytesReadSoFar();
    if (!before)
        GTEST_SKIP() << "no count of the bytes read";
    const Fallible<QByteArray> tooLong = readWhole(map, 10);
    EXPECT_EQ(tooLong, std::nullopt);
    EXPECT_EQ(tooLong.result().cause(), EOVERFLOW);
    const std::optional<qint64> after = bytesReadSoFar();
    ASSERT_TRUE(after);
    // 11 bytes of the map plus reading the count itself.
    EXPECT_LT(*after - *before, 1000);
}

} // namespace
