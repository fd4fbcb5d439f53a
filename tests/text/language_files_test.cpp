/*
 * Follows a language file from its listing, through the choice of a row, to the texts and dialog
 * words it loads. Tests of the rules write small files into a folder of their own and call
 * listLanguages(); tests of the real wording point LangDir at the copies beside the program.
 * Either way the list must be built before LanguageRead or chooseLanguage, which work with its
 * rows. Dialogs are scripted, so an error box that a test did not announce fails it in TearDown.
 */
#include "platform/error_box.h"
#include "platform/files/cp932.h"
#include "support/program_fixture.h"
#include "text/core/text_numbers.h"
#include "text/language_files.h"

#include <QDir>

using namespace text;
using platform::dialogs::Answer;

namespace {

// The first line is the name, the second the number, and further texts start at number 2. Each
// line ends in CR LF, so ("A", "1") gives "A\r\n1\r\n".
QByteArray languageFile(const QString& name, const QString& number, const QStringList& more = {})
{
    QStringList lines{name, number};
    lines += more;
    return platform::files::encodeCp932(lines.join("\r\n") + "\r\n");
}

} // namespace

class LanguageFilesTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        languageDir = path("lang/");
        QDir().mkpath(languageDir);
    }

    void addFile(const QString& file, const QByteArray& bytes) { writeFile(languageDir + file, bytes); }

    // Call it after the files are written: the list shows the folder as it is now, and a later
    // addFile() needs another call.
    void listLanguages()
    {
        program().lang.LangDir = languageDir;
        buildLanguageList(program().lang);
    }

    QString storedLanguage() { return program().settings.RegStrGet(services::SystemKeyPath, "Language"); }

    QString languageDir;
};

// The files are written out of order, so the list's order comes from the listing. Two of the six
// stay: the others have no second line for a number, a hidden name, or an ending other than .txt.
TEST_F(LanguageFilesTest, ListsUsableFilesInFixedOrderAndSkipsShortOnes)
{
    addFile("b.txt", languageFile("B", "2"));
    addFile("A.txt", languageFile("A", "1"));
    addFile("one-line.txt", "Only a name\r\n");
    addFile("empty.txt", "");
    addFile(".hidden.txt", languageFile("H", "3"));
    addFile("notes.doc", languageFile("D", "4"));
    listLanguages();
    const auto& list = program().lang.LangList;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].file, "A.txt");
    EXPECT_EQ(list[0].name, "A");
    EXPECT_EQ(list[1].file, "b.txt");
    EXPECT_EQ(list[1].numberLine, "2");
}

TEST_F(LanguageFilesTest, ListsAtMost101Files)
{
    // Three padded digits make name order the same as number order. Of l000 to l101 the list keeps
    // rows 0 to 100, so l100.txt is last and l101.txt is dropped.
    for (int i = 0; i < 102; ++i)
        addFile(QString("l%1.txt").arg(i, 3, 10, QChar('0')), languageFile("L", QString::number(i + 1)));
    listLanguages();
    ASSERT_EQ(program().lang.LangList.size(), 101u);
    EXPECT_EQ(program().lang.LangList.back().file, "l100.txt");
}

// The lookup compares numbers, not spellings: "81" and "081" both find row 1, stored there as
// "081". Row 2 also begins with 81, yet the earlier row is the answer.
TEST_F(LanguageFilesTest, LookupByStoredNumber)
{
    const std::vector<LanguageEntry> list{{"E", "1", "e.txt"}, {"J", "081", "j.txt"}, {"X", "81 extra", "x.txt"},
                                          {"T", "2", "t.txt"}};
    struct Case {
        const char* stored;
        std::optional<int> row;
    };
    // Halves round to the even number: 1.5 and 2.5 both become 2 and find row 3. Words, an empty
    // value and a number too large for 32 bits find no row.
    for (const Case& c : {Case{"81", 1}, Case{"081", 1}, Case{"1", 0}, Case{"1.5", 3}, Case{"2.5", 3},
                          Case{"abc", std::nullopt}, Case{"99999999999", std::nullopt}, Case{"", std::nullopt}})
        EXPECT_EQ(findLanguage(list, c.stored), c.row) << c.stored;
}

