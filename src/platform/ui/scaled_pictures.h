#pragma once
// Pictures shown smaller than they are: decoded straight at the size they are shown (never
// whole), and kept while their file stays the same, so a window that shows the same pictures
// again and again decodes each once.
#include <QDateTime>
#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace platform::ui {

class ScaledPictures {
public:
    // The picture's own size in pixels, read from the file's header; invalid when the file is
    // no picture a reader knows.
    static QSize naturalSize(const QString& path);

    // The picture of `path` decoded at `size` pixels; null when it does not decode.
    QPixmap picture(const QString& path, QSize size);

private:
    struct Key {
        QString path;
        QSize size;
        QDateTime modified;
        qint64 bytes = 0;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed) { return qHashMulti(seed, key.path, key.size.width(), key.size.height(), key.bytes); }

    static constexpr int MaxKept = 16;
    QHash<Key, QPixmap> kept_;
};

} // namespace platform::ui
