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

    // The picture of `path` to show at `size` pixels on a screen of `pixelRatio` device pixels
    // each, decoded at that many device pixels; null when it does not decode. Formats whose reader
    // cannot decode at a size (not JPEG) are read whole first, so far as Qt's image-size limit lets.
    QPixmap picture(const QString& path, QSize size, qreal pixelRatio = 1);

private:
    struct Key {
        QString path;
        QSize size; // device pixels
        QDateTime modified;
        qint64 bytes = 0;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed) { return qHashMulti(seed, key.path, key.size.width(), key.size.height(), key.bytes); }

    static constexpr int MaxKept = 16;
    QHash<Key, QPixmap> kept_;
};

} // namespace platform::ui
