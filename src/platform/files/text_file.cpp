/*
 * Splits and counts lines, and writes text or bytes to disk. Text is decoded from code page 932
 * before splitting and encoded again after joining, while splitCrLfLines and countLineEnds work on
 * the raw bytes. Writes of a whole file go through writeBytesAtomically; appendBytes opens the
 * file itself and adds to it in place.
 */
#include "platform/files/text_file.h"

#include "platform/files/cp932.h"
#include "platform/files/descriptor_write.h"
#include "platform/files/replacing_write.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

QList<QByteArray> splitCrLfLines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype from = 0;
    for (qsizetype end; (end = bytes.indexOf("\r\n", from)) >= 0; from = end + 2)
        lines << bytes.mid(from, end - from);
    // Bytes after the last CR LF form a line too: "a\r\n\r\nb" gives "a", "" and "b".
    if (from < bytes.size())
        lines << bytes.mid(from);
    return lines;
}

QStringList splitLines(QStringView text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c != '\r' && c != '\n')
            continue;
        lines << text.mid(start, i - start).toString();
        // Skips the LF of a CR LF, which would otherwise add an empty line: "a\r\nb" gives just
        // "a" and "b".
        if (c == '\r' && i + 1 < size && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines << text.mid(start).toString();
    return lines;
}

std::optional<qint64> countLineEnds(QIODevice& device)
{
    qint64 count = 0;
    bool afterCr = false; // a CR LF split across two reads is one line end
    char buffer[64 * 1024];
    for (;;) {
        const qint64 got = device.read(buffer, sizeof buffer);
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return count;
        for (qint64 i = 0; i < got; ++i) {
            const char c = buffer[i];
            // A CR counts at once, an LF only when no CR came right before it, so "\r\n\n" counts
            // two.
            if (c == '\r' || (c == '\n' && !afterCr))
                ++count;
            afterCr = c == '\r';
        }
    }
}

TextRead textLinesOf(QByteArrayView bytes)
{
    TextRead read;
    read.lines = splitLines(decodeCp932(bytes, &read.validEncoding));
    return read;
}

FileResult writeTextLines(const QString& path, const QStringList& lines)
{
    // The last line gets its CR LF as well, and an empty list writes an empty file.
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    return writeBytesAtomically(path, encodeCp932(text));
}

FileResult writeBytesAtomically(const QString& path, const QByteArray& bytes, Flush flush)
{
    ReplacingWrite file(path, flush);
    // A step runs only when the one before succeeded, so the first failure is the one returned.
    FileResult done = file.open();
    if (done)
        done = file.write(bytes);
    if (done)
        done = file.commit();
    return done;
}

FileResult appendBytes(const QString& path, const QByteArray& bytes)
{
    // Non-blocking: a pipe must not hang us.
    const int descriptor = ::open(QFile::encodeName(path).constData(),
                                  O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return FileResult::lastFailure();
    struct stat status {};
    const bool special = ::fstat(descriptor, &status) == 0 && !S_ISREG(status.st_mode);
    const FileResult written = special ? FileResult::refused() : writeWhole(descriptor, bytes);
    if (!written) {
        ::close(descriptor);
        return written;
    }
    // Closing can report a write error that the writes did not, so its result counts too.
    return ::close(descriptor) == 0 ? FileResult() : FileResult::lastFailure();
}

} // namespace platform::files
