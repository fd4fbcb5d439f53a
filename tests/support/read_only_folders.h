#pragma once
// Folders that refuse every change while this lives (read and enter only); writable again at the
// end, so the test's temporary home can be removed.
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
