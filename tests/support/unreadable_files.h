#pragma once
// Files a list cannot read, as a user may leave them in a data folder: a named pipe (a read
// would wait for a writer for ever), a link to one, a link leading nowhere; and, read as
// today, a link to a regular file elsewhere. Made from one table so every list meets them all.
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

enum class Standing { Pipe, LinkToPipe, LinkNowhere, LinkToFile };

inline const char* nameOf(Standing standing)
{
    switch (standing) {
    case Standing::Pipe: return "pipe";
    case Standing::LinkToPipe: return "link to a pipe";
    case Standing::LinkNowhere: return "link leading nowhere";
    case Standing::LinkToFile: return "link to a file elsewhere";
    }
    return "";
}

// Puts at `path` what `standing` names; a link's target lies in `elsewhere` (outside the data
// folder) and, for a link to a file, holds `bytes`.
inline void makeStanding(Standing standing, const QString& path, const QString& elsewhere, const QByteArray& bytes = {})
{
    QDir().mkpath(QFileInfo(path).path());
    QDir().mkpath(elsewhere);
    const QString target = elsewhere + '/' + QString::number(qHash(path), 16) + '_' + QFileInfo(path).fileName();
    switch (standing) {
    case Standing::Pipe:
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0) << path.toStdString();
        return;
    case Standing::LinkToPipe:
        ASSERT_EQ(::mkfifo(QFile::encodeName(target).constData(), 0644), 0) << target.toStdString();
        break;
    case Standing::LinkNowhere:
        break;
    case Standing::LinkToFile: {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << target.toStdString();
        break;
    }
    }
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()), 0)
        << path.toStdString();
}

// How a list names what `standing` names at `path`: the path and why it is not read.
inline QString unreadableEntry(const QString& path, Standing standing, const QString& notRegular, const QString& cannotRead)
{
    return path + ": " + (standing == Standing::LinkNowhere ? cannotRead : notRegular);
}

// The message about files that cannot be read: its head, then each "path: reason".
inline QString unreadableFilesMessage(const QString& head, const QStringList& pathsAndReasons)
{
    QString message = head;
    for (const QString& entry : pathsAndReasons)
        message += "\n   " + entry;
    return message;
}

// Makes the fourth, fifth and sixth measurement files of `folder` a pipe, a link to one and a
// link leading nowhere; the entries a list gives for them.
inline QStringList makeUnreadableMeasurements(const QString& folder, const QString& elsewhere, const QString& notRegular,
                                              const QString& cannotRead)
{
    const struct {
        const char* name;
        Standing standing;
    } unreadable[] = {{"/250630_100400_0001-01-04.csv", Standing::Pipe},
                      {"/250630_100500_0001-01-05.csv", Standing::LinkToPipe},
                      {"/250630_100600_0001-01-06.csv", Standing::LinkNowhere}};
    QStringList entries;
    for (const auto& file : unreadable) {
        makeStanding(file.standing, folder + file.name, elsewhere);
        entries << unreadableEntry(folder + file.name, file.standing, notRegular, cannotRead);
    }
    return entries;
}
