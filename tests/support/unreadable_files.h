#pragma once
// Files a list cannot read: a pipe (a read would wait for ever),
// a link to one, a dangling link; a link to a file elsewhere is
// read as usual. One table, so every list meets them all.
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

// Link targets go in `elsewhere`, outside the data folder;
// a linked file holds `bytes`.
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

inline QString unreadableEntry(const QString& path, Standing standing, const QString& notRegular, const QString& cannotRead)
{
    return path + ": " + (standing == Standing::LinkNowhere ? cannotRead : notRegular);
}

inline QString unreadableFilesMessage(const QString& head, const QStringList& pathsAndReasons)
{
    QString message = head;
    for (const QString& entry : pathsAndReasons)
        message += "\n   " + entry;
    return message;
}

// Measurement files 4 to 6 of `folder`; returns their entries.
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