// Japan takes the entry numbered 81, other countries the one numbered 1. Where the wanted number
// is not listed, 1 comes next and then the first entry: {fr, de} for Japan gives "033", in the
// file's own spelling with its zero. An empty list gives an empty string.
TEST_F(LanguageFilesTest, FirstRunRule)
{
    const LanguageEntry en{"E", "1", "e"}, ja{"J", "81", "j"}, de{"D", "44", "d"}, fr{"F", "033", "f"};
    EXPECT_EQ(firstRunLanguage({en, ja}, "Japan"), "81");
    EXPECT_EQ(firstRunLanguage({en, ja}, "United Kingdom"), "1");
    EXPECT_EQ(firstRunLanguage({de, en}, "JAPAN"), "1");
    EXPECT_EQ(firstRunLanguage({fr, de}, "Japan"), "033");
    EXPECT_EQ(firstRunLanguage({de, ja}, "Germany"), "44");
    EXPECT_EQ(firstRunLanguage({}, "Japan"), "");
}

TEST_F(LanguageFilesTest, FirstRunStoresTheChoice)
{
    addFile("en.txt", languageFile("English", "1"));
    addFile("ja.txt", languageFile("Japanese", "81"));
    system().country = "Japan";
    listLanguages();
    // The result is a row of the list, but the setting holds the file's number: row 1 is ja.txt,
    // stored as "81".
    EXPECT_EQ(chooseLanguage(program()), 1);
    EXPECT_EQ(storedLanguage(), "81");
}

TEST_F(LanguageFilesTest, StoredNumberWithoutFileChoosesAgain)
{
    addFile("en.txt", languageFile("English", "1"));
    listLanguages();
    // Each pass overwrites the "1" that the pass before stored, so each bad value meets the choice
    // afresh. The fixture's country is the United Kingdom, which leads to number 1.
    for (const char* stored : {"44", "abc", "99999999999"}) {
        ASSERT_TRUE(program().settings.RegStrSet(services::SystemKeyPath, "Language", stored));
        EXPECT_EQ(chooseLanguage(program()), 0) << stored;
        EXPECT_EQ(storedLanguage(), "1");
    }
}

TEST_F(LanguageFilesTest, TextNIsLineNPlusOne)
{
    // The empty fourth line keeps its place as text 3; skipping it would shift each text after it.
    addFile("en.txt", QByteArray("English\r\n1\r\ntwo\r\n\r\nfour\nfive"));
    listLanguages();
    LanguageRead(program(), 0);
    const TextTable& texts = program().lang.LangText;
    EXPECT_EQ(texts[0], "English");
    EXPECT_EQ(texts[1], "1");
    EXPECT_EQ(texts[2], "two");
    EXPECT_EQ(texts[3], "");
    EXPECT_EQ(texts[4], "four"); // a lone LF still ends a line
    EXPECT_EQ(texts[5], "five"); // the last line needs no line end
    EXPECT_EQ(texts[6], "");
    EXPECT_EQ(texts[999], "");
}

TEST_F(LanguageFilesTest, LoadingALanguageHandsTheDialogsItsWords)
{
    program().lang.LangDir = programFolder() + "/LANGUAGE/";
    buildLanguageList(program().lang);
    const struct {
        QString file;
        QString yes, cancel, qtLocale, diskFull;
    } cases[] = {{"Japanese.txt", "はい(&Y)", "キャンセル", "ja",
                  "ディスクがいっぱいです。ディスクの空きを増やしてから、もう一度実行してください。"},
                 {"English.txt", "&Yes", "Cancel", "en", "The disk is full. Free some space on it, then try again."}};
    for (const auto& c : cases) {
        // The row is looked up by file name, so the test does not depend on where the list puts
        // each language.
        const auto row = std::find_if(program().lang.LangList.begin(), program().lang.LangList.end(),
                                      [&](const LanguageEntry& entry) { return entry.file == c.file; });
        LanguageRead(program(), int(row - program().lang.LangList.begin()));
        EXPECT_EQ(dialogs().language().yes, c.yes);
        EXPECT_EQ(dialogs().language().cancel, c.cancel);
        EXPECT_EQ(dialogs().language().qtLocale, c.qtLocale);
        EXPECT_EQ(dialogs().language().faultCauses.at(platform::error::DiskFull), c.diskFull);
    }
}

