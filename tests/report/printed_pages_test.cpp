// The printed pages read back from PDF.
#include "print_support.h"

#include "platform/print/pdf_folder_target.h"
#include "support/pdf_tools.h"

#include <QApplication>
#include <QFile>
#include <QPalette>
#include <QRegularExpression>

namespace {

// The tests print to PDF files and judge only what can be read back from them: words with their
// boxes in points, or a rendered picture of the page.
class PrintedPagesTest : public PrintTest {
protected:
    // So the sheet prints at its own size, centred.
    void printWithoutMargins(int index)
    {
        // Replaces the target, so it must come before print(). With empty margins the sheet's
        // place depends only on the page and client sizes, which the header sums rely on.
        setPrintTarget(std::make_unique<platform::print::PdfFolderTarget>(printedFolder(), QMarginsF(),
                                                                          [] { return QDateTime::currentDateTime(); }));
        print(index);
    }

    // Compares whole words exactly and gives the first match, or null. The pointer goes into the
    // caller's vector, which must outlive it and stay unchanged.
    static const PdfWord* find(const std::vector<PdfWord>& words, const QString& text)
    {
        for (const PdfWord& word : words)
            if (word.text == text)
                return &word;
        return nullptr;
    }
};

struct HeaderCase {
    bool columnSetA;
    // Text number, left and right edge in twips.
    std::vector<std::tuple<int, int, int>> headers;
    // Captions that belong to the other column set. Text 364 is in neither list of the second
    // case, so nothing is claimed about it there.
    std::vector<int> absent;
};

class PrintedHeadersTest : public PrintedPagesTest, public testing::WithParamInterface<HeaderCase> {};

// 1 twip = 1/20 pt; the client centred on A4.
TEST_P(PrintedHeadersTest, HeadersStandInTheirColumnsOnPaper)
{
    const HeaderCase& c = GetParam();
    openPreview();
    set().MeasLayoutA = c.columnSetA;
    printWithoutMargins(0);
    ASSERT_EQ(printedFiles().size(), 1);
    const QString file = printedFiles()[0];
    const QSizeF page = pdfPageSize(file);
    // The client is 11295 / 20 = 564.75 pt wide, so a page 595 pt wide leaves 15.125 pt on the
    // left.
    const double left = (page.width() - 11295 / 20.0) / 2;
    const double top = (page.height() - 15795 / 20.0) / 2;
    const std::vector<PdfWord> words = pdfWords(file);
    for (const auto& [number, from, to] : c.headers) {
        const PdfWord* word = find(words, T(number));
        // Fatal, because the checks below dereference the word.
        ASSERT_TRUE(word) << number;
        // Dividing the sum by 40 halves it for the middle and turns twips into points: 510 and
        // 1215 give 43.125 pt. A caption must be centred in its column to within 1 pt.
        EXPECT_NEAR(word->points.center().x(), left + (from + to) / 40.0, 1) << number;
        // The header row runs from 573 to 582.75 pt below the client's top, with 1 pt of slack at
        // either end.
        EXPECT_GE(word->points.top(), top + 11460 / 20.0 - 1) << number;
        EXPECT_LE(word->points.bottom(), top + (11460 + 195) / 20.0 + 1) << number;
    }
    for (int number : c.absent)
        EXPECT_FALSE(find(words, T(number))) << number;
}

// Captions common to both sets still move: 507 stands at 5775 to 6285 twips in the first and 7035
// to 7425 in the second.
INSTANTIATE_TEST_SUITE_P(
    ColumnSets, PrintedHeadersTest,
    testing::Values(HeaderCase{true,
                               {{405, 510, 1215}, {364, 3885, 4515}, {507, 5775, 6285}, {369, 6915, 7545},
                                {373, 8175, 8505}, {374, 8505, 9150}, {379, 10395, 11220}},
                               {706, 707, 172}},
                    HeaderCase{false,
                               {{405, 510, 1215}, {706, 5775, 6405}, {707, 6405, 7035}, {507, 7035, 7425},
                                {172, 8685, 9135}, {379, 10380, 11205}},
                               {369, 373, 374}}));

TEST_F(PrintedPagesTest, PageTwoPrintsEveryEquipmentTextOnceAsStored)
{
    openPreview();
    customers::ArrayLayout& layout = program().customers.CurArray;
    QStringList stored{"PM-9876.5", "Carport"};
    layout.PmMaxText = stored[0];
    layout.ExDataText = stored[1];
    // Each text gets its own prefix and its group's digit, so no two are equal and a count of one
    // proves that a field was printed in one place only.
    for (int g = 0; g < 10; ++g) {
        const QString group = QString::number(g);
        layout.Maker[std::size_t(g)] = "maker" + group;
        layout.Tail[std::size_t(g)] = {"pc" + group, "pcmaker" + group, "pcmodel" + group};
        layout.StringTotalPm[std::size_t(g)] = group + "0.5";
        layout.PmTempCoef[std::size_t(g)] = "-0.4" + group;
        layout.Alpha[std::size_t(g)] = "a" + group;
        layout.Beta[std::size_t(g)] = "b" + group;
        layout.Rs[std::size_t(g)] = "rs" + group;
        layout.K[std::size_t(g)] = "k" + group;
        stored << layout.Maker[std::size_t(g)] << layout.Tail[std::size_t(g)].Group << layout.Tail[std::size_t(g)].PcMaker
               << layout.Tail[std::size_t(g)].PcModel << layout.PmTempCoef[std::size_t(g)] << layout.Alpha[std::size_t(g)]
               << layout.Beta[std::size_t(g)] << layout.Rs[std::size_t(g)] << layout.K[std::size_t(g)];
        // Group 0's total, "00.5", stays out of the list counted below and is looked up by itself
        // afterwards.
        if (g > 0)
            stored << layout.StringTotalPm[std::size_t(g)];
        for (int j = 0; j < 5; ++j) {
            // Five rows to a group: g = 3, j = 4 fills Row[19] with "mod3x4", "s3x4" and so on.
            const QString row = QStringLiteral("%1x%2").arg(g).arg(j);
            layout.Row[std::size_t(5 * g + j)] = {"mod" + row, "s" + row, "p" + row, "pm" + row, "v" + row, "i" + row};
            stored << "mod" + row << "s" + row << "p" + row << "pm" + row << "v" + row << "i" + row;
        }
    }
    printWithoutMargins(1);
    ASSERT_EQ(printedFiles().size(), 2);
    std::vector<PdfWord> words = pdfWords(printedFiles()[1]);
    // Right-aligned captions touch their values.
    static const QRegularExpression captionFirst(QStringLiteral("^T\\d{3}(?=.)"));
    // A word such as "T123maker0" becomes "maker0". The lookahead wants something after the
    // number, so a caption standing alone is not emptied.
    for (PdfWord& word : words)
        word.text.remove(captionFirst);
    for (const QString& text : stored)
        EXPECT_EQ(std::count_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == text; }), 1)
            << text.toStdString();
    // "00.5" is shown: its leading number counts.
    EXPECT_TRUE(find(words, "00.5"));
    // Group numbers are looked for with two digits, "01" to "10".
    for (int g = 1; g <= 10; ++g)
        EXPECT_TRUE(find(words, QStringLiteral("%1").arg(g, 2, 10, QChar('0')))) << g;
}

} // namespace

