/*
 * Checks how a form and its controls are painted onto paper, by building a small sheet, painting
 * it with paintForm and measuring the result. There are two routes: render() paints into an image
 * whose pixels are read back in twips, and print() writes a PDF whose words are read back in
 * points. The fixture owns the sheet and the controls put on it, which stay until the test ends,
 * so tests that loop over cases hide a control before adding the next. The last test looks at the
 * screen widgets instead of the paper.
 */
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/errors.h"
#include "platform/print/sheet_render.h"
#include "platform/runtime.h"
#include "platform/ui/colour.h"
#include "platform/ui/command_button.h"
#include "platform/ui/fonts.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/line.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/shape.h"
#include "support/pdf_tools.h"
#include "support/qstring_printer.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <memory>

using namespace platform::ui;
using platform::print::paintForm;

// Readable colours and boxes in failures.
static void PrintTo(const QColor& colour, std::ostream* out) { *out << colour.name().toStdString(); }
// Googletest finds PrintTo through the namespace of the argument's type. It must therefore stay at
// global scope beside QRectF; in the unnamed namespace below it would not be found.
static void PrintTo(const QRectF& r, std::ostream* out)
{
    *out << '(' << r.x() << ", " << r.y() << ") " << r.width() << " x " << r.height();
}

namespace {

constexpr std::uint32_t White = rgb(255, 255, 255);
constexpr std::uint32_t Black = rgb(0, 0, 0);
constexpr std::uint32_t Yellow = rgb(255, 255, 0);
constexpr std::uint32_t Red = rgb(255, 0, 0);
constexpr std::uint32_t Blue = rgb(0, 0, 255);
constexpr std::uint32_t Green = rgb(0, 160, 0);

constexpr double TwipsPerPoint = 20;      // 1440 twips = 72 pt
constexpr double FineTwipsPerPixel = 3;   // 480 dpi: a 15-twip line is 5 pixels
constexpr double NinePoints = 9 * TwipsPerPoint;
constexpr double HalfWidthTwipsAt9Pt = NinePoints / 2; // IPAGothic: a Latin letter is half an em wide
// IPAGothic: 0.88 em above the base line, 0.196 below.
constexpr double Ascent = 0.88, Descent = 0.196;

// Splits black text from its yellow label, whose grey value is 215, and puts half-blended edge
// pixels on one side or the other.
bool isDark(const QColor& colour) { return qGray(colour.rgb()) < 128; }
auto isColour(std::uint32_t bgr)
{
    // Exact equality, so blended pixels at the edge of a glyph or slanted line do not count.
    return [bgr](const QColor& colour) { return colour == toQColor(bgr); };
}

// At a known scale; positions in twips.
struct Paper {
    QImage image;
    double twipsPerPixel;

    // Truncates to the pixel that covers the position: at 3 twips a pixel, 299 falls in pixel 99
    // and 300 to 302 in pixel 100.
    QColor at(double x, double y) const { return image.pixelColor(int(x / twipsPerPixel), int(y / twipsPerPixel)); }

    // In twips; empty when no pixel passes `keep`.
    QRectF ink(const QRectF& area, const std::function<bool(const QColor&)>& keep) const
    {
        // QRect's corners are inclusive, hence the -1. An area from 300 to 315 twips covers pixels
        // 100 to 104, and if they all pass, the result is 15 twips wide again.
        const QRect pixels(QPoint(int(area.left() / twipsPerPixel), int(area.top() / twipsPerPixel)),
                           QPoint(int(area.right() / twipsPerPixel) - 1, int(area.bottom() / twipsPerPixel) - 1));
        // Grows to the smallest box around the passing pixels. Gaps inside it do not show, and
        // pixels outside the image are skipped.
        QRect found;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                if (image.rect().contains(x, y) && keep(image.pixelColor(x, y)))
                    found |= QRect(x, y, 1, 1);
        if (found.isEmpty())
            return {};
        return QRectF(QPointF(found.topLeft()) * twipsPerPixel, QSizeF(found.size()) * twipsPerPixel);
    }
};

// Each line's top and its text, top to bottom.
std::map<double, QString> linesOf(const std::vector<PdfWord>& words)
{
    std::map<double, QString> lines;
    for (const PdfWord& word : words) {
        // Rounding to a tenth of a point gives words of one line the same key despite tiny
        // differences in their tops. The words are joined in the order they were read.
        QString& line = lines[std::round(word.points.top() * 10) / 10];
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word.text;
    }
    return lines;
}

QStringList textsOf(const std::map<double, QString>& lines)
{
    QStringList texts;
    // The map is ordered by top, so the texts come out from the top of the page down.
    for (const auto& [top, text] : lines)
        texts << text;
    return texts;
}

QPixmap solid(QSize pixels, const QColor& colour, qreal pixelRatio = 1)
{
    QPixmap picture(pixels);
    picture.fill(colour);
    // With a ratio of 1.5, a picture of 12 by 6 pixels counts as 8 by 4 when it is laid out.
    picture.setDevicePixelRatio(pixelRatio);
    return picture;
}

class SheetRenderTest : public ::testing::Test {
protected:
    SheetRenderTest()
    {
        sheet.setBackColor(White);
        sheet.setFont(fonts::Gothic, 9);
        sheet.setClientSize(6000, 4500);
    }

