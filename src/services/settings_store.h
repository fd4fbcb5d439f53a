#pragma once
// Settings under HKCU\Software\<key path>.
#include "platform/settings/registry.h"

#include <QString>

namespace services {

// Key paths, below "Software\".
inline const QString SystemKeyPath = QStringLiteral("Orvanta\\KVT-2700\\System");
inline const QString PvColourKeyPath = QStringLiteral("Orvanta\\KVT-2700\\System\\Report\\Color\\PV");
inline const QString IvColourKeyPath = QStringLiteral("Orvanta\\KVT-2700\\System\\Report\\Color\\IV");

class SettingsStore {
public:
    explicit SettingsStore(const QString& settingsFile);

    // True when written.
    [[nodiscard]] bool RegStrSet(const QString& keyPath, const QString& name, const QString& value);
    [[nodiscard]] bool RegNumSet(const QString& keyPath, const QString& name, std::int32_t value);
    // A missing value reads as "" or 0.
    QString RegStrGet(const QString& keyPath, const QString& name) const;
    // Not a whole 32-bit number: 0, as missing.
    std::int32_t RegNumGet(const QString& keyPath, const QString& name) const;

private:
    static QString fullKeyPath(const QString& keyPath);
    platform::settings::Registry registry_;
};

} // namespace services
