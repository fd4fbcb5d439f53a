#pragma once
// A fresh program in a temporary home for each test: its own program folder with the shipped
// language files, settings file, data root and scripted dialogs. Nothing is shared between tests.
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
    // The dialogs the program runs with: the scripted ones unless a fixture puts real ones in.
    virtual platform::dialogs::Dialogs& runtimeDialogs() { return dialogs_; }

    // The program, made on first use so a test can arrange files and settings first.
    Program& program();
    platform::dialogs::ScriptedDialogs& dialogs() { return dialogs_; }
    platform::sys::SystemInfo& system() { return runtime_->info; }
    bool ended() const { return runtime_->ending.ended(); }
    // What the program asked the desktop to open.
    const QStringList& shellOpened() const { return shellOpened_->opened; }

    QString home() const { return dir_.path() + "/home"; }
    QString programFolder() const { return dir_.path() + "/program"; }
    QString dataRoot() const { return home() + "/data"; }
    QString path(const QString& relative) const { return dir_.path() + '/' + relative; }

    // Printing goes into PDF files here, never to a real printer.
    QString printedFolder() const { return dir_.path() + "/printed"; }
    // Absolute paths of the PDF files printed, sorted by name.
    QStringList printedFiles() const;
    // Fixes the program's clock, so that printed files get known names.
    void setNow(const QDateTime& time);
    void setPrintTarget(std::unique_ptr<platform::print::PrintTarget> target);

    // Lists the shipped languages and loads English, with the data root as the data folder.
    void loadEnglishWithDataRoot();
    // Every empty text of the loaded language reads "#N", so a test can tell which message came.
    void markMissingTexts();

    // Runs code as an event handler would: an end of the program stops it there.
    void asHandler(const std::function<void()>& handler);

private:
    QTemporaryDir dir_;
    platform::dialogs::ScriptedDialogs dialogs_;
    std::unique_ptr<platform::Runtime> runtime_;
    std::unique_ptr<Program> program_;
    platform::sys::RecordingShellOpen* shellOpened_ = nullptr;
};

// Writes bytes to a file, making its folders.
void writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);