    template <class C, class... Extra>
    C& add(Container& on, QRect twips, Extra&&... extra)
    {
        // The fixture keeps the control, so the returned reference stays good for the whole test
        // even when the vector grows: only the pointers move.
        auto control = std::make_unique<C>(on, std::forward<Extra>(extra)...);
        C& placed = *control;
        controls_.push_back(std::move(control));
        placed.Move(twips.x(), twips.y(), twips.width(), twips.height());
        return placed;
    }

    Label& label(Container& on, QRect twips, const QString& caption, double points = 9)
    {
        // Black on yellow lets a test find the text with isDark and the filled box by its exact
        // colour.
        Label& made = add<Label>(on, twips);
        made.setFont(fonts::Gothic, points, false);
        made.setForeColor(Black);
        made.setBackColor(Yellow);
        made.setCaption(caption);
        return made;
    }

    Paper render(double twipsPerPixel = FineTwipsPerPixel)
    {
        // Rounded up, so a sheet that is no whole number of pixels keeps its last row and column.
        QImage image(int(std::ceil(sheet.ScaleWidth() / twipsPerPixel)), int(std::ceil(sheet.ScaleHeight() / twipsPerPixel)),
                     QImage::Format_RGB32);
        // Magenta is used by no control here, so any part of the sheet that paintForm leaves
        // unpainted fails the checks for white.
        image.fill(Qt::magenta);
        QPainter painter(&image);
        // After this one painter unit is one twip, the unit in which paintForm draws.
        painter.scale(1 / twipsPerPixel, 1 / twipsPerPixel);
        paintForm(painter, sheet);
        painter.end();
        return {image, twipsPerPixel};
    }

    // On A4 at the top left; returns the PDF's path.
    QString print()
    {
        // The name is the same at each call, so a second print replaces the first; read the file
        // before printing again.
        const QString file = dir_.filePath(QStringLiteral("sheet.pdf"));
        QPdfWriter writer(file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF());
        writer.setResolution(1200);
        QPainter painter(&writer);
        // 1,440 twips become 1,200 dots, one inch at this resolution. With no page margins, the
        // sheet's corner is the corner of the page.
        painter.scale(1200.0 / 1440, 1200.0 / 1440);
        paintForm(painter, sheet);
        // Ending the painter completes the PDF, which has to happen before the path is handed out
        // for reading.
        EXPECT_TRUE(painter.end());
        return file;
    }

    // The order of these members matters: the runtime refers to the dialogs and the sheet to the
    // runtime, and they are destroyed in reverse.
    platform::dialogs::ScriptedDialogs dialogs_;
    platform::Runtime runtime_{platform::sys::SystemInfo{}, dialogs_};
    Form sheet{runtime_};

private:
    QTemporaryDir dir_;
    std::vector<std::unique_ptr<Control>> controls_; // go before the sheet
};

} // namespace

TEST(SheetRenderScreen, TheScreenCountsTheDotsPerInchTheRunAsksFor)
{
    const QByteArray asked = qgetenv("QT_FONT_DPI");
    if (asked.isEmpty())
        GTEST_SKIP() << "the screen's own resolution";
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // The two factors are multiplied because a request for 144 may be met as 96 dots at a ratio of
    // 1.5.
    EXPECT_EQ(screen->logicalDotsPerInch() * screen->devicePixelRatio(), asked.toDouble());
}

TEST_F(SheetRenderTest, ALabelFillsItsBackUnlessTransparentAndDrawsItsBorderInsideItsEdge)
{
    Label& filled = label(sheet, {300, 300, 1500, 600}, QString());
    filled.setBorder(true);
    Label& clear = label(sheet, {300, 1500, 1500, 600}, QString());
    clear.setBorder(true);
    clear.setTransparent(true);
    const Paper paper = render();

    // Both labels have the same size and left edge, so one set of probes serves for the filled and
    // the clear one.
    for (const double top : {300.0, 1500.0}) {
        SCOPED_TRACE(top);
        const double middle = top + 300;
        // 15 twips = 5 pixels, inside the left edge at 300.
        EXPECT_EQ(paper.at(299, middle), Qt::white);
        EXPECT_EQ(paper.at(300, middle), Qt::black);
        EXPECT_EQ(paper.at(314, middle), Qt::black);
        EXPECT_EQ(paper.at(1785, middle), Qt::black); // the right edge is at 1800
        EXPECT_EQ(paper.at(1799, middle), Qt::black);
        EXPECT_EQ(paper.at(1800, middle), Qt::white);
        EXPECT_EQ(paper.at(1000, top), Qt::black);
        EXPECT_EQ(paper.at(1000, top + 599), Qt::black);
    }
    EXPECT_EQ(paper.at(315, 600), toQColor(Yellow));
    EXPECT_EQ(paper.at(1000, 1800), Qt::white); // the sheet shows through
}

