/*
 * Drives tab pages and menus through a real form and compares what the platform classes report
 * with the state of the Qt widgets and actions beneath them. The fixture builds the form on first
 * use, and Click handlers write to a shared log, whose order shows when and how often they ran.
 * Choices are made both from code and through Qt, by a mouse click or a triggered action. Misuse
 * is checked by the number of the error thrown.
 */
#include "platform/errors.h"
#include "platform/ui/command_button.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/tab_control.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>

using namespace platform::ui;

namespace {

// The tab control is declared before the buttons because their initialisers ask it for page 1.
// Members are built in order of declaration, so moving it down would use it before it exists.
class TabForm : public Form {
public:
    explicit TabForm(platform::Runtime& runtime) : Form(runtime)
    {
        setClientSize(9000, 6000);
        tabs.Move(0, 0, 8000, 5000);
    }
    TabControl tabs{*this, 4};
    CommandButton onFirst{tabs.page(1)};
    CommandButton hiddenOnFirst{tabs.page(1)};
};

class TabMenuTest : public ProgramFixture {
protected:
    // The form is shown at once, since Qt reports a child widget as visible only when its window
    // is shown.
    TabForm& form()
    {
        if (!form_) {
            form_ = std::make_unique<TabForm>(program().runtime);
            form_->Show();
        }
        return *form_;
    }
    TabControl& tabs() { return form().tabs; }
    std::vector<QString> log;

private:
    // Declared after log, so the form is destroyed first and its handlers never outlive the log
    // they write to.
    std::unique_ptr<TabForm> form_;
};

// Fails if store() throws nothing or throws another number. ADD_FAILURE lets the test go on, and
// exceptions of other types pass through.
void expectError(int number, const std::function<void()>& store)
{
    try {
        store();
        ADD_FAILURE() << "no error " << number;
    } catch (const platform::RuntimeError& error) {
        EXPECT_EQ(error.number(), number);
    }
}

} // namespace

TEST_F(TabMenuTest, TabStoresRunClickNestedAndOnlyOnChange)
{
    // Its handler sends the user back to another page.
    tabs().Click = [this](int previous) {
        log.push_back(QString("in %1->%2").arg(previous).arg(tabs().Tab()));
        if (tabs().Tab() == 1)
            tabs().setTab(3);
        log.push_back(QString("out %1").arg(tabs().Tab()));
    };
    tabs().setTab(1);
    log.push_back("after");
    tabs().setTab(3);
    // setTab(1) logs "in 0->1", then the handler's setTab(3) runs the whole inner call, "in 1->3"
    // and "out 3". The outer call resumes with tab 3 current, hence the second "out 3". The last
    // setTab(3) changes nothing and logs nothing.
    EXPECT_EQ(log, (std::vector<QString>{"in 0->1", "in 1->3", "out 3", "out 3", "after"}));
    EXPECT_EQ(tabs().widget()->findChild<QTabBar*>()->currentIndex(), 3);
    // Four tabs are numbered 0 to 3, so 4 is the first index out of range.
    expectError(380, [this] { tabs().setTab(4); });
}

TEST_F(TabMenuTest, ChoosingATabRunsClickFromTheUser)
{
    tabs().Click = [this](int previous) { log.push_back(QString("%1->%2").arg(previous).arg(tabs().Tab())); };
    auto* bar = tabs().widget()->findChild<QTabBar*>();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    EXPECT_EQ(log, std::vector<QString>{"0->2"});
    EXPECT_EQ(tabs().Tab(), 2);
}

TEST_F(TabMenuTest, ControlsShowWithTheirTabAndKeepTheirOwnFlag)
{
    form().hiddenOnFirst.setVisible(false);
    form().onFirst.Move(150, 600, 1500, 300);
    // Positions are given in twips, 15 to a pixel here: 150 becomes 10 and 600 becomes 40.
    EXPECT_EQ(form().onFirst.widget()->mapTo(tabs().widget(), QPoint()), QPoint(10, 40));
    EXPECT_FALSE(form().onFirst.widget()->isVisible());
    // Visible() gives the control's own flag, which stays true while its page is hidden; the
    // widget is seen only when both the flag and the page allow it.
    EXPECT_TRUE(form().onFirst.Visible());
    tabs().setTab(1);
    EXPECT_TRUE(form().onFirst.widget()->isVisible());
    EXPECT_FALSE(form().hiddenOnFirst.widget()->isVisible());
    EXPECT_FALSE(form().hiddenOnFirst.Visible());
    tabs().setTab(0);
    EXPECT_FALSE(form().onFirst.widget()->isVisible());
}

TEST_F(TabMenuTest, TabCaptionsAndStates)
{
    const char* captions[] = {"&Customers", "Data view", "Received", "Catalogue"};
    for (int tab = 0; tab < 4; ++tab)
        tabs().setTabCaption(tab, captions[tab]);
    tabs().setTabEnabled(2, false);
    tabs().setTabVisible(3, false);
    for (int tab = 0; tab < 4; ++tab) {
        EXPECT_EQ(tabs().TabCaption(tab), captions[tab]);
        EXPECT_EQ(tabs().TabEnabled(tab), tab != 2);
        EXPECT_EQ(tabs().TabVisible(tab), tab != 3);
    }
    tabs().setTab(3); // code may still show a hidden tab
    EXPECT_EQ(tabs().Tab(), 3);
    tabs().setTabs(2);
    EXPECT_EQ(tabs().Tabs(), 2);
    // Cutting four tabs to two removes the current tab 3, so the last one left, 1, becomes
    // current.
    EXPECT_EQ(tabs().Tab(), 1);
    expectError(380, [this] { (void)tabs().TabCaption(2); });
}

