// Typed on the new page, kept after No: in sight.
#include "customer_page_support.h"

#include "text/core/text_numbers.h"

#include <QFile>

using platform::dialogs::Answer;

namespace {

// Shipped English is list row 0, Japanese row 1.
struct Language {
    int row;
    const char* page; // the word before the page number
    const char* of;
};
const Language languages[] = {{0, "Page", "of"}, {1, "\u30DA\u30FC\u30B8", "/"}};

// Customer 1 is stored with two histories, so pages 1 and 2 show h1 and h2, and page 3 is the new
// page with no history behind it. openCustomer has to run first in each round, since the other
// helpers count their steps from page 1.
class PendingHistoryPageTest : public CustomerPageTest {
protected:
    // Open on page 1 in `language`.
    void openCustomer(const Language& language)
    {
        // The tests run many rounds in one fixture, so the folders and files of the round before
        // have to go before the customer is stored again.
        QDir(users()).removeRecursively();
        QDir().mkpath(users());
        // These keys live in memory and outlast the folder. Left in place, the damaged file case
        // would make the saves of later rounds refuse for the wrong reason.
        state().DamagedFiles.clear();
        text::LanguageRead(program(), language.row);
        ASSERT_FALSE(dialogs().pending());
        page().applyCaptions(); // as the language menu does
        storeCustomer("1", "a", {"h1", "h2"});
        asHandler([&] { page().UserListIni(true); });
        open("1");
        // Dialogs shown while opening are dropped, so the log holds only what the test itself
        // brings up.
        dialogs().clear();
    }
    void step(int index) { asHandler([&] { page().CmdScl_Click(index); }); }
    // Types on new page 3, pages back to 2, answers No.
    void typeOnTheNewPageAndTurnItDown(const std::function<void()>& type)
    {
        // Two steps lead from page 1 over page 2 to page 3.
        step(customers::CustomerPage::NextPage);
        step(customers::CustomerPage::NextPage);
        type();
        // Set by hand so that leaving the page asks even when type() typed nothing. The answer
        // must be queued before the step that brings up the question.
        program().shell.EditFlags[shell::PageCustomers] = true;
        dialogs().answer(Answer::No, text(texts::SaveQuestion));
        step(customers::CustomerPage::PreviousPage);
    }
    QString label()
    {
        return page().LblPageCaption.Caption() + ' ' + page().LblPage.Caption() + ' ' + page().LblPageOf.Caption()
            + ' ' + page().LblTotalPage.Caption();
    }
    static QString pages(const Language& language, const QList<int>& numbers)
    {
        // For {1, 3} in English this gives "   [Page 1]   [Page 3]", with a no-break space before
        // each number.
        QString places;
        for (const int number : numbers)
            places += QString::fromUtf8("   [%1\u00A0%2]").arg(QString::fromUtf8(language.page)).arg(number);
        return places;
    }
};

} // namespace

TEST_F(PendingHistoryPageTest, ThePageLabelCountsTheNewPageWhileSomethingTypedThereWaits)
{
    struct Road {
        const char* name;
        std::function<void()> type;
        int total; // the pages the label counts on page 2
    };
    // Name, memo and contractor boxes each count as work waiting on page 3, so page 2 reads "Page
    // 2 of 3". With nothing typed only the two stored histories count, and it reads "Page 2 of 2".
    const Road roads[] = {
        {"a name", [this] { page().TxtIn[11].setText("roof"); }, 3},
        {"a memo", [this] { page().TxtIn[12].setText("panels dirty"); }, 3},
        {"a contractor", [this] { page().TxtCompanyTel[4].setText("555-0100"); }, 3},
        {"nothing", [] {}, 2},
    };
    for (const Language& language : languages)
        for (const Road& road : roads) {
            SCOPED_TRACE(std::string(road.name) + " in language " + std::to_string(language.row));
            openCustomer(language);
            typeOnTheNewPageAndTurnItDown(road.type);
            EXPECT_EQ(dialogs().log().size(), 1u);
            EXPECT_EQ(label(), QString::fromUtf8("%1 2 %2 %3").arg(QString::fromUtf8(language.page),
                                                                   QString::fromUtf8(language.of))
                                   .arg(road.total));
            // Back on the new page: the last of three.
            step(customers::CustomerPage::NextPage);
            // On the new page itself the total is 3 whether or not anything waits there, so the
            // case that counted 2 a moment ago also ends at 3/3.
            EXPECT_EQ(page().LblPage.Caption() + '/' + page().LblTotalPage.Caption(), "3/3");
        }
}

