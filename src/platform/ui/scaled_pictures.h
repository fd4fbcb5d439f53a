#pragma once
// Pictures shown smaller than they are.
#include <QDateTime>
#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace platform::ui {

// Decoded at the size shown; kept while unchanged.
class ScaledPictures {
public:
    // From the header; invalid if no reader knows it.
    static QSize naturalSize(const QString& path);

    // In device pixels; null when it does not decode.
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
