#pragma once
// A fresh program per test in its own temporary home.
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/runtime.h"
#include "program.h"
#include "support/qstring_printer.h"

#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Scripted unless a fixture puts real dialogs in.
    virtual platform::dialogs::Dialogs& runtimeDialogs() { return dialogs_; }

    // Made on first use: a test arranges files first.
    Program& program();
    platform::dialogs::ScriptedDialogs& dialogs() { return dialogs_; }
    platform::sys::SystemInfo& system() { return runtime_->info; }
    bool ended() const { return runtime_->ending.ended(); }
    // What the program asked the desktop to open.
    const QStringList& shellOpened() const { return shellOpened_->opened; }
    // As a bare window manager: nothing opens folders or pages.
    void desktopOpensNothing() { shellOpened_->opens = false; }

    QString home() const { return dir_.path() + "/home"; }
    QString programFolder() const { return dir_.path() + "/program"; }
    QString dataRoot() const { return home() + "/data"; }
    QString path(const QString& relative) const { return dir_.path() + '/' + relative; }

    // PDF files land here, never on a real printer.
    QString printedFolder() const { return dir_.path() + "/printed"; }
    // Absolute paths, sorted by name.
    QStringList printedFiles() const;
    // A fixed clock gives printed files known names.
    void setNow(const QDateTime& time);
    void setPrintTarget(std::unique_ptr<platform::print::PrintTarget> target);

    void loadEnglishWithDataRoot();
    // Empty texts read "#N", to tell which message came.
    void markMissingTexts();

    // An end of the program stops the handler there.
    void asHandler(const std::function<void()>& handler);

private:
    QTemporaryDir dir_;
    platform::dialogs::ScriptedDialogs dialogs_;
    std::unique_ptr<platform::Runtime> runtime_;
    std::unique_ptr<Program> program_;
    platform::sys::RecordingShellOpen* shellOpened_ = nullptr;
};

// Makes the file's folders too.
void writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);
