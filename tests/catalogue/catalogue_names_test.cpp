// Names the Windows program can use.
#include "catalogue_page_support.h"

#include "services/main_frame.h"
#include "text/core/text_numbers.h"

#include <QDir>

using platform::dialogs::Answer;
using services::MainButton;

namespace {

// Drives the main window's buttons with scripted dialog answers and then compares the folders on
// disk with what the catalogue has selected.
class CatalogueNamesTest : public CataloguePageTest {
protected:
    void click(int button)
    {
        asHandler([&] { mainWindow().CmdBtn[button].Click(); });
    }
    QString text(int number) { return program().langText(number); }
    // Sorted by name and without the dot entries, so a result can be compared directly with a
    // literal list.
    static QStringList entries(const QString& folder, QDir::Filters kind)
    {
        return QDir(folder).entryList(kind | QDir::NoDotAndDotDot, QDir::Name);
    }
    // Each kind keeps its own table and its own current maker index; the two must be taken from
    // the same kind.
    QString chosenMaker(catalogue::Kind kind)
    {
        const auto& state = program().catalogue;
        return kind == catalogue::Kind::Module ? state.ModuleCatalog.maker(state.ModuleMakerCur).Name
                                               : state.PowConCatalog.maker(state.PowConMakerCur).Name;
    }
};

} // namespace

// Trailing periods and blanks go, as on a Windows
// disk, so the Windows program finds the folder.
TEST_F(CatalogueNamesTest, ANewMakerFolderIsMadeTheWindowsWayAndFoundUnderEitherSpelling)
{
    struct Case {
        QStringList before;
        QStringList after;
        QString chosen;
    };
    const Case cases[] = {
        {{}, {"ABC Co"}, "ABC Co"},
        {{"ABC Co."}, {"ABC Co."}, "ABC Co."},
        {{"ABC Co"}, {"ABC Co"}, "ABC Co"},
    };
    mainWindow();
    // Kind, button and root belong together. Both tuples need one identical type, or the braced
    // list could not be deduced.
    for (const auto& [kind, button, root] : {std::tuple{catalogue::Kind::Module, int(MainButton::NewModuleMaker), modules()},
                                             std::tuple{catalogue::Kind::PowCon, int(MainButton::NewPowConMaker), powCons()}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(root.toStdString() + " " + c.before.join('|').toStdString());
            // Removes the root itself, so in the case with no folder beforehand the click has to
            // create the root as well as the maker folder.
            ASSERT_TRUE(QDir(root).removeRecursively());
            for (const QString& folder : c.before)
                ASSERT_TRUE(QDir().mkpath(root + '/' + folder));
            // The answer is queued before the click, because the name is asked for while the click
            // is being handled.
            dialogs().answerInput("ABC Co.");
            click(button);
            EXPECT_EQ(entries(root, QDir::Dirs), c.after);
            EXPECT_EQ(chosenMaker(kind), c.chosen);
        }
        // Only periods and blanks: nothing left.
        dialogs().answerInput(". .").answer(Answer::Ok, text(texts::BadName));
        click(button);
        // The refused name must leave the disk as the last case left it, with the single folder
        // "ABC Co".
        EXPECT_EQ(entries(root, QDir::Dirs), cases[2].after);
        EXPECT_FALSE(dialogs().pending());
    }
}

// A comma would split a module name in a layout file;
// a power conditioner's model has a line of its own.
TEST_F(CatalogueNamesTest, AModuleModelNameTakesNoCommaAsItIsTyped)
{
    // Both makers are on disk before the window is first asked for, so that row 1 of each maker
    // list has something to select.
    ASSERT_TRUE(QDir().mkpath(modules() + "/KJ Solar"));
    ASSERT_TRUE(QDir().mkpath(powCons() + "/KJ Power"));
    mainWindow();
    clickMaker(0, 1);
    dialogs().answerInput("KJ,250,");
    click(MainButton::NewModule);
    EXPECT_FALSE(dialogs().pending());
    // Both commas are dropped, turning "KJ,250," into "KJ250", yet exactly one note is expected.
    EXPECT_EQ(dialogs().notes(), QStringList{text(texts::ModelNameCommaRefused) + "\n,"});
    EXPECT_EQ(entries(modules() + "/KJ Solar", QDir::Files), QStringList{"KJ250.dat"});
    EXPECT_EQ(gridTexts(page().MfgSerialNoList[0]), QStringList{"KJ250"});

    clickMaker(1, 1);
    dialogs().answerInput("P,4");
    click(MainButton::NewPowCon);
    // The same typing for a power conditioner keeps its comma, in the file name too.
    EXPECT_EQ(entries(powCons() + "/KJ Power", QDir::Files), QStringList{"P,4.dat"});
}
