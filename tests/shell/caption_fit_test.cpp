// Long texts sit in narrow controls; a few pixels decide.
#include "catalogue/ui/array_window.h"
#include "shell/ui/folder_window.h"
#include "shell/ui/main_window.h"
#include "support/program_fixture.h"
#include "text/language_files.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

#include <climits>

namespace {

// Pixels a button's bevel and a combo's arrow take.
constexpr int ButtonMargin = 8;
// A combo 100 pixels wide leaves 76 for its text.
constexpr int ComboArrow = 24;

// Measures the text in the widget's own font. The height is left open, so wrapped text grows
// downwards and is then compared with the widget's height; a word too long to wrap shows as excess
// width.
bool fits(const QWidget& widget, const QString& text, int room, bool wrap = false)
{
    const int flags = Qt::AlignLeft | Qt::AlignTop | (wrap ? Qt::TextWordWrap : 0);
    const QRect needed = widget.fontMetrics().boundingRect(QRect(0, 0, room, INT_MAX), flags, text);
    return needed.width() <= room && needed.height() <= widget.height();
}

// Under the strip of a tab control around it.
bool coveredByOuterStrip(const QTabBar& strip)
{
    // Climbs through the parents and compares both strips in the coordinates of the same ancestor.
    // Only direct children are searched at each level, so strips on other pages are not met.
    for (QWidget* outer = strip.parentWidget(); outer; outer = outer->parentWidget())
        for (const QTabBar* outerStrip : outer->findChildren<QTabBar*>(Qt::FindDirectChildrenOnly))
            if (outerStrip != &strip
                && QRect(strip.mapTo(outer, QPoint(0, 0)), strip.size()).intersects(outerStrip->geometry()))
                return true;
    return false;
}

// Returns the texts that do not fit, from all widgets below root but not root itself.
QStringList clippedCaptions(const QWidget& root)
{
    QStringList clipped;
    for (const QWidget* w : root.findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            if (!fits(*label, label->text(), label->width(), label->wordWrap()))
                clipped << label->text();
        } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
            if (!fits(*button, button->text(), button->width() - ButtonMargin))
                clipped << button->text();
        } else if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
            if (box->fontMetrics().horizontalAdvance(box->title()) > box->width() - ButtonMargin)
                clipped << box->title();
        } else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
            // Checks the whole list, not just the item now shown.
            for (int i = 0; i < combo->count(); ++i)
                if (combo->fontMetrics().horizontalAdvance(combo->itemText(i)) > combo->width() - ComboArrow)
                    clipped << combo->itemText(i);
        } else if (const auto* strip = qobject_cast<const QTabBar*>(w)) {
            // A covered strip reports all its tabs; otherwise only tabs reaching outside the strip
            // are reported.
            for (int i = 0; i < strip->count(); ++i)
                if (coveredByOuterStrip(*strip) || !strip->rect().contains(strip->tabRect(i)))
                    clipped << strip->tabText(i);
        }
    }
    return clipped;
}

class CaptionFitTest : public ProgramFixture, public ::testing::WithParamInterface<const char*> {};

} // namespace

TEST_P(CaptionFitTest, NoCaptionIsCut)
{
    // The folder must be set before the list is built from it, and the list before the row is
    // looked up.
    program().lang.LangDir = programFolder() + "/LANGUAGE/";
    text::buildLanguageList(program().lang);
    program().shell.SaveFolder = dataRoot();
    const std::optional<int> row = text::findLanguage(program().lang.LangList, GetParam());
    ASSERT_TRUE(row.has_value());
    shell::FrmMain& main = program().windows.FrmMain.get();
    // The language is set before anything is measured, so the captions are those of the language
    // under test.
    asHandler([&] { main.LanguageSetup(*row); });

    QStringList clipped;
    for (int page : {shell::PageCustomers, shell::PageCatalogue})
        clipped << clippedCaptions(*main.SSTab.page(page).host());
    clipped << clippedCaptions(*program().windows.FrmArraySet.get().host());
    clipped << clippedCaptions(*program().windows.FrmFolderList.get().host());
    // On failure the cut texts themselves are printed.
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(" | ").toStdString();
}

// The test runs once for each value, with a fresh fixture, and looks the value up in the language
// list.
INSTANTIATE_TEST_SUITE_P(ShippedLanguages, CaptionFitTest, ::testing::Values("1", "81"));