TEST_F(PendingHistoryPageTest, EveryRefusalThatComesFromAHistoryNamesItsPage)
{
    // One name of 230 letters is within the 255 bytes a file system usually allows, so these cases
    // are refused for the length of the whole path.
    const QString longName(230, u'n');
    struct Case {
        const char* name;
        std::function<void()> arrange; // on page 1 of customer 1 with "h1" and "h2"
        int refusal;
        QList<int> pages;              // the pages the warning names, in order
        // A function rather than a string, so that text() and users() are asked during the round,
        // after openCustomer has set the language.
        std::function<QString()> rest; // what the warning tells after them
    };
    const Case cases[] = {
        {"a name that cannot be a folder name on the new page",
         [&] { typeOnTheNewPageAndTurnItDown([&] { page().TxtIn[11].setText("a:b"); }); },
         texts::HistoryNameForbiddenCharacter, {3}, [] { return QStringLiteral("   [a:b]"); }},
        {"the name box on show",
         [&] {
             // The bad name stays in the box on show here. The warning then gives the page and the
             // rule, but does not repeat the name.
             step(customers::CustomerPage::NextPage);
             page().TxtIn[11].setText("x:y");
         },
         texts::HistoryNameForbiddenCharacter, {2}, [&] { return '\n' + text(texts::RuleForbiddenCharacter); }},
        {"the new page named as another history",
         [&] { typeOnTheNewPageAndTurnItDown([&] { page().TxtIn[11].setText("h1"); }); }, texts::HistoryNameTwice,
         {1, 3}, [] { return QString(); }},
        {"a memo on the new page without a name",
         [&] { typeOnTheNewPageAndTurnItDown([&] { page().TxtIn[12].setText("panels dirty"); }); },
         texts::UnnamedHistoryWithMemo, {3}, [] { return QString(); }},
        {"a measured history whose name was emptied",
         [&] {
             // Slot 1 is page 2, as slots count from 0. The date goes in before the page is shown,
             // and the name is emptied after.
             state().WorkHistoryList[1].Date = "25/06/01";
             step(customers::CustomerPage::NextPage);
             page().TxtIn[11].setText({});
         },
         texts::HistoryDateWithoutName, {2}, [] { return QString(); }},
        {"a path too long through the name on show",
         [&] {
             step(customers::CustomerPage::NextPage);
             page().TxtIn[11].setText(longName);
         },
         texts::PathTooLong, {2}, [] { return QString(); }},
        {"a path too long through the new page",
         [&] { typeOnTheNewPageAndTurnItDown([&] { page().TxtIn[11].setText(longName); }); }, texts::PathTooLong,
         {3}, [&] { return "   [" + longName + ']'; }},
        {"the new page's folder name taken by a file",
         [&] {
             // A history folder is called by page number and name, so "roof" on page 3 needs
             // "3_roof", which a plain file already holds.
             writeFile(users() + "/1_a/3_roof", "not a folder");
             typeOnTheNewPageAndTurnItDown([&] { page().TxtIn[11].setText("roof"); });
         },
         texts::FolderExists, {3}, [] { return QStringLiteral("   [3_roof]"); }},
        {"a damaged file of a history",
         [&] { state().DamagedFiles.insert(customers::damagedFileKey(1, "MeasData.csv")); }, texts::DamagedFile,
         {2}, [&] { return "   [" + users() + "/1_a/2_h2/MeasData.csv]"; }},
    };
    for (const Language& language : languages)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " in language " + std::to_string(language.row));
            openCustomer(language);
            c.arrange();
            // Drops the save question that paging back may have logged, so that exactly one
            // dialog, the refusal, is left to count.
            dialogs().clear();
            dialogs().answer(Answer::Ok, text(c.refusal));
            // Starts as true, so the check below fails if the click never hands back a result.
            bool saved = true;
            asHandler([&] { saved = page().CmdBtn0_Click(true); });
            EXPECT_FALSE(saved);
            ASSERT_EQ(asked().size(), 1);
            // For "a:b" typed on the new page, English expects the refusal text followed by "
            // [Page 3]   [a:b]".
            EXPECT_EQ(asked()[0], text(c.refusal) + pages(language, c.pages) + c.rest());
            // The refused save has neither made a folder for page 3 nor renamed the two that were
            // there.
            EXPECT_EQ(folders(users() + "/1_a"), (QStringList{"1_h1", "2_h2", text(texts::CustomerDocumentsFolder)}));
        }
}
