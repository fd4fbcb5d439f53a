/*
 * Creates a file under a randomly drawn name, drawing again while names are taken.
 */
#include "platform/files/drawn_name_file.h"

#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>

namespace platform::files {

namespace {

// Another writer may have drawn the name.
constexpr int Draws = 100;

QByteArray randomSuffix()
{
    static constexpr char Characters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray suffix(6, '\0');
    // sizeof counts the closing null, so one less leaves 62 characters; bounded() excludes its
    // upper limit.
    for (char& c : suffix)
        c = Characters[QRandomGenerator::system()->bounded(int(sizeof Characters - 1))];
    return suffix;
}

} // namespace

Fallible<DrawnNameFile> makeFileUnderDrawnName(const std::function<QByteArray(QByteArrayView suffix)>& pathFor)
{
    for (int draw = 0; draw < Draws; ++draw) {
        const QByteArray path = pathFor(randomSuffix());
        // O_EXCL joins check and creation in one step: an existing file or link gives EEXIST and
        // is not opened.
        const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0)
            return DrawnNameFile{descriptor, path};
        // Another name would not cure other errors.
        if (errno != EEXIST)
            return FileResult::lastFailure();
    }
    return FileResult::failure(EEXIST);
}

} // namespace platform::files
