#pragma once
// Read-only folders while this lives; writable again after,
// so the temporary home can be removed.
#include <QFile>
#include <QStringList>

struct ReadOnlyFolders {
    explicit ReadOnlyFolders(QStringList paths) : folders(std::move(paths))
    {
        for (const QString& folder : folders)
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    }
    ~ReadOnlyFolders()
    {
        for (const QString& folder : folders)
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ReadOnlyFolders(const ReadOnlyFolders&) = delete;
    ReadOnlyFolders& operator=(const ReadOnlyFolders&) = delete;

    QStringList folders;
};
