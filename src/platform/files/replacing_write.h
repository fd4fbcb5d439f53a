#pragma once
// Writes a file whole or not at all: the bytes go to a temporary of the program's own in the same
// folder (own_temporaries.h), made exclusively, flushed to the disk and renamed over the target,
// so a crash or a full disk never leaves half a file. A replaced file keeps its permissions; a
// new one gets the usual mode (0666 less the umask). A link at the target is followed: the file
// it leads to is replaced and the link stays.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform::files {

class ReplacingWrite {
public:
    explicit ReplacingWrite(const QString& target);
    // A write not committed is thrown away, the target untouched; errno is kept.
    ~ReplacingWrite();
    ReplacingWrite(const ReplacingWrite&) = delete;
    ReplacingWrite& operator=(const ReplacingWrite&) = delete;

    // Each false with errno telling why (file_fault.h); after a false the temporary is gone and
    // the target as it was. A target the user may not write is refused, as a direct write
    // would be. Opening also removes the target's temporaries a day old, which no write still holds.
    bool open();
    bool write(QByteArrayView bytes);
    bool commit();

private:
    void discard();

    QByteArray target_; // file-system bytes, links followed
    QByteArray temporary_;
    int descriptor_ = -1;
};

} // namespace platform::files
