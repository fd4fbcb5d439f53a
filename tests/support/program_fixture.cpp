/*
 * Gives each test a runtime on temporary folders, with recorded shell opens and printing to PDF
 * files. SetUp makes the folders, copies the language files and swaps in the opener and print
 * target; program() builds the program on that runtime at its first call. TearDown destroys the
 * program, then fails the test for unexpected dialogs or unused answers.
 */
#include "program_fixture.h"

#include "platform/print/pdf_folder_target.h"
#include "text/language_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// A failed open records a failure and returns from this function only; the calling test runs on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void ProgramFixture::SetUp()
{
    ASSERT_TRUE(dir_.isValid());
    platform::sys::SystemInfo info;
    info.homeFolder = home();
    info.programFolder = programFolder();
    info.cacheFolder = home() + "/.cache/Orvanta/KVT-2700";
    info.configFile = home() + "/.config/Orvanta/KVT-2700.conf";
    info.documentsFolder = home() + "/Documents";
    info.runtimeFolder = dir_.path() + "/run";
    info.country = "United Kingdom";
    info.userName = "tester";
    for (const QString& folder : {info.homeFolder, info.programFolder, info.runtimeFolder})
        QDir().mkpath(folder);
    // As the build puts them beside the program.
    QDir languages(QStringLiteral(KVT_SOURCE_DIR) + "/LANGUAGE");
    QDir().mkpath(programFolder() + "/LANGUAGE");
    for (const QString& name : languages.entryList(QDir::Files))
        QFile::copy(languages.filePath(name), programFolder() + "/LANGUAGE/" + name);
    // runtimeDialogs() is virtual: called from SetUp, not a constructor, it reaches a derived
    // fixture's override.
    runtime_ = std::make_unique<platform::Runtime>(info, runtimeDialogs());
    // No test may start a real program on the desktop.
    auto opener = std::make_unique<platform::sys::RecordingShellOpen>();
    // Taken before the move leaves opener null; the runtime owns the object from then on.
    shellOpened_ = opener.get();
    runtime_->shellOpen = std::move(opener);
    // Nor print on a real printer.
    setPrintTarget(std::make_unique<platform::print::PdfFolderTarget>(
        printedFolder(), platform::print::DefaultPdfMarginsMillimetres, [this] { return runtime_->now(); }));
}

void ProgramFixture::TearDown()
{
    // The program is built on the runtime, so it goes first, and a dialog it shows while ending is
    // still counted below.
    program_.reset();
    for (const QString& text : dialogs_.unexpected())
        ADD_FAILURE() << "unexpected dialog: " << text.toStdString();
    EXPECT_FALSE(dialogs_.pending()) << "scripted answers left unused";
}

Program& ProgramFixture::program()
{
    if (!program_)
        program_ = std::make_unique<Program>(*runtime_);
    return *program_;
}

QStringList ProgramFixture::printedFiles() const
{
    QStringList files;
    for (const QFileInfo& file : QDir(printedFolder()).entryInfoList({"*.pdf"}, QDir::Files, QDir::Name))
        files << file.absoluteFilePath();
    return files;
}

void ProgramFixture::setNow(const QDateTime& time)
{
    // The print target from SetUp asks runtime_->now at each call, so a time set later still
    // reaches it.
    runtime_->now = [time] { return time; };
}

void ProgramFixture::setPrintTarget(std::unique_ptr<platform::print::PrintTarget> target)
{
    runtime_->printer->setTarget(std::move(target));
}

void ProgramFixture::asHandler(const std::function<void()>& handler)
{
    platform::sys::runHandler(runtime_->ending, handler);
}

void ProgramFixture::loadEnglishWithDataRoot()
{
    Program& p = program();
    p.lang.LangDir = programFolder() + "/LANGUAGE/";
    text::buildLanguageList(p.lang);
    ASSERT_EQ(p.lang.LangList.front().file, "English.txt");
    text::LanguageRead(p, 0);
    p.shell.SaveFolder = dataRoot();
}

// Call it once a language is loaded: text 7, if empty, then reads "#7", while filled texts stay.
void ProgramFixture::markMissingTexts()
{
    text::TextTable& texts = program().lang.LangText;
    for (int n = 0; n < text::TextTable::Size; ++n)
        if (texts[n].isEmpty())
            texts.set(n, QStringLiteral("#%1").arg(n));
}