TEST_F(TabMenuTest, MenuItemsCaptionsSeparatorsChecksAndClicks)
{
    MenuItem file(form(), "File(&F)");
    MenuItem end(file, "End Program(&X)");
    MenuItem bar(file, "-");
    MenuItem language(file, "Language");
    language.setChecked(true);
    language.Click = [this] { log.push_back("language"); };
    end.Click = [this] { log.push_back("end"); };

    // Only the item made on the form goes into the menu bar; those made on file go into its menu.
    EXPECT_EQ(form().menuBar()->actions().size(), 1);
    const QList<QAction*> items = file.menu()->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), "End Program(&X)");
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_TRUE(items[2]->isChecked());

    // Qt flips a checkable action when it is triggered. The mark must stay as the code set it,
    // until setChecked changes it.
    language.action()->trigger(); // a choice shows the mark as it was
    EXPECT_TRUE(language.Checked());
    EXPECT_TRUE(language.action()->isChecked());
    end.setEnabled(false);
    // Qt ignores a trigger on a disabled action, so "end" is logged once, by the second trigger.
    end.action()->trigger();
    end.setEnabled(true);
    end.action()->trigger();
    EXPECT_EQ(log, (std::vector<QString>{"language", "end"}));

    // A later caption makes a separator and back. A separator
    // keeps no text: styles would draw it by the line.
    bar.setCaption("Backup");
    EXPECT_FALSE(bar.action()->isSeparator());
    EXPECT_EQ(bar.action()->text(), "Backup");
    end.setCaption("-");
    EXPECT_TRUE(end.action()->isSeparator());
    EXPECT_EQ(end.action()->text(), "");
    EXPECT_EQ(end.Caption(), "-");
    language.setChecked(false);
    EXPECT_FALSE(language.action()->isChecked());
}

TEST_F(TabMenuTest, MenuArrayElementsLoadAfterTheArrayAndUnload)
{
    MenuItem tools(form(), "Tools");
    MenuItem backup(tools, "Backup");
    MenuArray languages(tools, "-");
    MenuItem import(tools, "Import");
    languages.Click = [this](int index) { log.push_back(QString::number(index)); };

    // Element 0 comes with the array; Load adds the others and returns the new one for its
    // caption.
    for (int index = 1; index <= 3; ++index)
        languages.Load(index).setCaption(QString("Language %1").arg(index));
    languages[0].setVisible(false);
    languages.Unload(2);
    // Three kinds of misuse: 360 for loading an index already there, 362 for unloading the array's
    // first element, and 340 for an index not loaded.
    expectError(360, [&] { languages.Load(1); });
    expectError(362, [&] { languages.Unload(0); });
    expectError(340, [&] { languages.Unload(2); });
    expectError(340, [&] { (void)languages[2]; });
    languages.Load(4);

    QStringList shown;
    for (const QAction* action : tools.menu()->actions()) {
        // Any text left on a separator would show after the dash, and hidden items stand in
        // brackets.
        const QString item = action->isSeparator() ? "-" + action->text() : action->text();
        shown << (action->isVisible() ? item : "(" + item + ")");
    }
    // Element 4 keeps the array's "-" caption but is visible, although element 0 was hidden before
    // the load. Loaded elements stay ahead of Import, which was created before them.
    EXPECT_EQ(shown, (QStringList{"Backup", "(-)", "Language 1", "Language 3", "-", "Import"}));
    // Indexes 0, 1, 3 and 4 remain, so there are four elements; the highest index stays 4 despite
    // the gap.
    EXPECT_EQ(languages.count(), 4);
    EXPECT_EQ(languages.UBound(), 4);

    // The handler gets the element's index, not its place in the menu.
    languages[3].action()->trigger();
    languages[4].action()->trigger();
    EXPECT_EQ(log, (std::vector<QString>{"3", "4"}));
}

TEST_F(TabMenuTest, HiddenTopMenuTakesNoRoomAndPopsUp)
{
    const int clientHeight = form().ScaleHeight();
    MenuItem popup(form(), "PicDelete");
    popup.setVisible(false);
    MenuItem remove(popup, "Delete(&D)");
    remove.Click = [this] { log.push_back("delete"); };
    EXPECT_EQ(form().ScaleHeight(), clientHeight);

    // The call returns while the menu is still open, so the test can look at it, trigger an item
    // and hide it itself.
    PopupMenu(popup);
    EXPECT_TRUE(popup.menu()->isVisible());
    remove.action()->trigger();
    EXPECT_EQ(log, std::vector<QString>{"delete"});
    popup.menu()->hide();

    // A visible menu takes room from the client area;
    // controls stay below it.
    MenuItem file(form(), "File");
    EXPECT_LT(form().ScaleHeight(), clientHeight);
    form().tabs.setTop(0);
    EXPECT_EQ(form().tabs.widget()->mapTo(form().widget(), QPoint()).y(), form().menuBar()->height());
    form().setClientSize(9000, 6000);
    // The client size leaves out the menu bar, so asking for 6000 gives 6000 with the bar shown.
    EXPECT_EQ(form().ScaleHeight(), 6000);
}
