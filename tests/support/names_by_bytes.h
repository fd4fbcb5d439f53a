#pragma once
// Paths as raw bytes, like cp932 names from Windows.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

// `parent` as the program spells it, `name` as stored.
inline QByteArray pathBytes(const QString& parent, const QByteArray& name)
{
    return QFile::encodeName(parent) + '/' + name;
}

inline void makeFolderBytes(const QByteArray& path) { ASSERT_EQ(::mkdir(path.constData(), 0755), 0) << path.constData(); }

inline void writeFileBytes(const QByteArray& path, const QByteArray& content)
{
    const int file = ::open(path.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    ASSERT_GE(file, 0) << path.constData();
    ASSERT_EQ(::write(file, content.constData(), size_t(content.size())), content.size());
    ::close(file);
}

inline bool existsBytes(const QByteArray& path) { return ::access(path.constData(), F_OK) == 0; }

// Qt cannot remove names it cannot decode.
inline void removeTreeBytes(const QByteArray& path)
{
    std::filesystem::remove_all(std::filesystem::path(path.toStdString()));
}

// `names` as folder/name, decoded as code page 932.
inline QString skippedNamesMessage(const QString& head, const QStringList& names, const QString& howTo,
                                   const QString& folder)
{
    QString message = head;
    for (const QString& name : names)
        message += "\n   " + name;
    return message + '\n' + howTo + "\n   convmv -f cp932 -t utf8 -r --notest '" + folder + "'";
}