TEST_F(SheetRenderTest, CaptionsAlignLeftCentredAndRightInsideTheBorder)
{
    const struct {
        Alignment alignment;
        bool border;
    } cases[] = {{Alignment::Left, false}, {Alignment::Center, false}, {Alignment::Right, false},
                 {Alignment::Left, true}, {Alignment::Right, true}};
    for (const auto& c : cases) {
        // Shows in a failure as one number: the tens give the alignment and the last digit tells
        // whether there was a border.
        SCOPED_TRACE(int(c.alignment) * 10 + c.border);
        const QRectF box(600, 600, 3000, 600);
        Label& cell = label(sheet, box.toRect(), QStringLiteral("HHHH"));
        cell.setAlignment(c.alignment);
        cell.setBorder(c.border);
        const double border = c.border ? 15 : 0;
        const double inset = c.border ? 45 : 0; // a framed value keeps off its frame
        // Four 90-twip letters; side bearings are a few twips.
        const double textWidth = 4 * HalfWidthTwipsAt9Pt;
        // The border is black too, so it is cut off the searched area; otherwise it would be
        // measured as text.
        const QRectF ink = render().ink(box.adjusted(border, border, -border, -border), isDark);
        ASSERT_FALSE(ink.isEmpty());
        // The text is 360 twips wide. Unframed it starts at 600, 1920 or 3240 for left, centre and
        // right; framed it starts at 660 on the left and 3180 on the right, after 15 twips of
        // border and 45 of inset.
        const double expectedLeft = c.alignment == Alignment::Left     ? box.left() + border + inset
                                    : c.alignment == Alignment::Right ? box.right() - border - inset - textWidth
                                                                      : box.center().x() - textWidth / 2;
        EXPECT_NEAR(ink.left(), expectedLeft, 25);
        EXPECT_NEAR(ink.right(), expectedLeft + textWidth, 25);
        // The label lives until the test ends, so it is hidden to keep it out of the next case's
        // picture.
        cell.setVisible(false);
    }
}

