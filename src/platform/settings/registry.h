#pragma once
// The registry stand-in: one INI file via QSettings.
// "\" key paths below `rootKey` become its groups.
// Every call reads or writes the file.
#include <QString>
#include <optional>

namespace platform::settings {

class Registry {
public:
    Registry(QString file, QString rootKey);

    // False, the file unchanged, if not writable or read-only.
    bool setText(const QString& keyPath, const QString& name, const QString& value);
    bool setNumber(const QString& keyPath, const QString& name, std::int32_t value);
    // nullopt when the key or value is missing.
    std::optional<QString> text(const QString& keyPath, const QString& name) const;
    // nullopt unless a number that fits 32 bits;
    // fractions round half to even.
    std::optional<std::int32_t> number(const QString& keyPath, const QString& name) const;

    const QString& file() const { return file_; }

private:
    QString settingsKey(const QString& keyPath, const QString& name) const;
    bool write(const QString& key, const QVariant& value);

    QString file_;
    QString rootKey_;
};

} // namespace platform::settings
