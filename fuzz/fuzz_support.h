/*
 * Cuts one fuzz input into files or packets, moves whole files to and from disk, and keeps one
 * program alive for a run. A target wraps its raw bytes with `inputBytes`, then splits them by
 * separator lines or by length bytes. Targets that need the whole program call `fuzzProgram`,
 * which builds it on first use with all its folders under one temporary directory.
 */
#pragma once
// What several fuzz targets share.
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/runtime.h"
#include "program.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace fuzz {

inline QByteArrayView inputBytes(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), qsizetype(size)};
}

// A separator line, so seeds stay readable text.
inline constexpr char FileSeparator[] = "\n=====\n";

// Gives at least one part, empty for empty input, so `files[0]` can be read without a check.
// Cutting stops at `most` parts, and the last one keeps further separators as plain content.
inline QByteArrayList inputFiles(QByteArrayView bytes, int most)
{
    QByteArrayList files;
    const QByteArray whole = bytes.toByteArray();
    qsizetype from = 0;
    while (files.size() + 1 < most) {
        const qsizetype at = whole.indexOf(FileSeparator, from);
        if (at < 0)
            break;
        files << whole.mid(from, at - from);
        // `sizeof` counts the closing null too: 8 - 1 = 7 characters are skipped.
        from = at + qsizetype(sizeof FileSeparator - 1);
    }
    files << whole.mid(from);
    return files;
}

// A length byte mod 65 (a packet's most plus one),
// then that many bytes; a cut last packet is kept.
inline QByteArrayList inputPackets(QByteArrayView bytes)
{
    QByteArrayList packets;
    for (qsizetype at = 0; at < bytes.size();) {
        // The cast keeps bytes above 127 from giving a negative remainder. A byte of 70 gives a
        // length of 5.
        const qsizetype length = static_cast<unsigned char>(bytes[at]) % 65;
        // A length byte at the very end leaves nothing to take and gives an empty packet.
        packets << bytes.sliced(at + 1, std::min(length, bytes.size() - at - 1)).toByteArray();
        at += 1 + length;
    }
    return packets;
}

inline void writeBytes(const QString& path, QByteArrayView bytes)
{
    // Drops the file name from the path and makes the folders before it.
    QDir().mkpath(path.section(u'/', 0, -2));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes.data(), bytes.size()) != bytes.size())
        std::abort();
}

inline QByteArray readBytes(const QString& path)
{
    // A file that cannot be opened reads the same as an empty one.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Pictures and event pumping need an application.
inline void makeApplication()
{
    // The application keeps references to `argc` and `argv`, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    // Must come before the application is built, since that is when Qt picks its platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
}

// One program for the whole run, in its own temporary home.
class FuzzProgram {
public:
    FuzzProgram() : runtime_(systemInfo(dir_.path()), dialogs_), program_(runtime_) {}

    Program& program() { return program_; }
    platform::dialogs::ScriptedDialogs& dialogs() { return dialogs_; }
    QString home() const { return dir_.path() + QStringLiteral("/home"); }

private:
    // Static because it runs while the members after `dir_` are still unbuilt.
    static platform::sys::SystemInfo systemInfo(const QString& root)
    {
        platform::sys::SystemInfo info;
        info.homeFolder = root + QStringLiteral("/home");
        info.programFolder = root + QStringLiteral("/program");
        info.cacheFolder = root + QStringLiteral("/cache");
        info.configFile = root + QStringLiteral("/home/KVT-2700.conf");
        info.documentsFolder = root + QStringLiteral("/documents");
        info.runtimeFolder = root + QStringLiteral("/run");
        info.country = QStringLiteral("Japan");
        // The cache and documents folders are named but not made here.
        for (const QString& folder : {info.homeFolder, info.programFolder, info.runtimeFolder})
            QDir().mkpath(folder);
        return info;
    }

    // The order matters: each member below is built from those above it, and destruction runs
    // backwards, so the folder goes last.
    QTemporaryDir dir_;
    platform::dialogs::ScriptedDialogs dialogs_;
    platform::Runtime runtime_;
    Program program_;
};

inline FuzzProgram& fuzzProgram()
{
    // State left by one input is still there for the next.
    static FuzzProgram program;
    return program;
}

} // namespace fuzz
