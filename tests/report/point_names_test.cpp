// Point names cut at a character, never drawn smaller;
// the preview's tooltip holds the whole name.
#include "print_support.h"

#include "platform/print/caption_layout.h"
#include "support/pdf_tools.h"

#include <QFontMetricsF>
#include <QLabel>

namespace {

using R = instrument::MeasRecord;

// 13 full-width characters far outgrow the column;
// 13 Latin ones about fill it.
const QString names[] = {QString::fromUtf8("屋根東側第一列南面ストリン"), QStringLiteral("EastRoofRow12"),
                         QStringLiteral("WWWWWWWWWWWWW"), QStringLiteral("P-1")};

// Kept free on each side of the text, so it counts twice in the room for a name.
constexpr int Gap = 2; // pixels

class PointNamesTest : public PrintTest {
protected:
    void SetUp() override
    {
        PrintTest::SetUp();
        Records records;
        std::vector<int> marked;
        for (const QString& name : names) {
            // The number is taken before the push and the mark after it, so both come out the
            // same: the first name gets 1 in both, the last 4.
            records.push_back(measurement(int(records.size()) + 1, 1, "100", {{R::Position, name}}));
            marked.push_back(int(records.size()));
        }
        enter(records, marked);
        openReport();
    }

    // The longest whole-character start that fits.
    static void expectCut(const QString& name, const QString& shown, const std::function<bool(const QString&)>& fits)
    {
        // Two conditions pin the cut: what is shown must fit, and one character more must not. If
        // 7 of 13 characters are shown, 7 must fit and 8 must not. A whole name has no next
        // character, so only the first applies.
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(name.startsWith(shown)) << shown.toStdString();
        EXPECT_TRUE(fits(shown)) << shown.toStdString();
        if (shown != name)
            EXPECT_FALSE(fits(name.left(shown.size() + 1))) << shown.toStdString();
    }
};

TEST_F(PointNamesTest, ThePreviewShowsWhatFitsAtItsSizeAndTheWholeNameInTheTooltip)
{
    for (int row = 0; row < int(std::size(names)); ++row) {
        const platform::ui::Label& cell = preview().LblPoint[row];
        const QLabel& label = *static_cast<const QLabel*>(cell.widget());
        // A smaller font would also make a long name fit, so the size has to be the given one.
        EXPECT_EQ(cell.FontSize(), cell.GivenFontSize()) << row;
        const QFontMetricsF metrics(label.font());
        // The contents rectangle already excludes the frame, which leaves just the two gaps, 4
        // pixels, to take off.
        const double room = label.contentsRect().width() - 2 * Gap;
        expectCut(names[row], cell.Caption(),
                  [&](const QString& text) { return metrics.horizontalAdvance(text) <= room; });
        // A tooltip is expected only where something was cut.
        EXPECT_EQ(cell.ToolTipText(), cell.Caption() == names[row] ? QString() : names[row]) << row;
    }
    // Makes sure that the names cover both outcomes, one cut and one whole; otherwise the loop
    // could pass without testing a cut.
    EXPECT_NE(preview().LblPoint[0].Caption(), names[0]) << "a name wider than its column is cut";
    EXPECT_EQ(preview().LblPoint[3].Caption(), names[3]);
}

TEST_F(PointNamesTest, PageOneAndTheCurveSheetPrintWhatFitsAtTheCellsSize)
{
    for (const bool curveSheet : {false, true}) {
        SCOPED_TRACE(curveSheet ? "curve sheet" : "page 1");
        // The two loaders return different sheet types; the cast gives both branches the common
        // base, so the reference binds to the window itself.
        const report::print::TableSheet& sheet =
            curveSheet ? static_cast<report::print::TableSheet&>(loadCurveSheet()) : loadPage1();
        QStringList shown;
        for (int row = 0; row < int(std::size(names)); ++row) {
            const platform::ui::Label& cell = sheet.LblPoint[row];
            EXPECT_EQ(cell.FontSize(), cell.GivenFontSize()) << row;
            const QFontMetricsF paper(platform::print::twipsFont(cell));
            // The cell's width is in twips and includes the frame, so 1 pixel of frame and 2 of
            // gap come off each side, 6 pixels in all, converted to twips.
            const double room = cell.Width() - 2 * (1 + Gap) * platform::ui::TwipsPerPixel; // inside the frame
            expectCut(names[row], cell.Caption(),
                      [&](const QString& text) { return paper.horizontalAdvance(text) <= room; });
            // Collected before printing, because a successful print unloads page 1's window and
            // the sheet reference must not be used after that.
            shown << cell.Caption();
        }
        EXPECT_NE(shown[0], names[0]);
        const QStringList before = printedFiles();
        asHandler([&] {
            curveSheet ? preview().CmdWavePrint_Click() : preview().Command1_Click(report::FrmReport::StandardPrint);
        });
        QStringList files = printedFiles();
        for (const QString& file : before)
            files.removeAll(file);
        ASSERT_EQ(files.size(), 1);
        QStringList printed;
        for (const PdfWord& word : pdfWords(files[0]))
            printed << word.text;
        // The names hold no spaces, so one that was wrapped or split on paper would come back as
        // several words and not be found.
        for (const QString& text : shown)
            EXPECT_TRUE(printed.contains(text)) << text.toStdString() << " printed as one word on one line";
    }
    EXPECT_TRUE(dialogs().log().empty());
}

} // namespace
