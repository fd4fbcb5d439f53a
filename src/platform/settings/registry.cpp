/*
 * Keeps named values in an INI file, addressed by backslash key paths below a root key. Each read
 * or write opens its own QSettings on the file; writes are checked first and synced at once, so
 * that the result tells whether the value reached the file. Numbers go through the same paths as
 * text.
 */
#include "platform/settings/registry.h"

#include "platform/numbers/number_text.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace platform::settings {

namespace {

// Read-only binds root too, as on Windows.
bool mayWrite(const QString& file)
{
    const QFileInfo info(file);
    // No file yet: it is enough that its folder exists or can be made; a failure to create the
    // file itself shows up at the sync in write.
    if (!info.exists())
        return QDir().mkpath(info.absolutePath());
    const QFileDevice::Permissions anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.isFile() && info.isWritable() && (info.permissions() & anyWrite);
}

} // namespace

Registry::Registry(QString file, QString rootKey) : file_(std::move(file)), rootKey_(std::move(rootKey)) {}

QString Registry::settingsKey(const QString& keyPath, const QString& name) const
{
    QString path = keyPath;
    // With root Root\App, the path root\app\Print and name Size give Print/Size, while Root\Apple
    // stays whole: the character after the root must be a backslash.
    if (path.startsWith(rootKey_, Qt::CaseInsensitive) && (path.size() == rootKey_.size() || path[rootKey_.size()] == '\\'))
        path = path.mid(rootKey_.size());
    QStringList parts = path.split('\\', Qt::SkipEmptyParts);
    parts << name;
    return parts.join('/');
}

bool Registry::write(const QString& key, const QVariant& value)
{
    if (!mayWrite(file_))
        return false;
    QSettings settings(file_, QSettings::IniFormat);
    // Read before setValue hides it, for the way back below.
    const QVariant before = settings.value(key);
    settings.setValue(key, value);
    // Writes now; otherwise status could not yet know of a failure.
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    // QSettings caches the failed change per process:
    // put the old value back.
    if (before.isValid())
        settings.setValue(key, before);
    else
        settings.remove(key);
    return false;
}

bool Registry::setText(const QString& keyPath, const QString& name, const QString& value)
{
    return write(settingsKey(keyPath, name), value);
}

bool Registry::setNumber(const QString& keyPath, const QString& name, std::int32_t value)
{
    return write(settingsKey(keyPath, name), value);
}

std::optional<QString> Registry::text(const QString& keyPath, const QString& name) const
{
    QSettings settings(file_, QSettings::IniFormat);
    const QVariant value = settings.value(settingsKey(keyPath, name));
    if (!value.isValid())
        return std::nullopt;
    // Commas read as a list: join it back.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(',');
    return value.toString();
}

std::optional<std::int32_t> Registry::number(const QString& keyPath, const QString& name) const
{
    // An INI value comes back as text, so the number is parsed from there.
    const std::optional<QString> stored = text(keyPath, name);
    if (!stored)
        return std::nullopt;
    return numbers::parseInt32(*stored);
}

} // namespace platform::settings