// "ERROR No:" and the number stay; a fault's words too.
TEST_F(LanguageFilesTest, TheErrorBoxDescribesAFaultInTheLanguageLoaded)
{
    program().lang.LangDir = programFolder() + "/LANGUAGE/";
    buildLanguageList(program().lang);
    const struct {
        QString file;
        QString pathNotFound, printer, overflow;
    } cases[] = {{"Japanese.txt", "ERROR No:76 パスが見つかりません: /d/a.csv", "ERROR No:482 プリンターエラーです",
                  "ERROR No:6 オーバーフローしました"},
                 {"English.txt", "ERROR No:76 Path not found: /d/a.csv", "ERROR No:482 Printer error",
                  "ERROR No:6 Overflow"}};
    for (const auto& c : cases) {
        const auto row = std::find_if(program().lang.LangList.begin(), program().lang.LangList.end(),
                                      [&](const LanguageEntry& entry) { return entry.file == c.file; });
        LanguageRead(program(), int(row - program().lang.LangList.begin()));
        // Drops the boxes of the language before, so that texts() holds just this pass's four.
        dialogs().clear();
        // One answer for each of the four boxes below; one left over would fail the test in
        // TearDown.
        dialogs().answer(Answer::Ok).answer(Answer::Ok).answer(Answer::Ok).answer(Answer::Ok);
        platform::guarded(dialogs(), "Save", [] { platform::raiseFileError(platform::error::PathNotFound, "/d/a.csv"); });
        platform::guarded(dialogs(), "Print", [] { platform::raiseError(platform::error::Printer); });
        // The detail given is just the English description, so the Japanese box shows its own
        // words in its place.
        platform::guarded(dialogs(), "RoundUp", [] { platform::raiseError(platform::error::Overflow, "Overflow"); });
        // A detail that says more than the standard wording is shown as it stands, in English
        // under both languages.
        platform::guarded(dialogs(), "Load", [] { platform::raiseError(481, "Invalid picture: not a JPEG"); });
        const QStringList shown = dialogs().texts();
        ASSERT_EQ(shown.size(), 4);
        EXPECT_EQ(shown[0], c.pathNotFound + '\n' + program().langText(texts::PathNotFoundCause));
        EXPECT_EQ(shown[1], c.printer);
        EXPECT_EQ(shown[2], c.overflow);
        EXPECT_EQ(shown[3], "ERROR No:481 Invalid picture: not a JPEG");
    }
}

// English in the standard wording, Japanese in its own.
TEST_F(LanguageFilesTest, EveryNamedErrorIsDescribedInEachLanguage)
{
    namespace error = platform::error;
    program().lang.LangDir = programFolder() + "/LANGUAGE/";
    buildLanguageList(program().lang);
    const int numbers[] = {error::InvalidCall,      error::Overflow,         error::Subscript,
                           error::TypeMismatch,     error::BadFileName,      error::FileNotFound,
                           error::DiskFull,         error::InputPastEnd,     error::PermissionDenied,
                           error::PathFileAccess,   error::PathNotFound,     error::InvalidPropertyValue,
                           error::Printer};
    for (const QString file : {"English.txt", "Japanese.txt"}) {
        const auto row = std::find_if(program().lang.LangList.begin(), program().lang.LangList.end(),
                                      [&](const LanguageEntry& entry) { return entry.file == file; });
        LanguageRead(program(), int(row - program().lang.LangList.begin()));
        const auto& described = program().dialogs().language().errorDescriptions;
        for (const int number : numbers) {
            SCOPED_TRACE(file.toStdString() + " error " + std::to_string(number));
            const QString english = platform::errorDescription(number);
            // Checked with ASSERT, because at() below needs the entry to exist.
            ASSERT_TRUE(described.contains(number));
            // The English file must match the built-in wording exactly; the Japanese one must have
            // words of its own, without the English inside them.
            if (file == "English.txt")
                EXPECT_EQ(described.at(number), english);
            else
                EXPECT_FALSE(described.at(number).isEmpty() || described.at(number).contains(english));
        }
    }
}

