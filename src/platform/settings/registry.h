#pragma once
// The registry stand-in: keys and values of one settings file (QSettings, INI form). Key paths
// use "\" as on Windows; the part under `rootKey` becomes the file's groups ("System",
// "System/Report/Color/PV"). Nothing is cached: every call reads or writes the file. Texts of
// any length are kept; a number that is not a whole 32-bit value reads as missing.
#include <QString>
#include <optional>

namespace platform::settings {

class Registry {
public:
    Registry(QString file, QString rootKey);

    // False when the value could not be written (the file or its folder is not writable, or the
    // file is marked read-only); the file is then unchanged.
    bool setText(const QString& keyPath, const QString& name, const QString& value);
    bool setNumber(const QString& keyPath, const QString& name, std::int32_t value);
    // nullopt when the key or value is missing.
    std::optional<QString> text(const QString& keyPath, const QString& name) const;
    // nullopt when missing or not a 32-bit number.
    std::optional<std::int32_t> number(const QString& keyPath, const QString& name) const;

    const QString& file() const { return file_; }

private:
    QString settingsKey(const QString& keyPath, const QString& name) const;
    bool write(const QString& key, const QVariant& value);

    QString file_;
    QString rootKey_;
};

} // namespace platform::settings
