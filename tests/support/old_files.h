#pragma once
// A file as an earlier day left it: dated a week back, so older than this run of the program.
#include "support/program_fixture.h"

#include <QDateTime>
#include <QFile>

inline void writeOldFile(const QString& path, const QByteArray& bytes)
{
    writeFile(path, bytes);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << path.toStdString();
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDays(-7), QFileDevice::FileModificationTime));
}
