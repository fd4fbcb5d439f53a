#pragma once
// What a file held when this program read or wrote it: on a
// shared folder another program may replace it meanwhile.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform::files {

class FileStamp {
public:
    // No file there.
    FileStamp() = default;
    static FileStamp of(QByteArrayView bytes);
    // Links followed, as a read follows them.
    static FileStamp current(const QString& path);

    bool operator==(const FileStamp&) const = default;

private:
    enum class Kind { Missing, Held, Unreadable };
    FileStamp(Kind kind, QByteArray digest) : kind_(kind), digest_(std::move(digest)) {}

    Kind kind_ = Kind::Missing;
    QByteArray digest_;
};

} // namespace platform::files