TEST_F(LanguageFilesTest, OverlongFileLoadsTheFirstThousandTexts)
{
    QStringList lines;
    // Texts 2 to 1000 after the name and number make 1001 lines, one more than the table's 0 to
    // 999. The box reports error 9, yet text 999 is still loaded.
    for (int n = 2; n < 1001; ++n)
        lines << QString("text %1").arg(n);
    addFile("en.txt", languageFile("English", "1", lines));
    listLanguages();
    dialogs().answer(Answer::Ok, "ERROR No:9");
    LanguageRead(program(), 0);
    EXPECT_EQ(dialogs().log().at(0).title, "LanguageRead");
    EXPECT_EQ(program().langText(999), "text 999");
}

TEST_F(LanguageFilesTest, ExactlyThousandLinesLoadsQuietly)
{
    QStringList lines;
    // Texts 2 to 999 make 1000 lines with the first two, which just fills the table. No answer is
    // scripted, as no box may appear.
    for (int n = 2; n < 1000; ++n)
        lines << QString("text %1").arg(n);
    addFile("en.txt", languageFile("English", "1", lines));
    listLanguages();
    LanguageRead(program(), 0);
    EXPECT_EQ(program().langText(999), "text 999");
    EXPECT_TRUE(dialogs().log().empty());
}

TEST_F(LanguageFilesTest, DecodesCodePage932AndByteOrderMarkedUtf8)
{
    addFile("ja.txt", languageFile(QString::fromUtf8("日本語"), "81", {QString::fromUtf8("①～\\")}));
    // The three leading bytes mark the file as UTF-8; they must not turn up in text 0, which reads
    // "Deutsch".
    addFile("utf8.txt", QByteArray("\xEF\xBB\xBF") + QString::fromUtf8("Deutsch\r\n49\r\nGrüße\r\n").toUtf8());
    // In code page 932, 0x81 begins a two-byte character, and the CR after it cannot be the second
    // byte.
    addFile("bad.txt", QByteArray("Broken\r\n2\r\nok \x81\r\n"));
    listLanguages();
    ASSERT_EQ(program().lang.LangList.size(), 3u);
    LanguageRead(program(), 0); // bad.txt: the invalid byte is replaced, the rest kept
    EXPECT_TRUE(program().langText(2).startsWith("ok "));
    LanguageRead(program(), 1);
    EXPECT_EQ(program().langText(0), QString::fromUtf8("日本語"));
    EXPECT_EQ(program().langText(2), QString::fromUtf8("①～\\"));
    LanguageRead(program(), 2);
    EXPECT_EQ(program().langText(0), "Deutsch");
    EXPECT_EQ(program().langText(2), QString::fromUtf8("Grüße"));
}

// The file goes after the listing, so its row still exists when LanguageRead tries to open it.
// Error 53 is shown, and the table still counts as loaded, with empty texts, so later lookups give
// an empty string.
TEST_F(LanguageFilesTest, VanishedFileLeavesEmptyTable)
{
    addFile("en.txt", languageFile("English", "1", {"two"}));
    listLanguages();
    QFile::remove(languageDir + "en.txt");
    dialogs().answer(Answer::Ok, "ERROR No:53");
    LanguageRead(program(), 0);
    EXPECT_TRUE(program().lang.LangText.loaded());
    EXPECT_EQ(program().langText(2), "");
}
