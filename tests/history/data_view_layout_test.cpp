// Every shipped language: captions whole, a blank apart.
#include "history/ui/data_view_page.h"
#include "shell/ui/main_window.h"
#include "support/program_fixture.h"
#include "text/core/text_numbers.h"
#include "text/language_files.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabBar>

namespace {

using history::DataViewPage;

// Each test runs once for every language key in the list at the end of the file.
class DataViewLayoutTest : public ProgramFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // Puts the program into the language under test before handing out its page. The order counts:
    // the folder is set before the language list is built, and the key is looked up in that list
    // to get the row LanguageSetup takes. Tests call this once and keep the reference.
    DataViewPage& page()
    {
        program().lang.LangDir = programFolder() + "/LANGUAGE/";
        text::buildLanguageList(program().lang);
        program().shell.SaveFolder = dataRoot();
        const std::optional<int> row = text::findLanguage(program().lang.LangList, GetParam());
        EXPECT_TRUE(row.has_value());
        shell::FrmMain& main = program().windows.FrmMain.get();
        asHandler([&] { main.LanguageSetup(*row); });
        return main.dataViewPage();
    }
};

// In the parent's pixels.
QRect textBox(const platform::ui::Label& label)
{
    // Measures the caption as drawn in the label's font, since the label itself may be wider or
    // narrower. Only left and width come from the text; top and height are the label's.
    const auto* widget = qobject_cast<const QLabel*>(label.widget());
    const int width = widget->fontMetrics().horizontalAdvance(widget->text());
    const QRect box = widget->geometry();
    switch (label.Alignment()) {
    // QRect::right() is the last pixel inside, hence the + 1. A label at 10 with width 50 ends at
    // 59, so a text 20 wide starts at 59 + 1 - 20 = 40 and also ends at 59.
    case platform::ui::Alignment::Right: return {box.right() + 1 - width, box.top(), width, box.height()};
    case platform::ui::Alignment::Center: return {box.center().x() - width / 2, box.top(), width, box.height()};
    case platform::ui::Alignment::Left: break;
    }
    return {box.left(), box.top(), width, box.height()};
}

} // namespace

// Left to right: texts whole, a blank apart.
void expectApartAndWhole(const std::vector<const platform::ui::Label*>& line)
{
    // Each label is compared with the one before it, so callers must pass them from left to right;
    // in another order the gap turns negative and the check fails.
    const platform::ui::Label* previous = nullptr;
    for (const platform::ui::Label* label : line) {
        const QString text = label->Caption();
        const QRect box = textBox(*label);
        // A text too wide for its label sticks out on the right if aligned left, and on the left
        // if aligned right.
        EXPECT_TRUE(label->widget()->geometry().contains(box)) << text.toStdString() << " is cut";
        if (previous) {
            const int blank = label->widget()->fontMetrics().horizontalAdvance(u' ');
            EXPECT_FALSE(label->widget()->geometry().intersects(previous->widget()->geometry()))
                << previous->Caption().toStdString() << " and " << text.toStdString();
            // With the previous text ending at pixel 59 and this one starting at 65, 65 - 59 - 1 =
            // 5 pixels are free, and a space must fit into them.
            EXPECT_GE(box.left() - textBox(*previous).right() - 1, blank)
                << previous->Caption().toStdString() << " runs into " << text.toStdString();
        }
        previous = label;
    }
}

TEST_P(DataViewLayoutTest, TheModuleColumnCaptionsStandApartAndWhole)
{
    DataViewPage& p = page();
    for (int group = 0; group < history::StringGroups; ++group) {
        std::vector<const platform::ui::Label*> captions;
        // The labels go in steps of ten for each group: 6 to 11 for group 0, 16 to 21 for group 1.
        for (int column = 0; column < 6; ++column)
            captions.push_back(&p.LblViewMess[10 * group + 6 + column]);
        expectApartAndWhole(captions);
    }
}

// As long as catalogues write them.
TEST_P(DataViewLayoutTest, TheCoefficientsStandApartFromTheNextCaption)
{
    DataViewPage& p = page();
    for (int group = 0; group < history::StringGroups; ++group) {
        // Fixed text in all four values keeps the widths independent of any loaded data.
        for (platform::ui::ControlArray<platform::ui::Label>* value : {&p.LblAlpha, &p.LblBeta, &p.LblRs, &p.LblK})
            (*value)[group].setCaption("-0.0059");
        // Title and value pairs that share a line are checked together, so that a value is also
        // held apart from the title after it.
        expectApartAndWhole({&p.LblAlphaTitle[group], &p.LblAlpha[group], &p.LblBetaTitle[group], &p.LblBeta[group]});
        expectApartAndWhole({&p.LblRsTitle[group], &p.LblRs[group], &p.LblKTitle[group], &p.LblK[group]});
    }
}

TEST_P(DataViewLayoutTest, EachStringGroupHasItsFrameAroundItsThreeFrames)
{
    DataViewPage& p = page();
    for (int group = 0; group < history::StringGroups; ++group) {
        ASSERT_TRUE(p.FraStringSel.contains(group)) << group;
        const platform::ui::Frame& outer = p.FraStringSel[group];
        EXPECT_EQ(outer.Caption(), program().langText(texts::StringGroupFrame)) << group;
        const auto* box = qobject_cast<const QGroupBox*>(outer.widget());
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->title()), box->width()) << group;
        // Whole in the tab control, below its tabs.
        const QWidget* tabs = p.SSTab1.widget();
        // The frame's own geometry is relative to its parent, so it is mapped into the tab
        // control, where the tab bar's geometry can be compared with it.
        const QRect onTabs(box->mapTo(tabs, QPoint(0, 0)), box->size());
        EXPECT_TRUE(QRect(QPoint(0, 0), tabs->size()).contains(onTabs)) << group;
        EXPECT_GT(onTabs.top(), tabs->findChild<QTabBar*>()->geometry().bottom()) << group;
        for (const platform::ui::Frame* inner : {&p.FraViewModule[group], &p.FraViewPowCon[group], &p.FraViewPmCorrect[group]}) {
            // The next checks rely on this parent: a child's geometry is relative to it, which is
            // why a rectangle starting at 0, 0 stands for the outer frame.
            EXPECT_EQ(inner->widget()->parentWidget(), outer.widget()) << group;
            EXPECT_TRUE(QRect(QPoint(0, 0), box->size()).contains(inner->widget()->geometry())) << group;
            // Below the outer frame's caption.
            EXPECT_GE(inner->widget()->y(), box->fontMetrics().height()) << group;
        }
        // Rows and string total stay in the frame.
        const QWidget* module = p.FraViewModule[group].widget();
        // Direct children only, as deeper ones have their positions relative to another widget.
        for (const QWidget* child : module->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(QRect(QPoint(0, 0), module->size()).contains(child->geometry())) << group;
    }
}

// A language missing from these keys has its captions checked by none of the tests above.
INSTANTIATE_TEST_SUITE_P(ShippedLanguages, DataViewLayoutTest, ::testing::Values("1", "81"));