namespace {

// Given back at the test's end.
class DesktopLook {
public:
    // The old look is saved in the initialiser list, before the body replaces it; the other way
    // round the destructor would restore the test's own look.
    DesktopLook(const QPalette& palette, const QFont& font)
        : palette_(QApplication::palette()), font_(QApplication::font())
    {
        QApplication::setPalette(palette);
        QApplication::setFont(font);
    }
    // Palette and font belong to the whole application. Restoring them here also covers a failed
    // ASSERT, which leaves the test early.
    ~DesktopLook()
    {
        QApplication::setPalette(palette_);
        QApplication::setFont(font_);
    }
    // A copy would restore the look a second time, at the end of its own life.
    DesktopLook(const DesktopLook&) = delete;
    DesktopLook& operator=(const DesktopLook&) = delete;

private:
    QPalette palette_;
    QFont font_;
};

// Dark desktop, large serif font: the same pixels.
TEST_F(PrintedPagesTest, ThePagesDoNotFollowTheDesktopsLook)
{
    openPreview();
    print(report::FrmReport::DetailedPrint);
    // Not the head: it holds the creation time.
    const auto wordsPlaced = [](const QString& file) {
        const QString html = pdfText(file, {QStringLiteral("-bbox")});
        return html.mid(html.indexOf(QStringLiteral("<body>")));
    };
    QList<QImage> before;
    QStringList placed;
    for (const QString& file : printedFiles()) {
        before << pdfPageImage(file, 100);
        placed << wordsPlaced(file);
        // The first prints are removed so that the count and the indexes after the second print
        // concern its files alone.
        QFile::remove(file);
    }
    QPalette dark;
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        dark.setColor(role, QColor(30, 30, 30));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(250, 250, 250));
    // Needs a name: a temporary would put the old look back before the second print.
    const DesktopLook look(dark, QFont(QStringLiteral("DejaVu Serif"), 14));
    print(report::FrmReport::DetailedPrint);
    ASSERT_EQ(printedFiles().size(), 2);
    for (int page = 0; page < 2; ++page) {
        // Two null images compare equal, so a page that failed to render would otherwise pass.
        EXPECT_FALSE(before[page].isNull());
        EXPECT_EQ(pdfPageImage(printedFiles()[page], 100), before[page]) << page;
        EXPECT_EQ(wordsPlaced(printedFiles()[page]), placed[page]) << page;
    }
}

} // namespace
