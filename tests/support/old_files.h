#pragma once
// Dated a week back, before this run began.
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
