// Numbers and paths must read right in both faces.
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/print/sheet_render.h"
#include "platform/runtime.h"
#include "platform/ui/fonts.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "support/pdf_tools.h"
#include "support/qstring_printer.h"

#include <QFile>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <array>
#include <cmath>

using namespace platform::ui;

namespace {

// Points; every size a window, chart or sheet uses.
constexpr double SizesUsed[] = {6.75, 8, 8.25, 9, 12, 14, 14.25, 18, 20, 32};

// One string holds the four characters under test among digits and letters, so each is shaped in
// ordinary company. The positions below come from the first match: the point at 1 (in "0.78"), the
// backslash at 13, the comma at 18, the yen sign at 23. Adding text ahead of them is harmless, but
// an earlier point or comma would move the test to that one.
const QString Sample = QStringLiteral("0.78 17.871 A\\B 16,900 \u00A5");
const int Point = Sample.indexOf(u'.');
const int Comma = Sample.indexOf(u',');
const int Backslash = Sample.indexOf(u'\\');
const int Yen = Sample.indexOf(u'\u00A5');

// A screen of 96 dots per inch: 9 points are 12 pixels.
QImage screen(QSize size)
{
    QImage image(size, QImage::Format_Grayscale8);
    // QImage stores whole dots per meter: 96 / 0.0254 is 3779.53, rounded to 3780. Layouts that
    // take this image as their device turn points into pixels by it.
    const int dotsPerMeter = int(std::lround(96 / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    return image;
}

constexpr int BaseLine = 40; // first row below the line

// Drawn alone in black at 96 dpi on BaseLine, hinted and
// smoothed as the windows draw text.
struct Glyph {
    // Family that really supplied the glyph, which differs from the one asked for when Qt falls
    // back to another font.
    QString face;
    quint32 index = 0;
    QImage image;
};

// Lays out the whole text, so font choice and fallback happen as in a real line, then lifts out
// the glyph at one position and draws it by itself.
Glyph glyphIn(const QFont& font, const QString& text, int at)
{
    // The largest size, 32 points, has an em of about 43 pixels; 80 by 80 leaves room around a
    // glyph placed at x 20 on row 40.
    QImage image = screen({80, 80});
    QTextLayout layout(text, font, &image);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns(at, 1);
    // A ligature, a missing glyph or a split character ends here. The failure does not stop the
    // caller, which gets a null image; its ink box is empty and its lean is NaN, so the checks
    // that follow fail too.
    if (runs.size() != 1 || runs.front().glyphIndexes().size() != 1) {
        ADD_FAILURE() << "no single glyph for character " << at << " of " << text.toStdString();
        return {};
    }
    QGlyphRun glyph = runs.front();
    // Replaces the place the glyph had in its line, so images of different characters can be
    // compared directly.
    glyph.setPositions({QPointF(20, BaseLine)});
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.drawGlyphRun(QPointF(), glyph);
    painter.end();
    return {glyph.rawFont().familyName(), glyph.glyphIndexes().front(), image};
}

// Ink a reader sees: at least a quarter as dark as black.
bool inked(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 192; }

// Smallest rectangle around the inked pixels. Its edges are inclusive: bottom() is the last row
// with ink. A blank or null image gives an empty rectangle.
QRect inkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (inked(image, x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Mean x of the ink in rows [top, bottom].
double inkAcross(const QImage& image, int top, int bottom)
{
    double sum = 0;
    int count = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (inked(image, x, y)) {
                sum += x;
                ++count;
            }
    // NaN for rows without ink makes both "less than" and "greater than" checks fail, so a blank
    // glyph cannot pass for an upright one.
    return count ? sum / count : std::nan("");
}

// Drift top to foot, in ink widths: most of one for a
// backslash, none for a yen sign.
double lean(const QImage& image)
{
    const QRect ink = inkBox(image);
    // Compares the top and bottom quarters of the ink, at least one row each. In a stroke 16 rows
    // high and 8 wide the bands are 4 rows, with centers 12 rows apart, so the mean x moves about
    // 6 pixels: a lean near 0.75. A forward slash gives the same with a minus sign.
    const int quarter = std::max(1, ink.height() / 4);
    return (inkAcross(image, ink.bottom() - quarter + 1, ink.bottom()) - inkAcross(image, ink.top(), ink.top() + quarter - 1)) /
           ink.width();
}

class FontsTest : public ::testing::Test {
protected:
    // As a window's label gets it.
    QFont faceAt(const char* face, double points, bool bold = false)
    {
        // The label lives just for this call; the font is returned by value and outlasts it.
        Label label(form_);
        label.setFont(QString::fromLatin1(face), points, bold);
        return label.widget()->font();
    }

    // The desktop, not the program, picks the hinting.
    struct Case {
        const char* face;
        double points;
        bool bold;
        QFont::HintingPreference hinting;
    };
    // Two faces, ten sizes, two weights and four hintings: 160 cases, each drawn anew by the glyph
    // tests.
    std::vector<Case> everyUse() const
    {
        std::vector<Case> cases;
        for (const char* face : {fonts::Gothic, fonts::PGothic})
            for (double points : SizesUsed)
                for (bool bold : {false, true})
                    for (auto hinting : {QFont::PreferDefaultHinting, QFont::PreferNoHinting,
                                         QFont::PreferVerticalHinting, QFont::PreferFullHinting})
                        cases.push_back({face, points, bold, hinting});
        return cases;
    }
    QFont fontOf(const Case& c)
    {
        QFont font = faceAt(c.face, c.points, c.bold);
        // Set after the label has chosen its font, so it overrides whatever preference came with
        // it.
        font.setHintingPreference(c.hinting);
        return font;
    }

    // Order matters: the runtime takes the dialogs and the form takes the runtime, so each must be
    // built after, and destroyed before, the one it uses.
    platform::dialogs::ScriptedDialogs dialogs_;
    platform::Runtime runtime_{platform::sys::SystemInfo{}, dialogs_};
    Form form_{runtime_};
};

// PostScript names, without a subset's tag.
QStringList baseFonts(const QString& file)
{
    // Searches the raw bytes of the PDF for font dictionaries. A file that cannot be opened gives
    // an empty list, which the caller's count then rejects.
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    // "/BaseFont /ABCDEF+IPAGothic" yields "IPAGothic": six capitals and a plus sign are skipped,
    // and the name ends at a blank or a PDF delimiter. Latin-1 maps each byte to one character, so
    // binary streams in between do no harm.
    static const QRegularExpression baseFont(QStringLiteral("/BaseFont\\s*/(?:[A-Z]{6}\\+)?([^\\s/<>\\[\\]()]+)"));
    for (const QRegularExpressionMatch& match : baseFont.globalMatch(QString::fromLatin1(in.readAll())))
        names << match.captured(1);
    return names;
}

std::string describe(const char* face, double points, bool bold, QFont::HintingPreference hinting)
{
    // Indexed by the enum's value, so the order must stay that of QFont::HintingPreference, 0 to
    // 3.
    const char* const hintings[] = {"default", "no", "vertical", "full"};
    return std::string(face) + " at " + std::to_string(points) + " pt" + (bold ? " bold" : "") + ", " +
           hintings[hinting] + " hinting";
}

} // namespace

// "17.871" must not read "17,871".
TEST_F(FontsTest, ThePointSitsOnTheLineAndTheCommaHangsBelowIt)
{
    for (const Case& c : everyUse()) {
        SCOPED_TRACE(describe(c.face, c.points, c.bold, c.hinting));
        const QFont font = fontOf(c);
        const Glyph point = glyphIn(font, Sample, Point);
        const Glyph comma = glyphIn(font, Sample, Comma);
        const QRect pointInk = inkBox(point.image);
        const QRect commaInk = inkBox(comma.image);
        // Blank glyphs must stop the test here, since an empty box has no meaningful bottom to
        // compare.
        ASSERT_FALSE(pointInk.isEmpty());
        ASSERT_FALSE(commaInk.isEmpty());
        // A round point overshoots like an "o": ~3% of an em.
        const int overshoot = int(c.points * 96 / 72 * 0.03);
        // The allowance is cut to whole pixels: 9 points give 12 * 0.03 = 0.36, so 0, and ink must
        // end by row 39. Of the sizes used, only 32 points gets 1 (42.7 * 0.03 = 1.28), which
        // admits row 40.
        EXPECT_LT(pointInk.bottom(), BaseLine + overshoot) << "the point reaches below the line, as a comma does";
        EXPECT_GE(commaInk.bottom(), BaseLine) << "the comma does not reach below the line";
        // Needed beside the two checks above: at 32 points both marks may end on row 40 and pass
        // them, yet look alike.
        EXPECT_GT(commaInk.bottom(), pointInk.bottom()) << "the comma hangs no lower than the point";
        EXPECT_NE(point.image, comma.image);
    }
}

// "A\B" must not read "A¥B" in either language.
TEST_F(FontsTest, TheBackslashIsABackslashAndNoYenSign)
{
    for (const Case& c : everyUse()) {
        SCOPED_TRACE(describe(c.face, c.points, c.bold, c.hinting));
        const QFont font = fontOf(c);
        const Glyph backslash = glyphIn(font, Sample, Backslash);
        const Glyph yen = glyphIn(font, Sample, Yen);
        ASSERT_FALSE(inkBox(backslash.image).isEmpty());
        EXPECT_NE(backslash.image, yen.image);
        // The limits lie well apart, with a straight diagonal near 0.75 and an upright sign near
        // 0, leaving room for smoothing and hinting at small sizes.
        EXPECT_GT(lean(backslash.image), 0.25) << "U+005C does not fall from upper left to lower right";
        EXPECT_LT(std::abs(lean(yen.image)), 0.2) << "U+00A5 is no upright yen sign";
    }
}

// The IPA face each name used to stand for.
TEST_F(FontsTest, JapaneseIsDrawnInTheIpaFaces)
{
    const QString japanese = QStringLiteral("測定データ一覧、ｶﾀｶﾅ");
    const struct {
        const char* face;
        const char* ipa;
    } faces[] = {{fonts::Gothic, "IPAGothic"}, {fonts::PGothic, "IPAPGothic"}};
    for (const auto& f : faces) {
        SCOPED_TRACE(f.face);
        const QFont font = faceAt(f.face, 9);
        // Goes character by character because fallback is decided that finely; kanji, full-width
        // comma and half-width katakana could each come from another font. All are single UTF-16
        // units, so each index is a whole character.
        for (int at = 0; at < japanese.size(); ++at)
            EXPECT_EQ(glyphIn(font, japanese, at).face.toLower(), QString::fromLatin1(f.ipa).toLower())
                << japanese.mid(at, 1).toStdString();
    }
}

// Layouts assume the IPA widths. Fixed pitch: Latin is half a
// Japanese character, to 1/64 px (the faces' own rounding).
// Proportional: numbers no wider than before.
TEST_F(FontsTest, TheFacesKeepTheWidthsTheLayoutsWereMadeFor)
{
    // Nothing is drawn on it; the metrics need just its resolution.
    QImage device = screen({1, 1});
    const QString japanese = QStringLiteral("測定データ");
    for (double points : SizesUsed) {
        SCOPED_TRACE(points);
        QFont ipaGothic(QStringLiteral("IPAGothic"));
        QFont ipaPGothic(QStringLiteral("IPAPGothic"));
        ipaGothic.setPointSizeF(points);
        ipaPGothic.setPointSizeF(points);
        const QFontMetricsF gothic(faceAt(fonts::Gothic, points), &device);
        const QFontMetricsF pGothic(faceAt(fonts::PGothic, points), &device);
        const QFontMetricsF before(ipaGothic, &device);
        const QFontMetricsF pBefore(ipaPGothic, &device);
        // The tolerance grows with the text, as each character may be rounded: 22 characters allow
        // 22/64, about a third of a pixel.
        for (const QString& text :
             {QStringLiteral("0.78 17.871 A\\B 16,900"), QStringLiteral("Voc  Isc  Pmax  FF  Irradiance (W/m2)"), japanese})
            EXPECT_NEAR(gothic.horizontalAdvance(text), before.horizontalAdvance(text), text.size() / 64.0)
                << text.toStdString();
        // At 9 points the em is 12 pixels, so a digit should advance 6 and two digits should fill
        // one Japanese character.
        EXPECT_NEAR(gothic.horizontalAdvance(u'0') * 2, gothic.horizontalAdvance(japanese.at(0)), 2 / 64.0);
        for (const QString& number : {QStringLiteral("0.78"), QStringLiteral("17.871"), QStringLiteral("-1234567890.5")})
            EXPECT_LE(pGothic.horizontalAdvance(number), pBefore.horizontalAdvance(number)) << number.toStdString();
        // No tolerance here: the same IPA face should supply these characters on both sides, so
        // the sums must agree exactly.
        EXPECT_EQ(pGothic.horizontalAdvance(japanese), pBefore.horizontalAdvance(japanese));
    }
}

// Latin faces take the IPA ascent and descent, and no gap,
// so wrapped captions keep their lines.
TEST_F(FontsTest, LinesKeepTheHeightTheLayoutsWereMadeFor)
{
    QImage device = screen({1, 1});
    const struct {
        const char* face;
        const char* ipa;
    } faces[] = {{fonts::Gothic, "IPAGothic"}, {fonts::PGothic, "IPAPGothic"}};
    // Latin alone, mixed and Japanese alone are all tried because a line's height comes from the
    // fonts it really uses, so a fallback font can raise it.
    for (const auto& f : faces)
        for (double points : {6.75, 9.0, 18.0})
            for (const QString& text : {QStringLiteral("Pm temp. coef. 0.78"), QStringLiteral("温度係数 (%/℃) 0.78"),
                                        QStringLiteral("測定データ")}) {
                SCOPED_TRACE(std::string(f.face) + " " + std::to_string(points) + " " + text.toStdString());
                QFont ipa(QString::fromLatin1(f.ipa));
                ipa.setPointSizeF(points);
                // The line is a view into its layout, so the numbers are copied out before the
                // layout goes.
                const auto lineOf = [&](const QFont& font) {
                    QTextLayout layout(text, font, &device);
                    layout.beginLayout();
                    QTextLine line = layout.createLine();
                    layout.endLayout();
                    return std::array{line.ascent(), line.descent(), line.leading()};
                };
                const auto now = lineOf(faceAt(f.face, points));
                const auto before = lineOf(ipa);
                // 1/64 px: the faces' height units differ.
                const char* const parts[] = {"ascent", "descent", "gap"};
                for (int i = 0; i < 3; ++i)
                    EXPECT_NEAR(now[i], before[i], 1 / 64.0) << parts[i];
            }
}

TEST_F(FontsTest, PrintedSheetsDrawTheSameFaces)
{
    form_.setClientSize(6000, 1500);
    Label gothic(form_);
    gothic.setFont(QString::fromLatin1(fonts::Gothic), 9, false);
    gothic.Move(300, 300, 5000, 300);
    // Both captions mix Latin and Japanese, to make each face call on its Latin and its Japanese
    // family.
    gothic.setCaption(QStringLiteral("0.78 17.871 A\\B 測定"));
    Label pGothic(form_);
    pGothic.setFont(QString::fromLatin1(fonts::PGothic), 6.75, false);
    pGothic.Move(300, 900, 5000, 300);
    pGothic.setCaption(QStringLiteral("20.0 C:\\KVT データ"));

    // Removes the PDF when the test ends, so it must outlive the reads below.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sheet.pdf"));
    QPdfWriter writer(file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(1200);
    QPainter painter(&writer);
    // Makes 1440 painter units one inch at 1200 dots per inch: 300 units become 250 dots.
    painter.scale(1200.0 / 1440, 1200.0 / 1440);
    platform::print::paintForm(painter, form_);
    // Ending the painter completes the PDF; reading it earlier would find an unfinished file.
    ASSERT_TRUE(painter.end());

    // The face without blanks, then its style.
    QStringList drawn = baseFonts(file);
    // A PDF can name one font in several dictionaries, for instance a composite font and its
    // descendant.
    drawn.removeDuplicates();
    QStringList faces =
        fonts::families(QString::fromLatin1(fonts::Gothic)) + fonts::families(QString::fromLatin1(fonts::PGothic));
    for (QString& face : faces)
        face.remove(u' ');
    // Catches a font too many, such as an unexpected fallback, which the search by name below
    // would miss. The two family lists are simply joined, so this count relies on them sharing no
    // family.
    EXPECT_EQ(drawn.size(), faces.size()) << drawn.join(' ').toStdString();
    // The name must match from its start up to a hyphen or the end: "IPAGothic" accepts
    // "IPAGothic-Regular" but not "IPAPGothic".
    for (const QString& face : faces)
        EXPECT_EQ(drawn.filter(QRegularExpression(u'^' + face + QStringLiteral("(-|$)"))).size(), 1)
            << face.toStdString() << " is not among " << drawn.join(' ').toStdString();
    // Right shapes are not enough: text taken back out of the PDF must still hold U+005C, so that
    // copied paths and numbers stay intact.
    const QString text = pdfText(file);
    EXPECT_TRUE(text.contains(QStringLiteral("0.78 17.871 A\\B"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("C:\\KVT"))) << text.toStdString();
}