TEST_F(SheetRenderTest, LongCaptionsWrapAtBlanksAndBetweenJapaneseCharacters)
{
    // IPAGothic 9 pt: Latin 90 twips, kanji or kana 180, so
    // 1,500 twips hold 16 letters or 8 Japanese characters.
    const struct {
        QString caption;
        QStringList lines;
    } cases[] = {
        {QStringLiteral("The quick brown fox jumps over the lazy dog"),
         {QStringLiteral("The quick brown"), QStringLiteral("fox jumps over"), QStringLiteral("the lazy dog")}},
        {QStringLiteral("日本語の長い見出しを折り返して表示します"),
         {QStringLiteral("日本語の長い見出"), QStringLiteral("しを折り返して表"), QStringLiteral("示します")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        Label& text = label(sheet, {1440, 1440, 1500, 2000}, c.caption);
        // The lines are read from the PDF, so what is checked is the breaking done for paper and
        // not that of the screen.
        const std::vector<PdfWord> words = pdfWords(print());
        EXPECT_EQ(textsOf(linesOf(words)), c.lines);
        for (const PdfWord& word : words)
            EXPECT_LE(word.points.right(), (1440 + 1500) / TwipsPerPoint) << word.text.toStdString();
        text.setVisible(false);
    }
}

TEST_F(SheetRenderTest, AShrinkingHeadingStaysOneWholeLineSizedForThePaper)
{
    // 21 letters take 1,890 twips at 9 pt; stepping by
    // quarter points, 7 pt (21 x 70) first fits 1,500.
    Label& heading = label(sheet, {1440, 1440, 1500, 400}, QStringLiteral("Measured current Imax"));
    // At 7.25 pt a letter is 72.5 twips and the heading needs 1,522.5, just too wide; at 7 pt it
    // needs 1,470.
    heading.setShrinkToFit(true);
    const std::vector<PdfWord> words = pdfWords(print());
    EXPECT_EQ(textsOf(linesOf(words)), QStringList{"Measured current Imax"});
    for (const PdfWord& word : words) {
        EXPECT_LE(word.points.right(), (1440 + 1500) / TwipsPerPoint) << word.text.toStdString();
        // The tolerance is smaller than the quarter-point step, so a size one step off would fail.
        EXPECT_NEAR(word.points.height(), 7, 0.1) << word.text.toStdString();
    }
}

// Too long: it loses last lines, never half of one.
TEST_F(SheetRenderTest, AWrappedCaptionShowsWholeLinesAndShrinksToFitItsBox)
{
    // Three words a line at 9 pt; a line is 216 twips high.
    const QString caption = QStringLiteral("alpha bravo charl delta echos foxtr golfs hotel india");
    const QRect box(1440, 1440, 1800, 540); // two lines and a half
    Label& cut = label(sheet, box, caption);
    cut.setWordWrap(true);
    // A third line would not fit whole at 9 pt, so golfs, hotel and india are left out altogether.
    EXPECT_EQ(textsOf(linesOf(pdfWords(print()))), (QStringList{"alpha bravo charl", "delta echos foxtr"}));

    // Three words still go to a line at 8.25 pt: a fourth would make 23 characters of 82.5 twips,
    // 1,897 in a box of 1,800. Three lines of 1.076 em then take about 533 twips of the 540.
    cut.setShrinkToFit(true);
    const std::vector<PdfWord> words = pdfWords(print());
    QStringList all;
    for (const PdfWord& word : words) {
        all << word.text;
        // QRect::bottom() is one less than top plus height, so 1 is added to get the real edge at
        // 1980 twips, 99 points. Half a point is allowed for the measured word boxes.
        EXPECT_LE(word.points.bottom(), (box.bottom() + 1) / TwipsPerPoint + 0.5) << word.text.toStdString();
        EXPECT_LE(word.points.right(), (box.right() + 1) / TwipsPerPoint + 0.5) << word.text.toStdString();
        // Three lines fit 540 twips at 8.25 pt; 8.5 pt needs 549.
        EXPECT_NEAR(word.points.height(), 8.25, 0.1) << word.text.toStdString();
    }
    // Joining the words in reading order shows that shrinking kept the whole caption and lost no
    // last word.
    EXPECT_EQ(all.join(' '), caption);

    // A centred cell lower than a line shows line one whole.
    Label& cell = label(sheet, {1440, 2400, 1800, 195}, QStringLiteral("alpha bravo charl delta"));
    cell.setVerticallyCentred(true);
    // Hidden so that the next PDF holds only the words of the cell.
    cut.setVisible(false);
    const std::vector<PdfWord> cellWords = pdfWords(print());
    EXPECT_EQ(textsOf(linesOf(cellWords)), QStringList{"alpha bravo charl"});
    for (const PdfWord& word : cellWords)
        EXPECT_NEAR(word.points.center().y(), (2400 + 195 / 2.0) / TwipsPerPoint, 1) << word.text.toStdString();
}

TEST_F(SheetRenderTest, CrLfCrAndLfBreakLinesAndOtherControlCharactersAreNotDrawn)
{
    // The tab and the \x01 inside the fourth line vanish without leaving a blank, so "fi", tab,
    // "ve" reads back as five.
    label(sheet, {1440, 1440, 3000, 2000}, QStringLiteral("one\r\ntwo\rthree\nfi\tve\x01\r\n\r\nseven"));
    const std::map<double, QString> lines = linesOf(pdfWords(print()));
    ASSERT_EQ(textsOf(lines), (QStringList{"one", "two", "three", "five", "seven"}));
    std::vector<double> tops;
    for (const auto& [top, text] : lines)
        tops.push_back(top);
    // An empty line has no words and so no entry in the map. It can only be seen as a double
    // distance between five and seven.
    const double pitch = tops[1] - tops[0];
    EXPECT_NEAR(tops[2] - tops[1], pitch, 0.2); // CR LF is one break
    EXPECT_NEAR(tops[3] - tops[2], pitch, 0.2);
    EXPECT_NEAR(tops[4] - tops[3], 2 * pitch, 0.2); // the empty line keeps its room
}

TEST_F(SheetRenderTest, TheCaptionIsClippedToTheLabelsInside)
{
    // One word, wider and taller than the label.
    const QRectF box(600, 600, 900, 120);
    Label& narrow = label(sheet, box.toRect(), QStringLiteral("WWWWWWWWWWWWWWWWWWWW"), 12);
    // Without its yellow fill, the label leaves only text, and whatever is not white counts as
    // ink, faint glyph edges included.
    narrow.setTransparent(true);
    narrow.setForeColor(Red);
    const auto inked = [](const QColor& colour) { return colour != Qt::white; };
    Paper paper = render();
    EXPECT_FALSE(paper.ink(box, inked).isEmpty());
    // The label ends at 1500 across and 720 down. Twenty letters at 12 pt need about 2,400 twips,
    // so an uncut caption would run well into this area.
    EXPECT_TRUE(paper.ink({1500, 450, 2400, 600}, inked).isEmpty()) << "beyond the right edge";
    EXPECT_TRUE(paper.ink({450, 720, 1200, 600}, inked).isEmpty()) << "below the bottom edge";

    narrow.setBorder(true);
    paper = render();
    // The test is turned round here: the strips checked are the border itself, and a single pixel
    // that is not black means text was drawn over it.
    const auto notBlack = [](const QColor& colour) { return colour != Qt::black; };
    EXPECT_TRUE(paper.ink({1485, 600, 15, 120}, notBlack).isEmpty()) << "over the right border";
    EXPECT_TRUE(paper.ink({600, 705, 900, 15}, notBlack).isEmpty()) << "over the bottom border";
}

// Alone it must look as in a picture box of its size,
// which cuts. Sizes step through the glyphs' edges.
TEST_F(SheetRenderTest, ACaptionPassingItsBoxLooksAsCutWhetherOrNotItIsCut)
{
    // At 3 twips a pixel this gives images of only 800 by 300, which matters because the loops
    // below render more than three thousand of them.
    sheet.setClientSize(2400, 900);
    const QPoint at(600, 300);
    PictureBox& cutter = add<PictureBox>(sheet, QRect(at, QSize()));
    // A border would move the box's inside away from its edge, and it would then no longer cut
    // exactly at the label's size.
    cutter.setBorder(false);
    cutter.setBackColor(White);
    const auto expectAsCut = [&](const QString& caption, const char* face, double points, QSize size) {
        for (const Alignment alignment : {Alignment::Left, Alignment::Center, Alignment::Right})
            for (const bool centred : {false, true}) {
                SCOPED_TRACE(::testing::Message() << caption.toStdString() << ' ' << size.width() << " x "
                                                  << size.height() << ", alignment " << int(alignment)
                                                  << (centred ? ", centred" : ""));
                Label& alone = label(sheet, QRect(at, size), caption, points);
                Label& held = label(cutter, QRect(QPoint(), size), caption, points);
                // The box takes the label's place and size, so the held label, at its origin, lies
                // exactly where the one alone does.
                cutter.Move(at.x(), at.y(), size.width(), size.height());
                for (Label* each : {&alone, &held}) {
                    each->setFontName(QString::fromLatin1(face));
                    each->setTransparent(true);
                    each->setAlignment(alignment);
                    each->setVerticallyCentred(centred);
                }
                // Both labels cover the same spot, so just one is visible for each picture. Both
                // are hidden again afterwards, or they would show in the following cases.
                held.setVisible(false);
                const QImage drawnAlone = render().image;
                alone.setVisible(false);
                held.setVisible(true);
                // Compares whole images, so one pixel of difference anywhere on the sheet fails
                // the case.
                EXPECT_TRUE(render().image == drawnAlone);
                held.setVisible(false);
            }
    };
    const struct {
        QString caption;
        const char* face;
        double points;
    } lowBoxes[] = {{QStringLiteral("0.0012"), fonts::Gothic, 9},   {QStringLiteral("-0.41"), fonts::PGothic, 9},
                    {QStringLiteral("Caption 683"), fonts::Gothic, 9}, {QStringLiteral("gjpqy"), fonts::PGothic, 12},
                    {QStringLiteral("ÂÉÕ"), fonts::Gothic, 12},     {QStringLiteral("日本語"), fonts::Gothic, 9},
                    {QStringLiteral("two\nlines"), fonts::Gothic, 9}};
    // The heights go from below one line to above it: a Gothic line takes about 194 twips at 9 pt
    // and 258 at 12 pt. Steps of 6 twips are two pixels, and the two-line caption stays too tall
    // throughout.
    for (const auto& c : lowBoxes)
        for (int height = 120; height <= 300; height += 6)
            expectAsCut(c.caption, c.face, c.points, {1200, height});
    // Twelve 90-twip letters, in boxes about as wide.
    for (const char* face : {fonts::Gothic, fonts::PGothic})
        for (int width = 960; width <= 1140; width += 6)
            expectAsCut(QStringLiteral("WWWWWWWWWWWW"), face, 9, {width, 450});
}

TEST_F(SheetRenderTest, CaptionsStartAtTheTopUnlessVerticallyCentred)
{
    label(sheet, {600, 600, 2000, 1200}, QStringLiteral("HH"));
    Label& centred = label(sheet, {3000, 600, 2000, 1200}, QStringLiteral("HH"));
    centred.setVerticallyCentred(true);
    const Paper paper = render();
    const QRectF atTop = paper.ink({600, 600, 2000, 1200}, isDark);
    const QRectF inMiddle = paper.ink({3000, 600, 2000, 1200}, isDark);
    // A capital H stands on the base line.
    EXPECT_NEAR(atTop.bottom(), 600 + Ascent * NinePoints, 20);
    // The same letters in boxes with the same top differ only by the centring: half of the 1,200
    // twips left over by a line of 193.7, so about 503.
    EXPECT_NEAR(inMiddle.top() - atTop.top(), (1200 - (Ascent + Descent) * NinePoints) / 2, 20);
}

TEST_F(SheetRenderTest, AnAutoSizeLabelTakesTheSizeOfItsCaptionInThePaperFont)
{
    Label& date = label(sheet, {1500, 600, 15, 15}, QStringLiteral("Date:2024/01/02"));
    date.setAutoSize(true);
    date.setAlignment(Alignment::Right);
    // Moved again after the size and alignment are set, so that the left edge is known to be 1500
    // whatever those calls did to it.
    date.Move(1500, 600); // the width it has on screen is the screen font's
    const QRectF filled = render(15).ink({0, 0, 6000, 4500}, isColour(Yellow));
    EXPECT_EQ(filled.left(), 1500);
    EXPECT_EQ(filled.top(), 600);
    // The caption has 15 characters of 90 twips, so the yellow box should be 1,350 wide. The
    // tolerance is one pixel at this scale.
    EXPECT_NEAR(filled.width(), 15 * HalfWidthTwipsAt9Pt, 15);
    EXPECT_NEAR(filled.height(), (Ascent + Descent) * NinePoints, 15); // one line
}

TEST_F(SheetRenderTest, TheFontKeepsItsSizeInPointsOnPaper)
{
    label(sheet, {1440, 1440, 3000, 400}, QStringLiteral("Small"), 6.75);
    label(sheet, {1440, 2880, 3000, 400}, QStringLiteral("Large"), 9);
    Label& title = label(sheet, {1440, 3600, 3000, 400}, QStringLiteral("Title"), 9);
    title.setFontBold(true);
    title.setFontItalic(true);
    std::map<QString, QRectF> boxes;
    // Keyed by text, which works because the three words differ; a word split or lost in the PDF
    // changes the count checked next.
    for (const PdfWord& word : pdfWords(print()))
        boxes[word.text] = word.points;
    ASSERT_EQ(boxes.size(), 3u);
    const QRectF small = boxes["Small"];
    // At the label's corner, an inch in from the page's edges.
    EXPECT_NEAR(small.left(), 72, 1);
    EXPECT_NEAR(small.top(), 72, 1);
    // 135 twips = 6.75 pt, pdftotext's box height.
    EXPECT_NEAR(small.height(), 6.75, 0.2);
    EXPECT_NEAR(boxes["Large"].height(), 9, 0.2);
    EXPECT_NEAR(boxes["Title"].height(), 9, 0.5); // slanted, its box grows a little
    EXPECT_TRUE(title.FontBold() && title.FontItalic());
}

TEST_F(SheetRenderTest, HiddenControlsWhatTheyHoldAndButtonsAreNotPrinted)
{
    label(sheet, {300, 300, 1500, 300}, QStringLiteral("Shown"));
    label(sheet, {300, 600, 1500, 300}, QStringLiteral("Hidden")).setVisible(false);
    Frame& hiddenFrame = add<Frame>(sheet, {2000, 300, 2000, 1500});
    hiddenFrame.setCaption(QStringLiteral("Closed"));
    hiddenFrame.setVisible(false);
    // This label is itself visible, so it can only be missing from the paper because the frame
    // around it is hidden.
    label(hiddenFrame, {150, 300, 1500, 300}, QStringLiteral("Inner"));
    Frame& frame = add<Frame>(sheet, {2000, 2000, 2000, 1500});
    frame.setCaption(QStringLiteral("Open"));
    label(frame, {150, 300, 1500, 300}, QStringLiteral("Held"));
    label(frame, {150, 600, 1500, 300}, QStringLiteral("Tucked")).setVisible(false);
    add<CommandButton>(sheet, {300, 3000, 1200, 400}).setCaption(QStringLiteral("Button"));
    // Its Qt parent deletes it, so no owner is needed here. It shows that painting goes by the
    // form's controls and not by the child widgets.
    new QLabel(QStringLiteral("Stray"), sheet.host()); // a widget that is no control of the sheet

    const QString text = pdfText(print());
    for (const char* shown : {"Shown", "Open", "Held"})
        EXPECT_TRUE(text.contains(shown)) << shown;
    for (const char* hidden : {"Hidden", "Closed", "Inner", "Tucked", "Button", "Stray"})
        EXPECT_FALSE(text.contains(hidden)) << hidden;
}

TEST_F(SheetRenderTest, APictureBoxDrawingStaysVectorsInsideTheBoxUnderItsControls)
{
    PictureBox& box = add<PictureBox>(sheet, {1440, 1440, 2880, 1440});
    box.setBackColor(White);
    platform::draw::Drawing& drawing = box.drawing();
    drawing.setFont(QFont(fonts::Gothic, 9));
    drawing.Scale(0, 0, 100, 100);
    drawing.setDrawWidth(2);
    // Draws 201 short segments, the last one ending at 100.5, just past the right edge of the
    // scale, while the peaks touch the top and bottom.
    for (double x = 0; x <= 100; x += 0.5)
        drawing.Line(x, 50 + 50 * std::sin(x / 8), x + 0.5, 50 + 50 * std::sin((x + 0.5) / 8), Red);
    drawing.setCurrentX(10);
    drawing.setCurrentY(10);
    drawing.Print(QStringLiteral("Curve"));
    label(box, {2160, 900, 600, 300}, QStringLiteral("Key")).setBackColor(Green);

    const QString file = print();
    // No image in the PDF means that the curve was written as lines and not as a picture of the
    // box.
    EXPECT_EQ(pdfImageCount(file), 0);
    const std::vector<PdfWord> words = pdfWords(file);
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].text, "Curve");
    // The box in points: 1440 twips are 72, and its size of 2880 by 1440 is 144 by 72.
    EXPECT_TRUE(QRectF(72, 72, 144, 72).contains(words[0].points)) << ::testing::PrintToString(words[0].points);
    // The label on the box, from its top left corner.
    EXPECT_EQ(words[1].text, "Key");
    EXPECT_NEAR(words[1].points.left(), (1440 + 2160) / TwipsPerPoint, 1);

    // Set only after the PDF has been checked, since a picture in the box could add an image to
    // the count.
    box.setPicture(solid({4, 2}, Qt::blue));
    const Paper paper = render();
    // 15 twips in from the corner, 15 twips a pixel.
    EXPECT_EQ(paper.ink({0, 0, 6000, 4500}, isColour(Blue)), QRectF(1455, 1455, 60, 30));
    const QRectF curve = paper.ink({0, 0, 6000, 4500}, isColour(Red));
    // The box less 15 twips of border on each side, so the curve is cut there and never reaches
    // the frame.
    EXPECT_TRUE(QRectF(1455, 1455, 2850, 1410).contains(curve)) << ::testing::PrintToString(curve);
    EXPECT_GT(curve.width(), 2000);
    EXPECT_EQ(paper.at(1440, 2000), Qt::black); // the border, inside the edge
    // 2341 falls in the label's first row of pixels, which begins at 2340. The label is thus
    // placed from the outer corner of the box and not from inside its border.
    EXPECT_EQ(paper.at(1440 + 2160 + 300, 1440 + 901), toQColor(Green)); // over the curve's room
}

