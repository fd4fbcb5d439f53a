/*
 * Tests a drawing that records lines and texts in user units, its replay onto images and PDF
 * pages, and the picture box that shows it. Drawing calls append commands, joining lines where
 * they can; the replay maps them through the scale they were drawn with to the target's size and
 * resolution. Most checks of the replay look for pixels of an exact colour, and the PDF checks
 * look for real text and no images. The picture box keeps a rendered image between paints, so its
 * tests also count replays and compare it with a freshly made box.
 */
#include "platform/draw/drawing.h"
#include "platform/draw/drawing_painter.h"
#include "platform/errors.h"
#include "platform/ui/colour.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "support/error_number.h"
#include "support/pdf_tools.h"
#include "support/program_fixture.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <functional>

using platform::draw::Drawing;
using platform::draw::Polyline;
using platform::draw::Text;
using platform::ui::rgb;

namespace {

constexpr std::uint32_t Red = rgb(255, 0, 0);
constexpr std::uint32_t Blue = rgb(0, 0, 255);
constexpr std::uint32_t Green = rgb(0, 160, 0);

QFont chartFont() { return QFont(QStringLiteral("IPAPGothic"), 12); }

QImage imageAt(QSize size, int dpi)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    // QImage takes its resolution in dots per metre: 96 / 0.0254 is 3779.5, set as 3780. Text
    // sizes in points depend on it, so leaving it unset would let the default resolution decide
    // how large they come out.
    const int dotsPerMeter = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

// Charts are laid out at 96 dpi, whatever the screen.
QFontMetricsF metricsAt96Dpi(const QFont& font)
{
    // Only the resolution of this image matters to the metrics, so one pixel is enough.
    static const QImage device = imageAt({1, 1}, 96);
    return QFontMetricsF(font, &device);
}

// The drawing fills the whole image. The resolution is given both to the image, which sizes the
// fonts, and to paintDrawing, so the two agree.
QImage render(const Drawing& drawing, QSize size, int dpi = 96)
{
    QImage image = imageAt(size, dpi);
    QPainter painter(&image);
    platform::draw::paintDrawing(painter, drawing, QRectF(QPointF(), QSizeF(size)), dpi);
    return image;
}

// The bounding box of the pixels that pass `keep`.
QRect inkOf(const QImage& image, const std::function<bool(QRgb)>& keep)
{
    // Starts as a null rectangle, which uniting ignores, so the first matching pixel sets the
    // bounds. With no match it stays empty, and the tests use that to show a colour is absent.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (keep(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Matches the colour exactly, so a pixel blended with its surroundings at an edge is not counted.
QRect inkOf(const QImage& image, std::uint32_t colour)
{
    const QRgb wanted = platform::ui::toQColor(colour).rgb();
    return inkOf(image, [wanted](QRgb pixel) { return pixel == wanted; });
}

QRect anyInkOf(const QImage& image)
{
    // The threshold takes in the grey edges of smoothed letters but leaves out the white paper and
    // near-white traces.
    return inkOf(image, [](QRgb pixel) { return qGray(pixel) < 250; });
}

std::vector<int> pointCounts(const Drawing& drawing)
{
    std::vector<int> counts;
    for (const auto& command : drawing.commands()) {
        const auto* line = std::get_if<Polyline>(&command);
        // A command that is not a polyline counts as 0, so the list shows the order of the
        // commands as well as their lengths.
        counts.push_back(line ? int(line->points.size()) : 0);
    }
    return counts;
}

} // namespace

TEST(DrawingTest, TheScaleIsTheInsideInTwipsUntilTheProgramSetsItsOwn)
{
    Drawing drawing;
    drawing.setClientSize(4500, 3000);
    EXPECT_EQ(drawing.userScale(), (platform::draw::UserScale{0, 0, 4500, 3000}));

    // The arguments are two corners: the width is 10 - 0 and the height 0 - 100 = -100, which
    // makes y grow upwards. Once set, this scale outlasts the change of size below.
    drawing.Scale(0, 100, 10, 0);
    drawing.setClientSize(6000, 3000);
    EXPECT_EQ(drawing.userScale(), (platform::draw::UserScale{0, 100, 10, -100}));

    // Without arguments the scale follows the inside again, at its present 6000 twips and not the
    // earlier 4500.
    drawing.Scale();
    EXPECT_EQ(drawing.userScale(), (platform::draw::UserScale{0, 0, 6000, 3000}));
}

TEST(DrawingTest, AZeroScaleOrPenWidthIsAnInvalidPropertyValue)
{
    const struct {
        const char* name;
        void (*store)(Drawing&);
    } cases[] = {
        {"ScaleWidth 0", [](Drawing& d) { d.setScaleWidth(0); }},
        {"ScaleHeight 0", [](Drawing& d) { d.setScaleHeight(0); }},
        {"Scale with one x", [](Drawing& d) { d.Scale(5, 0, 5, 10); }},
        {"Scale with one y", [](Drawing& d) { d.Scale(0, 7, 10, 7); }},
        {"DrawWidth 0", [](Drawing& d) { d.setDrawWidth(0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing drawing;
        drawing.setClientSize(1500, 1500);
        EXPECT_EQ(errorOf([&] { c.store(drawing); }), platform::error::InvalidPropertyValue);
        // A refused value must leave nothing half set: the scale and the pen width are as they
        // were.
        EXPECT_EQ(drawing.userScale(), (platform::draw::UserScale{0, 0, 1500, 1500}));
        EXPECT_EQ(drawing.DrawWidth(), 1);
    }
}

TEST(DrawingTest, ClsClearsTheDrawingButKeepsTheBackground)
{
    Drawing drawing;
    drawing.setClientSize(1500, 1500);
    drawing.Scale(-10, 10, 10, -10);
    drawing.Line(0, 0, 5, 5, Red);
    // The line moves from the commands to the background, so the Cls below clears only what is
    // drawn after this point.
    drawing.freezeAsBackground();
    drawing.Line(1, 1, 2, 2, Blue);
    drawing.Print("x");
    const auto before = drawing.revision();

    drawing.Cls();
    EXPECT_TRUE(drawing.commands().empty());
    EXPECT_EQ(drawing.background().size(), 1u);
    // The text position goes to 0, 0 in user units and not to the scale's corner, which is -10, 10
    // here.
    EXPECT_EQ(drawing.CurrentX(), 0);
    EXPECT_EQ(drawing.CurrentY(), 0);
    // Clearing changes the contents, so the revision has to move on as it does for drawing.
    EXPECT_GT(drawing.revision(), before);
}

TEST(DrawingTest, LinesOfOnePenGoingOnFromEachOtherMakeOnePolyline)
{
    // A line joins the last one of its own pen when it starts where that ended and has the same
    // colour, width and scale. Three joined lines give 4 points. Two pens taking turns still give
    // two polylines of 4, because the other pen's line does not break the chain.
    const struct {
        const char* name;
        void (*draw)(Drawing&);
        std::vector<int> pointCounts; // per command; 0 for a text
    } cases[] = {
        {"one pen going on",
         [](Drawing& d) {
             d.Line(0, 0, 1, 1, Red);
             d.Line(1, 1, 2, 0, Red);
             d.Line(2, 0, 3, 3, Red);
         },
         {4}},
        {"fractions going on", // not exact in single precision
         [](Drawing& d) {
             // Each start is computed by the same expression as the end before it, so the doubles
             // are equal and the four lines join into 5 points. Storing them less exactly would
             // risk breaking the chain.
             for (int i = 0; i < 4; ++i)
                 d.Line(i / 10.0, 9 - i * i / 300.0, (i + 1) / 10.0, 9 - (i + 1) * (i + 1) / 300.0, Red);
         },
         {5}},
        {"two pens in turn",
         [](Drawing& d) {
             for (int x = 0; x < 3; ++x) {
                 d.Line(x, x, x + 1, x + 1, Red);
                 d.Line(x, 50 + x, x + 1, 51 + x, Blue);
             }
         },
         {4, 4}},
        {"another colour",
         [](Drawing& d) {
             d.Line(0, 0, 1, 1, Red);
             d.Line(1, 1, 2, 2, Blue);
         },
         {2, 2}},
        {"another width",
         [](Drawing& d) {
             d.Line(0, 0, 1, 1, Red);
             d.setDrawWidth(2);
             d.Line(1, 1, 2, 2, Red);
         },
         {2, 2}},
        {"a gap",
         [](Drawing& d) {
             d.Line(0, 0, 1, 1, Red);
             d.Line(2, 2, 3, 3, Red);
         },
         {2, 2}},
        {"another scale",
         [](Drawing& d) {
             d.Line(0, 0, 1, 1, Red);
             // The same user numbers now land elsewhere, so a joined polyline could not be mapped
             // by one scale.
             d.setScaleWidth(50);
             d.Line(1, 1, 2, 2, Red);
         },
         {2, 2}},
        {"a text between",
         [](Drawing& d) {
             d.Line(0, 0, 1, 1, Red);
             // A text starts a new polyline, which keeps it between the two lines in the order of
             // drawing.
             d.Print("a");
             d.Line(1, 1, 2, 2, Red);
         },
         {2, 0, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing drawing;
        drawing.setClientSize(1500, 1500);
        drawing.Scale(0, 0, 100, 100);
        c.draw(drawing);
        EXPECT_EQ(pointCounts(drawing), c.pointCounts);
    }
}

TEST(DrawingTest, PrintWritesAtTheTextPositionAndMovesToTheNextLine)
{
    Drawing drawing;
    drawing.setClientSize(3000, 3000);
    // The left edge is 10 and not 0, so the test can tell a return to the edge from a return to
    // zero.
    drawing.Scale(10, 0, 110, 100);
    drawing.setFont(chartFont());
    drawing.setForeColor(Green);
    drawing.setCurrentX(40);
    drawing.setCurrentY(20);
    drawing.Print("first");
    drawing.Print("second");

    ASSERT_EQ(drawing.commands().size(), 2u);
    const auto& first = std::get<Text>(drawing.commands()[0]);
    const auto& second = std::get<Text>(drawing.commands()[1]);
    EXPECT_EQ(first.text, "first");
    EXPECT_EQ(first.at, QPointF(40, 20));
    EXPECT_EQ(first.colour, Green);
    EXPECT_EQ(first.font, chartFont());
    // The second text starts at the left edge, 10, and not under the first one's 40. It lies one
    // text height lower, and the height is the same whatever the letters.
    EXPECT_EQ(second.at, QPointF(10, 20 + drawing.TextHeight("first")));
    EXPECT_DOUBLE_EQ(drawing.CurrentY(), 20 + 2 * drawing.TextHeight("x"));
}

TEST(DrawingTest, TextSizesAreInUserUnitsOfEachAxis)
{
    Drawing drawing;
    drawing.setClientSize(4500, 3000);
    drawing.setFont(chartFont());
    const double width = drawing.TextWidth("0.00");
    const double height = drawing.TextHeight("0.00");
    // At 96 dpi a pixel is 1440 / 96 = 15 twips, and the scale is still in twips, so pixels times
    // 15 give user units.
    EXPECT_DOUBLE_EQ(width, metricsAt96Dpi(chartFont()).horizontalAdvance("0.00") * 15);
    EXPECT_DOUBLE_EQ(height, metricsAt96Dpi(chartFont()).height() * 15);

    // 9000 units now span the same 4500 twips, so the same text is twice as many units wide, while
    // its height is untouched.
    drawing.setScaleWidth(9000);
    EXPECT_DOUBLE_EQ(drawing.TextWidth("0.00"), 2 * width);
    EXPECT_DOUBLE_EQ(drawing.TextHeight("0.00"), height);
    // 1500 units over 3000 twips halve the height. The sign is dropped, so a size stays positive
    // on an axis that points upwards.
    drawing.setScaleHeight(-1500); // a flipped axis measures the same room
    EXPECT_DOUBLE_EQ(drawing.TextHeight("0.00"), height / 2);
    EXPECT_DOUBLE_EQ(drawing.TextWidth("0.00"), 2 * width);
}

TEST(DrawingReplayTest, LinesLandWhereTheirScaleMapsThem)
{
    const struct {
        const char* name;
        QSize size;
        bool flipped; // y grows upwards
    } cases[] = {
        {"as drawn", {100, 50}, false},
        {"three times as big", {300, 150}, false},
        {"y upwards", {100, 50}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing drawing;
        // 1500 by 750 twips are 100 by 50 pixels, so with the scales below one user unit is one
        // pixel at the first size.
        drawing.setClientSize(1500, 750);
        if (c.flipped)
            drawing.Scale(0, 50, 100, 0);
        else
            drawing.Scale(0, 0, 100, 50);
        drawing.Line(20, 10, 80, 10, Red);
        drawing.Line(50, 20, 50, 40, Blue);
        const QImage image = render(drawing, c.size);
        const int k = c.size.width() / 100;
        // On the flipped scale user y 10 lies at pixel row 50 - 10 = 40; at three times the size
        // the row is multiplied by 3.
        const auto y = [&](int user) { return (c.flipped ? 50 - user : user) * k; };

        const QRect red = inkOf(image, Red);
        EXPECT_EQ(red.top(), y(10));
        // Top and bottom are the same row even at three times the size: the pen follows the
        // resolution, which is still 96, and not the enlargement.
        EXPECT_EQ(red.bottom(), y(10));
        // The ends may be off by a pixel, since what the pen covers at a line's end depends on its
        // cap.
        EXPECT_NEAR(red.left(), 20 * k, 1);
        EXPECT_NEAR(red.right(), 80 * k, 1);
        const QRect blue = inkOf(image, Blue);
        EXPECT_EQ(blue.left(), 50 * k);
        EXPECT_EQ(blue.right(), 50 * k);
        EXPECT_NEAR(std::min(blue.top(), blue.bottom()), std::min(y(20), y(40)), 1);
        EXPECT_NEAR(std::max(blue.top(), blue.bottom()), std::max(y(20), y(40)), 1);
    }
}

TEST(DrawingReplayTest, PenWidthsAreSizedForTheTargetsResolution)
{
    Drawing drawing;
    drawing.setClientSize(1500, 1500);
    drawing.setDrawWidth(2);
    drawing.Line(750, 150, 750, 1350, Red);
    for (const int dpi : {96, 192}) {
        SCOPED_TRACE(dpi);
        // The image grows with the resolution, 100 pixels at 96 dpi and 200 at 192, so the paper
        // size stays the same and the pen must go from 2 pixels to 4.
        const int side = 100 * dpi / 96;
        const QRect red = inkOf(render(drawing, {side, side}, dpi), Red);
        EXPECT_EQ(red.width(), 2 * dpi / 96);
        // The integer centre of an even-width rectangle falls half a pixel short, which the 0.5
        // makes up for.
        EXPECT_NEAR(red.center().x() + 0.5, side / 2, 1);
    }
}

TEST(DrawingReplayTest, AWidePenClosesItsBendsAndDenseLinesReachTheirEnds)
{
    Drawing drawing;
    drawing.setClientSize(1500, 1500);
    drawing.Scale(0, 0, 100, 100);
    drawing.setDrawWidth(4);
    // Each step is a tenth of a unit, and at 96 dpi a unit is one pixel. If such short steps were
    // dropped or rounded one by one, the line could stop short of x = 50.
    for (int i = 0; i < 400; ++i) // steps far below a pixel
        drawing.Line(10 + i / 10.0, 10, 10 + (i + 1) / 10.0, 10, Red);
    drawing.Line(50, 10, 50, 50, Red);
    for (const int dpi : {96, 192}) {
        SCOPED_TRACE(dpi);
        const int k = dpi / 96, half = 2 * k;
        const QImage image = render(drawing, {100 * k, 100 * k}, dpi);
        // Half the pen reaches past each end. At 96 dpi the ink runs from 10 - 2 = 8 to 50 + 2 - 1
        // = 51 both ways; the 1 is taken off because QRect counts its last pixel as inside.
        const QPoint start(10 * k - half, 10 * k - half), end(50 * k + half - 1, 50 * k + half - 1);
        EXPECT_EQ(inkOf(image, Red), QRect(start, end));
        // The square where the two lines meet, columns 48 to 51 and rows 8 to 11 at 96 dpi. All 16
        // pixels must be red, which fails if the bend leaves a notch at its outer corner.
        const QRect corner(50 * k - half, 10 * k - half, 2 * half, 2 * half);
        int filled = 0;
        for (int y = corner.top(); y <= corner.bottom(); ++y)
            for (int x = corner.left(); x <= corner.right(); ++x)
                filled += image.pixel(x, y) == platform::ui::toQColor(Red).rgb();
        EXPECT_EQ(filled, corner.width() * corner.height());
    }
}

TEST(DrawingReplayTest, TextKeepsItsSizeWhateverTheScaleAndStartsAtItsTopLeftCorner)
{
    const auto drawingWith = [](double scaleHeight) {
        Drawing drawing;
        drawing.setClientSize(3000, 3000);
        drawing.setFont(chartFont());
        drawing.Scale(0, 0, 100, scaleHeight);
        drawing.setCurrentX(10);
        // A tenth of the height is 10 units of 100 or 20 of 200, so both drawings start the text
        // at the same pixel. If the scale stretched the letters, the two inks would differ.
        drawing.setCurrentY(scaleHeight / 10); // 20 pixels down
        drawing.Print("HHHH");
        return drawing;
    };
    const Drawing isotropic = drawingWith(100);
    const Drawing stretched = drawingWith(200);
    const QRect ink = anyInkOf(render(isotropic, {200, 200}));
    EXPECT_EQ(anyInkOf(render(stretched, {200, 200})), ink);

    // "H" sits an ascent below the anchor.
    const QFontMetricsF at96 = metricsAt96Dpi(chartFont());
    EXPECT_NEAR(ink.left(), 20, 2);
    // The anchor is the top of the line, not of the letter: the baseline lies an ascent below 20,
    // and a capital rises from there by the cap height.
    EXPECT_NEAR(ink.top(), 20 + at96.ascent() - at96.capHeight(), 1.5);
    EXPECT_NEAR(ink.bottom() + 1, 20 + at96.ascent(), 1.5);
    // As the program measures it for its layout.
    EXPECT_NEAR(ink.width(), at96.tightBoundingRect("HHHH").width(), 1.5);

    // Twice the pixels at twice the resolution are the same paper size, so the ink doubles in
    // pixels. A font sized without the resolution would keep its pixel count.
    const QRect fine = anyInkOf(render(stretched, {400, 400}, 192));
    EXPECT_NEAR(fine.height(), 2 * ink.height(), 2);
    EXPECT_NEAR(fine.width(), 2 * ink.width(), 3);
}

TEST(DrawingReplayTest, AFrozenBackgroundOutlivesClsAndStaysVectors)
{
    Drawing drawing;
    drawing.setClientSize(1500, 1500);
    drawing.Scale(0, 0, 100, 100);
    drawing.setFont(chartFont());
    drawing.Line(10, 80, 90, 80, Red);
    drawing.setCurrentX(10);
    drawing.setCurrentY(10);
    drawing.Print("HH");
    drawing.freezeAsBackground();
    drawing.Line(10, 50, 90, 50, Blue);
    drawing.Cls();

    // The background keeps the line and the text as commands and not as a picture, so they can be
    // replayed sharply at any resolution.
    ASSERT_EQ(drawing.background().size(), 2u);
    EXPECT_TRUE(std::holds_alternative<Polyline>(drawing.background()[0]));
    EXPECT_TRUE(std::holds_alternative<Text>(drawing.background()[1]));
    const QImage image = render(drawing, {100, 100});
    EXPECT_EQ(inkOf(image, Red).top(), 80);
    // The blue line came after the freeze, so Cls removed it; it must not have slipped into the
    // background.
    EXPECT_TRUE(inkOf(image, Blue).isEmpty());
    EXPECT_FALSE(anyInkOf(image).isEmpty());

    drawing.clearBackground();
    EXPECT_TRUE(inkOf(render(drawing, {100, 100}), Red).isEmpty());
}

TEST(DrawingReplayTest, APdfKeepsTheTextsAsTextAndTheLinesAsVectors)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("chart.pdf");

    Drawing drawing;
    drawing.setClientSize(9000, 6000);
    drawing.setFont(chartFont());
    // The axes have very different units, 45.5 across and 11 down, so text passed through this
    // scale would come out distorted.
    drawing.Scale(-0.5, 10.5, 45, -0.5); // an anisotropic chart scale, y upwards
    for (int i = 0; i < 400; ++i) {
        const double v = 40.0 * i / 400, next = 40.0 * (i + 1) / 400;
        drawing.Line(v, 9 - v * v / 200, next, 9 - next * next / 200, Red);
    }
    drawing.Line(0, 0, 40, 0, 0);
    drawing.Line(0, 0, 0, 10, 0);
    for (const char* text : {"0.00", "(V)", "Curve of the string"}) {
        // Printing returns to the left edge, which is -0.5 here, so x is set again before each
        // text. The y position moves down by itself.
        drawing.setCurrentX(2);
        drawing.Print(text);
    }

    QPdfWriter writer(file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(1200);
    QPainter painter(&writer);
    // 1200 dots over 1440 twips to the inch make 5/6 of a dot per twip. paintDrawing is therefore
    // told 1440 units per inch and not the writer's 1200.
    painter.scale(1200.0 / 1440, 1200.0 / 1440); // painter units are twips
    // The target starts an inch in from both edges and is as large as the drawing's own 9000 by
    // 6000 twips, so nothing is enlarged.
    platform::draw::paintDrawing(painter, drawing, QRectF(1440, 1440, 9000, 6000), 1440);
    // The painter has to end before the file is read, since that completes the PDF.
    ASSERT_TRUE(painter.end());

    const QString words = pdfText(file, {"-bbox"});
    // The angle brackets belong to the tags around each word, so a word must be found whole and as
    // characters, not as drawn outlines.
    for (const char* word : {">0.00<", ">(V)<", ">Curve<", ">string<"})
        EXPECT_TRUE(words.contains(word)) << word << "\n" << words.toStdString();
    // Still 12 points: its box about as high as the font.
    const QRegularExpression box(R"re(yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">\(V\)<)re");
    const auto match = box.match(words);
    ASSERT_TRUE(match.hasMatch()) << words.toStdString();
    const double height = match.captured(2).toDouble() - match.captured(1).toDouble();
    const QFontMetricsF atPoints(chartFont(), &writer);
    // The metrics are in dots at 1200 to the inch; times 72 / 1200 gives points, the unit of the
    // box. The one point of slack covers different ideas of a font's height.
    EXPECT_NEAR(height, atPoints.height() * 72 / 1200, 1.0);

    // An image here would mean that the drawing had been turned into pixels on its way to the
    // page.
    EXPECT_EQ(pdfImageCount(file), 0);
}

namespace {

class DrawingForm : public platform::ui::Form {
public:
    using Form::Form;
    // The initialiser makes the box a child of this form, so the inherited constructors need no
    // code of their own.
    platform::ui::PictureBox box{*this};
};

class PictureBoxDrawingTest : public ProgramFixture {
protected:
    DrawingForm& form()
    {
        if (!form_) {
            form_ = std::make_unique<DrawingForm>(program().runtime);
            // Sizes are in twips, 15 to the pixel, so the box is 300 by 200 pixels with its
            // border.
            form_->box.Move(0, 0, 300 * 15, 200 * 15);
        }
        return *form_;
    }
    platform::ui::PictureBox& box() { return form().box; }
    // The area within the border, which is what the drawing covers; pixel positions must be offset
    // by its corner.
    QRect inside() { return box().widget()->contentsRect(); }

private:
    std::unique_ptr<DrawingForm> form_;
};

} // namespace

TEST_F(PictureBoxDrawingTest, TheDrawingIsAsBigAsTheInsideOfTheBox)
{
    // Each case changes the same box further, so their order matters: the last takes its 400 by
    // 100 from the one before. The border takes 2 pixels on each side, which is why 300 by 200
    // leaves 296 by 196.
    const struct {
        const char* name;
        void (*change)(platform::ui::PictureBox&);
        QSize inside; // pixels
    } cases[] = {
        {"with a border", [](platform::ui::PictureBox&) {}, {296, 196}},
        {"resized", [](platform::ui::PictureBox& b) { b.Move(0, 0, 400 * 15, 100 * 15); }, {396, 96}},
        {"without a border", [](platform::ui::PictureBox& b) { b.setBorder(false); }, {400, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(box());
        EXPECT_EQ(inside().size(), c.inside);
        EXPECT_EQ(box().drawing().clientWidthTwips(), c.inside.width() * 15);
        EXPECT_EQ(box().drawing().clientHeightTwips(), c.inside.height() * 15);
        // No scale of its own was set, so the width in user units follows the inside of the box in
        // twips.
        EXPECT_EQ(box().drawing().ScaleWidth(), c.inside.width() * 15);
    }
}

TEST_F(PictureBoxDrawingTest, TheDrawingShowsOverThePictureAndIsReplayedOnlyWhenItChanged)
{
    QPixmap picture(40, 40);
    picture.fill(platform::ui::toQColor(Green));
    box().setPicture(picture);
    auto& drawing = box().drawing();
    drawing.Scale(0, 0, 100, 100);
    drawing.Line(0, 50, 100, 50, Red);

    // Turns a position on the 0 to 100 scale into a pixel, offset by the border. With an inside
    // 196 pixels high, y 50 is 98 rows below its top.
    const auto pixelAt = [this](const QImage& image, double x, double y) {
        const QRect in = inside();
        return image.pixel(in.x() + int(x * in.width() / 100), in.y() + int(y * in.height() / 100));
    };
    const QRgb red = platform::ui::toQColor(Red).rgb();
    QImage shot = box().widget()->grab().toImage();
    EXPECT_EQ(pixelAt(shot, 50, 50), red);
    EXPECT_EQ(shot.pixel(inside().topLeft() + QPoint(5, 5)), platform::ui::toQColor(Green).rgb());
    EXPECT_EQ(box().drawingReplays(), 1);

    // A second paint with nothing changed must be served from the kept image.
    box().widget()->grab();
    EXPECT_EQ(box().drawingReplays(), 1);

    // Redrawn the same: no replay.
    drawing.Cls();
    drawing.Line(0, 50, 100, 50, Red);
    shot = box().widget()->grab().toImage();
    EXPECT_EQ(pixelAt(shot, 50, 50), red);
    EXPECT_EQ(box().drawingReplays(), 1);

    drawing.Line(50, 0, 50, 100, Red);
    shot = box().widget()->grab().toImage();
    EXPECT_EQ(pixelAt(shot, 50, 25), red);
    EXPECT_EQ(box().drawingReplays(), 2);

    // One line more: a new image.
    drawing.Cls();
    drawing.Line(0, 50, 100, 50, Red);
    drawing.Line(50, 0, 50, 100, Red);
    drawing.Line(0, 90, 100, 90, Blue);
    shot = box().widget()->grab().toImage();
    EXPECT_EQ(pixelAt(shot, 50, 90), platform::ui::toQColor(Blue).rgb());
    EXPECT_EQ(box().drawingReplays(), 3);

    // The kept image has the old size, so moving to another size needs a replay although no
    // command changed.
    box().Move(0, 0, 200 * 15, 300 * 15);
    shot = box().widget()->grab().toImage();
    EXPECT_EQ(pixelAt(shot, 25, 50), red);
    EXPECT_EQ(box().drawingReplays(), 4);

    // A new picture or back colour shows at once.
    picture.fill(platform::ui::toQColor(Blue));
    box().setPicture(picture);
    shot = box().widget()->grab().toImage();
    EXPECT_EQ(shot.pixel(inside().topLeft() + QPoint(5, 5)), platform::ui::toQColor(Blue).rgb());
    box().setBackColor(rgb(255, 255, 0));
    shot = box().widget()->grab().toImage();
    // The picture is 40 pixels square, so a point 60 pixels in lies beyond it and on none of the
    // lines: it shows the back colour.
    EXPECT_EQ(shot.pixel(inside().topLeft() + QPoint(60, 60)), QColor(255, 255, 0).rgb());
    EXPECT_EQ(pixelAt(shot, 50, 25), red);
}

TEST_F(PictureBoxDrawingTest, TheKeptImageShowsEachChangeAsANewBoxWould)
{
    using platform::ui::PictureBox;
    QPixmap halfClear(40, 40);
    halfClear.fill(Qt::transparent);
    // The left half is green and the right half clear. Through the clear half the back colour must
    // show, and any old pixels not wiped from a kept image would show there too.
    QPainter(&halfClear).fillRect(0, 0, 20, 40, platform::ui::toQColor(Green));
    // The changes build on each other: the first sets the scale the later ones draw in, and the
    // last needs the background frozen midway.
    const struct {
        const char* name;
        std::function<void(PictureBox&)> change;
    } changes[] = {
        {"a line",
         [](PictureBox& b) {
             b.drawing().Scale(0, 0, 100, 100);
             b.drawing().Line(0, 50, 100, 50, Red);
         }},
        {"a text", [](PictureBox& b) { b.drawing().setCurrentX(10); b.drawing().Print("Volts"); }},
        {"a picture with clear pixels", [&halfClear](PictureBox& b) { b.setPicture(halfClear); }},
        {"a back colour", [](PictureBox& b) { b.setBackColor(rgb(255, 255, 0)); }},
        {"a fore colour for the next text",
         [](PictureBox& b) {
             b.setForeColor(Blue);
             b.drawing().Print("Amps");
         }},
        {"a font for the next text",
         [](PictureBox& b) {
             b.setFont(QStringLiteral("DejaVu Sans"), 14, true);
             b.drawing().Print("Watts");
         }},
        {"the drawing made background",
         [](PictureBox& b) {
             b.drawing().freezeAsBackground();
             b.drawing().Cls();
             b.drawing().Line(50, 0, 50, 100, Red);
         }},
        {"cleared", [](PictureBox& b) { b.drawing().Cls(); }},
        {"no border", [](PictureBox& b) { b.setBorder(false); }},
        {"a new size", [](PictureBox& b) { b.Move(0, 0, 250 * 15, 220 * 15); }},
        {"disabled", [](PictureBox& b) { b.setEnabled(false); }},
        {"the background removed", [](PictureBox& b) { b.drawing().clearBackground(); }},
    };
    QImage before = box().widget()->grab().toImage();
    for (std::size_t done = 0; done < std::size(changes); ++done) {
        SCOPED_TRACE(changes[done].name);
        changes[done].change(box());
        const QImage kept = box().widget()->grab().toImage();
        // A change that left no trace would make the comparison below pass without proving
        // anything, so each one must alter the image.
        EXPECT_FALSE(kept == before);

        // A new box takes all the changes so far and is painted once, while the old box was
        // painted after each. At the third step, for example, it gets changes 0, 1 and 2. A
        // difference means the old box kept something stale.
        DrawingForm fresh(program().runtime);
        fresh.box.Move(0, 0, 300 * 15, 200 * 15);
        for (std::size_t each = 0; each <= done; ++each)
            changes[each].change(fresh.box);
        EXPECT_TRUE(kept == fresh.box.widget()->grab().toImage());
        before = kept;
    }
}

TEST_F(PictureBoxDrawingTest, AChangeOfTheDrawingRepaintsTheShownBox)
{
    form().Show();
    // Lets the first showing be painted, so the later replay can come only from the change to the
    // drawing.
    QApplication::processEvents();
    box().drawing().Line(0, 0, 1500, 1500, Red);
    box().drawing().Line(1500, 1500, 3000, 0, Red);
    // Both lines were drawn before any event was handled, so one repaint takes them together. The
    // expected 1 is the count since the box was made.
    QApplication::processEvents();
    EXPECT_EQ(box().drawingReplays(), 1);
}

TEST_F(PictureBoxDrawingTest, TheDrawingTakesTheFontAndForeColourOfTheBox)
{
    // A font set on the form reaches the box and from there its drawing, until the box is given
    // one of its own.
    form().setFont(QStringLiteral("DejaVu Serif"), 11);
    EXPECT_EQ(box().drawing().Font().family(), "DejaVu Serif");
    box().setFont(QStringLiteral("DejaVu Sans"), 14, true);
    EXPECT_EQ(box().drawing().Font().family(), "DejaVu Sans");
    EXPECT_EQ(box().drawing().Font().pointSizeF(), 14);
    EXPECT_TRUE(box().drawing().Font().bold());

    box().setForeColor(Red);
    EXPECT_EQ(box().drawing().ForeColor(), Red);
    // The drawing's colour can differ from the box's. Setting the back colour must not pass the
    // box's red on to the drawing again.
    box().drawing().setForeColor(Blue);
    box().setBackColor(Green); // leaves the drawing's own colour
    EXPECT_EQ(box().drawing().ForeColor(), Blue);
}

TEST_F(PictureBoxDrawingTest, ABoxRenderedOntoPaperKeepsItsDrawingAsVectors)
{
    box().setFont(QStringLiteral("IPAPGothic"), 9, false);
    auto& drawing = box().drawing();
    drawing.Scale(0, 0, 100, 100);
    drawing.Line(0, 90, 50, 10, Red);
    drawing.Line(50, 10, 100, 90, Red);
    drawing.setCurrentX(10);
    drawing.setCurrentY(10);
    drawing.Print("Volts");
    box().widget()->grab(); // the screen image exists and must not be what is printed

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("box.pdf");
    QPdfWriter writer(file);
    writer.setResolution(1200);
    QPainter painter(&writer);
    // Widgets paint in pixels at 96 to the inch, so each becomes 1200 / 96 = 12.5 dots and the box
    // keeps its size on paper.
    painter.scale(1200.0 / 96, 1200.0 / 96);
    box().widget()->render(&painter);
    ASSERT_TRUE(painter.end());
    EXPECT_TRUE(pdfText(file).contains("Volts"));
    // No image in the file shows that the commands were replayed for the printer and the kept
    // screen image was passed over.
    EXPECT_EQ(pdfImageCount(file), 0);
}
