/*
 * Puts "Software\" before each key path and hands the call to the registry member; setters return
 * its result, getters turn a missing value into "" or 0.
 */
#include "services/settings_store.h"

namespace services {

SettingsStore::SettingsStore(const QString& settingsFile)
    : registry_(settingsFile, QStringLiteral("Software\\Orvanta\\KVT-2700"))
{
}

QString SettingsStore::fullKeyPath(const QString& keyPath)
{
    // A trailing separator names the same key.
    QString path = keyPath;
    // Both "A\B\" and "A\B" become "Software\A\B"; one separator at most is removed.
    if (path.endsWith('\\'))
        path.chop(1);
    return QStringLiteral("Software\\") + path;
}

bool SettingsStore::RegStrSet(const QString& keyPath, const QString& name, const QString& value)
{
    return registry_.setText(fullKeyPath(keyPath), name, value);
}

bool SettingsStore::RegNumSet(const QString& keyPath, const QString& name, std::int32_t value)
{
    return registry_.setNumber(fullKeyPath(keyPath), name, value);
}

QString SettingsStore::RegStrGet(const QString& keyPath, const QString& name) const
{
    return registry_.text(fullKeyPath(keyPath), name).value_or(QString());
}

std::int32_t SettingsStore::RegNumGet(const QString& keyPath, const QString& name) const
{
    return registry_.number(fullKeyPath(keyPath), name).value_or(0);
}

} // namespace services
