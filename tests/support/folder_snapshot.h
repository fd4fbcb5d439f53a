#pragma once
// A folder tree as one value, to compare a copy with its original.
// Files by bytes and mtime to the nanosecond, links by target.
// Pipes are never opened: a read would wait for a writer.
#include <QFile>
#include <QString>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <sys/stat.h>

inline std::map<std::string, std::string> folderSnapshot(const QString& folder)
{
    namespace fs = std::filesystem;
    const fs::path root(QFile::encodeName(folder).toStdString());
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = entry.path().lexically_relative(root).string();
        if (entry.is_symlink()) {
            entries[name] = "link to " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_directory()) {
            entries[name] = "folder";
        } else if (!entry.is_regular_file()) {
            entries[name] = "special file";
        } else {
            struct stat status {};
            ::lstat(entry.path().c_str(), &status);
            std::ifstream file(entry.path(), std::ios::binary);
            entries[name] = "file of " + std::to_string(status.st_mtim.tv_sec) + "." + std::to_string(status.st_mtim.tv_nsec)
                            + ": " + std::string(std::istreambuf_iterator<char>(file), {});
        }
    }
    return entries;
}
