#pragma once
// The settings operations every part of the program goes through: text and 32-bit values under
// HKEY_CURRENT_USER\Software\<key path>. A missing value reads as "" or 0.
#include "platform/settings/registry.h"

#include <QString>

namespace services {

// Key paths as callers build them, below "Software\".
inline const QString SystemKeyPath = QStringLiteral("Orvanta\\KVT-2700\\System");
inline const QString PvColourKeyPath = QStringLiteral("Orvanta\\KVT-2700\\System\\Report\\Color\\PV");
inline const QString IvColourKeyPath = QStringLiteral("Orvanta\\KVT-2700\\System\\Report\\Color\\IV");

class SettingsStore {
public:
    explicit SettingsStore(const QString& settingsFile);

    // Both report whether the value was written.
    [[nodiscard]] bool RegStrSet(const QString& keyPath, const QString& name, const QString& value);
    [[nodiscard]] bool RegNumSet(const QString& keyPath, const QString& name, std::int32_t value);
    QString RegStrGet(const QString& keyPath, const QString& name) const;
    // A stored value that is not a whole 32-bit number reads as missing.
    std::int32_t RegNumGet(const QString& keyPath, const QString& name) const;

private:
    static QString fullKeyPath(const QString& keyPath);
    platform::settings::Registry registry_;
};

} // namespace services
