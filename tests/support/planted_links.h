#pragma once
// A symlink where a data file should be, as a share may
// carry: to a FIFO (a device would need root) or a file
// elsewhere. Writes must leave all of it alone.
#include "support/old_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

enum class Planted { LinkToFifo, LinkOutside };
inline constexpr Planted EveryPlanted[] = {Planted::LinkToFifo, Planted::LinkOutside};

inline const char* plantedName(Planted planted)
{
    return planted == Planted::LinkToFifo ? "a link to a FIFO" : "a link out of the folder";
}

class PlantedLink {
public:
    // Replaces `path`, the test's own file.
    PlantedLink(const QString& path, Planted planted) : path_(path)
    {
        QFile::remove(path);
        QDir().mkpath(QFileInfo(path).path());
        if (planted == Planted::LinkToFifo) {
            target_ = outside_.filePath("device");
            EXPECT_EQ(::mkfifo(QFile::encodeName(target_).constData(), 0666), 0);
        } else {
            target_ = outside_.filePath("elsewhere.csv");
            writeOldFile(target_, "another folder's file\r\n");
        }
        before_ = statusOf(target_);
        EXPECT_TRUE(QFile::link(target_, path));
    }

    const QString& path() const { return path_; }

    // `movedTo`: where the program set the link aside.
    void expectUntouched(const QString& movedTo = {}) const
    {
        const QString link = movedTo.isEmpty() ? path_ : movedTo;
        EXPECT_TRUE(QFileInfo(link).isSymLink()) << link.toStdString();
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), target_);
        const struct stat after = statusOf(target_);
        EXPECT_EQ(after.st_mode, before_.st_mode);
        EXPECT_EQ(after.st_ino, before_.st_ino);
        EXPECT_EQ(after.st_mtim.tv_sec, before_.st_mtim.tv_sec);
        EXPECT_EQ(after.st_mtim.tv_nsec, before_.st_mtim.tv_nsec);
        if (S_ISREG(after.st_mode))
            EXPECT_EQ(readFile(target_), "another folder's file\r\n");
        EXPECT_EQ(QDir(outside_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{QFileInfo(target_).fileName()});
    }

private:
    static struct stat statusOf(const QString& path)
    {
        struct stat status {};
        EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
        return status;
    }

    QTemporaryDir outside_;
    QString path_;
    QString target_;
    struct stat before_ {};
};