TEST_F(SheetRenderTest, AnImageShowsItsPictureAtItsOwnSizeOrStretched)
{
    const struct {
        const char* name;
        QPixmap picture;
        bool stretch;
        QSize controlTwips;
        QSizeF paintedTwips; // 15 twips to a pixel at 96 dpi
    } cases[] = {
        {"own size", solid({8, 4}, Qt::blue), false, {1500, 1500}, {120, 60}},
        {"decoded for a 144-dpi screen", solid({12, 6}, Qt::blue, 1.5), false, {1500, 1500}, {120, 60}},
        {"stretched", solid({8, 4}, Qt::blue), true, {1500, 900}, {1500, 900}},
        {"larger than the control", solid({200, 200}, Qt::blue), false, {600, 450}, {600, 450}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Image& image = add<Image>(sheet, {});
        image.setStretch(c.stretch);
        image.setPicture(c.picture);
        // Size comes last, so the control has the size given in the table whatever setting the
        // picture did to it.
        image.Move(600, 300, c.controlTwips.width(), c.controlTwips.height());
        // At 15 twips a pixel these boxes all end on whole pixels, so they can be compared
        // exactly. The 200-pixel picture would take 3,000 twips and has to be cut to 600 by 450.
        const QRectF painted = render(15).ink({0, 0, 6000, 4500}, isColour(Blue));
        EXPECT_EQ(painted, QRectF(QPointF(600, 300), c.paintedTwips));
        image.setVisible(false);
    }
}

TEST_F(SheetRenderTest, AFrameLinesItsBoxThroughTheMiddleOfItsCaptionAndBreaksItBehindIt)
{
    Frame& frame = add<Frame>(sheet, {600, 600, 3000, 1500});
    frame.setFont(fonts::Gothic, 9, false);
    frame.setForeColor(Blue);
    frame.setBackColor(White);
    frame.setCaption(QStringLiteral("Group"));
    const Paper paper = render();
    const auto grey = isColour(rgb(128, 128, 128));

    // The caption is the only blue on the sheet, so its box can be measured apart from the grey
    // line.
    const QRectF caption = paper.ink({600, 600, 3000, 1500}, isColour(Blue));
    ASSERT_FALSE(caption.isEmpty());
    EXPECT_GT(caption.left(), 600 + 60);
    EXPECT_LT(caption.left(), 600 + 300); // near the left edge
    // The top line beside the caption, at its height.
    const QRectF top = paper.ink({caption.right() + 100, 600, 300, 400}, grey);
    ASSERT_FALSE(top.isEmpty());
    EXPECT_NEAR(top.height(), 15, 3);
    EXPECT_GT(top.center().y(), caption.top());
    EXPECT_LT(top.center().y(), caption.bottom());
    // Searches the line's own height across the width of the caption; any grey there would mean
    // the line runs through the text.
    EXPECT_TRUE(paper.ink({caption.left(), top.top(), caption.width(), top.height()}, grey).isEmpty()) << "broken";
    EXPECT_TRUE(grey(paper.at(600, 1500)));       // the left side inside the edge
    EXPECT_TRUE(grey(paper.at(3599, 1500)));      // the right side
    EXPECT_TRUE(grey(paper.at(2000, 2099)));      // the bottom
    EXPECT_EQ(paper.at(2000, 1500), Qt::white);   // its back colour
}

TEST_F(SheetRenderTest, ControlsStackAsRaisedAndStayInsideTheirContainer)
{
    Label& under = label(sheet, {300, 300, 1500, 600}, QString());
    under.setBackColor(Red);
    label(sheet, {900, 300, 1500, 600}, QString()).setBackColor(Blue);
    // The two labels share the stretch from 900 to 1800, so the colour at 1200 tells which one is
    // on top.
    EXPECT_EQ(render(15).at(1200, 600), toQColor(Blue)); // the later one lies on top
    under.ZOrder();
    EXPECT_EQ(render(15).at(1200, 600), toQColor(Red));

    Frame& frame = add<Frame>(sheet, {3000, 1500, 1500, 1500});
    frame.setBackColor(White);
    label(frame, {150, 450, 3000, 300}, QString()).setBackColor(Green);
    const Paper paper = render(15);
    // The label starts at 3150 and would reach 6150, but the frame ends at 4500, leaving 1,350
    // twips. It is green up to that edge, so held controls cover the frame's own line.
    EXPECT_EQ(paper.ink({0, 0, 6000, 4500}, isColour(Green)), QRectF(3150, 1950, 4500 - 3150, 300));
}

TEST_F(SheetRenderTest, LinesAndShapesAreDrawnInTheirPenOverWhatLiesUnder)
{
    // Lies exactly under the shape, so its yellow shows both that the shape's border is drawn over
    // it and that the shape's inside is left open.
    label(sheet, {600, 1500, 1500, 900}, QString());
    Line& line = add<Line>(sheet, {});
    line.setPoints(300, 300, 3300, 300);
    line.setBorderColor(Red);
    line.setBorderWidth(2);
    Line& slope = add<Line>(sheet, {});
    slope.setPoints(3600, 300, 5100, 1200);
    slope.setBorderColor(Red);
    Shape& shape = add<Shape>(sheet, {600, 1500, 1500, 900});
    shape.setBorderColor(Blue);
    shape.setBorderWidth(3);
    const Paper paper = render();

    // Two pixels at 96 dpi: 30 twips across the line.
    const QRectF straight = paper.ink({0, 0, 3500, 1000}, isColour(Red));
    EXPECT_NEAR(straight.top(), 285, 4);
    EXPECT_NEAR(straight.bottom(), 315, 4);
    // The line is longer than its two points by half its width, 15 twips, at either end.
    EXPECT_NEAR(straight.left(), 300 - 15, 4);
    EXPECT_NEAR(straight.right(), 3300 + 15, 4);
    // Halfway between (3600, 300) and (5100, 1200).
    EXPECT_EQ(paper.at(4350, 750), toQColor(Red)); // the middle of the slope
    EXPECT_EQ(paper.at(4350, 400), Qt::white);
    // A 45-twip band inside the edge; the label shows within.
    EXPECT_EQ(paper.at(601, 1950), toQColor(Blue));
    // The band runs from 600 to 645: 643 is in its last pixel and 646 in the first one inside it.
    EXPECT_EQ(paper.at(643, 1950), toQColor(Blue));
    EXPECT_EQ(paper.at(646, 1950), toQColor(Yellow));
    EXPECT_EQ(paper.at(1300, 2398), toQColor(Blue));
}

TEST_F(SheetRenderTest, OnScreenLinesAndShapesPaintTheirPixelsAndLetTheMouseThrough)
{
    Line& line = add<Line>(sheet, {});
    line.setPoints(150, 300, 1500, 300);
    line.setBorderColor(Red);
    Shape& shape = add<Shape>(sheet, {1500, 750, 1500, 750});
    shape.setBorderColor(Blue);
    shape.setBorderWidth(2);
    // Takes the picture from the live widgets, not through paintForm, so the screen drawing of
    // these controls is what is checked.
    const QImage screen = sheet.widget()->grab().toImage();
    // 15 twips a pixel at 96 dpi; read at each pixel's middle,
    // whatever dots the screen gives it.
    const auto pixel = [&screen](int x, int y) {
        // On a screen with a ratio of 1.5, pixel 50 has its middle at 50.5 and is read at dot 75.
        const qreal dots = screen.devicePixelRatio();
        return screen.pixelColor(int((x + 0.5) * dots), int((y + 0.5) * dots));
    };
    // The line at 300 twips is pixel row 20. The shape starts at pixel 100 across and 50 down, so
    // 101 and 51 are the second pixels of its two-pixel border.
    EXPECT_EQ(pixel(50, 20), toQColor(Red));
    EXPECT_EQ(pixel(50, 22), Qt::white);
    EXPECT_EQ(pixel(101, 80), toQColor(Blue));
    EXPECT_EQ(pixel(150, 51), toQColor(Blue));
    EXPECT_EQ(pixel(150, 75), Qt::white);
    EXPECT_TRUE(line.widget()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(shape.widget()->testAttribute(Qt::WA_TransparentForMouseEvents));

    // Wrapped in std::function because the two lambdas have different types, and a braced list
    // needs one.
    for (const auto& setWidth : {std::function<void()>([&] { line.setBorderWidth(0); }),
                                 std::function<void()>([&] { shape.setBorderWidth(0); })}) {
        // Caught by hand because the error number matters here, not only the type of the
        // exception.
        try {
            setWidth();
            ADD_FAILURE() << "a width of 0 was taken";
        } catch (const platform::RuntimeError& error) {
            EXPECT_EQ(error.number(), platform::error::InvalidPropertyValue);
        }
    }
    // A refused width leaves the old one in place, here the 1 the line had without being given
    // any.
    EXPECT_EQ(line.BorderWidth(), 1);
}
