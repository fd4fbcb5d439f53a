// On screen and paper, at its given size.
#include "preview_text_boxes.h"
#include "print_support.h"

#include "history/ui/data_view_page.h"
#include "platform/print/caption_layout.h"
#include "text/core/text_numbers.h"

#include <QFontMetricsF>

namespace {

using namespace preview_boxes;
using platform::ui::Label;

// A shipped language: the name labels the test, the file is read from the source tree's LANGUAGE
// folder.
struct Language {
    const char* name;
    const char* file;
};

// GoogleTest finds this by the argument's namespace and prints the name instead of the struct's
// raw bytes.
void PrintTo(const Language& language, std::ostream* out) { *out << language.name; }

const Language languages[] = {{"English", "English.txt"}, {"Japanese", "Japanese.txt"}};

// The values serve both as tab numbers and as indexes into ViewNames.
const int views[] = {history::Measured, history::Normalised, history::Standard};

class ViewCaptionRoomTest : public PrintTest, public testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        PrintTest::SetUp();
        enterMarked(2);
        // Set before any report window opens, so that the captions are taken from this language.
        useShippedLanguage(QString::fromLatin1(GetParam().file));
    }

    void showView(int view)
    {
        // Switches the tab as a user's click would; the check after it makes sure that the page
        // accepted the change.
        asHandler([&] { page().SSTab3.setTab(view); });
        ASSERT_EQ(page().SSTab3.Tab(), view);
    }

    // In twips, at the size the sheet gave the label.
    static void expectWholeOnPaper(const Label& label, const char* sheet)
    {
        // The font is measured in twips at the given size, so its extents compare directly with
        // the label's width and height.
        const QFontMetricsF metrics(platform::print::twipsFont(label, label.GivenFontSize()));
        SCOPED_TRACE(std::string(sheet) + ": " + label.Caption().toStdString());
        EXPECT_LE(metrics.horizontalAdvance(label.Caption()), label.Width());
        EXPECT_LE(metrics.height(), label.Height());
    }
};

TEST_P(ViewCaptionRoomTest, TheViewsNameIsWholeOnThePreview)
{
    for (const int view : views) {
        showView(view);
        // Opened anew for each view and closed at the end of the pass, so each caption comes from
        // a freshly filled window.
        openReport();
        const Label& caption = preview().LblMeasType;
        SCOPED_TRACE(caption.Caption().toStdString());
        ASSERT_EQ(caption.Caption(), program().langText(texts::ViewNames[view]));
        // A caption shrunk to fit would pass the width checks below, so the size is checked first.
        EXPECT_EQ(caption.FontSize(), caption.GivenFontSize()) << "drawn smaller";
        EXPECT_LE(QFontMetrics(caption.widget()->font()).horizontalAdvance(caption.Caption()), inside(caption).width());
        EXPECT_TRUE(holdsItsText(caption)) << "inside " << inside(caption) << ", text " << textBox(caption);
        asHandler([&] { preview().CmdBack_Click(); });
    }
}

TEST_P(ViewCaptionRoomTest, TheViewsNameIsWholeOnBothSheets)
{
    // Here one preview stays open while the view changes beneath it. Each sheet is loaded after
    // the change and must name the view now chosen.
    openReport();
    for (const int view : views) {
        showView(view);
        // Checked before the curve sheet is loaded, so the reference is used while its window is
        // current.
        const Label& onPage1 = loadPage1().LblMeasType;
        ASSERT_EQ(onPage1.Caption(), program().langText(texts::ViewNames[view]));
        expectWholeOnPaper(onPage1, "page 1");
        const Label& onCurveSheet = loadCurveSheet().LblMeasType;
        ASSERT_EQ(onCurveSheet.Caption(), program().langText(texts::ViewNames[view]));
        expectWholeOnPaper(onCurveSheet, "curve sheet");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ViewCaptionRoomTest, testing::ValuesIn(languages), caseName<Language>);

} // namespace
