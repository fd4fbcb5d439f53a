// One Latin face, with O/0, l/1 and point/comma
// distinct, so "12O" never looks like "120".
#include "catalogue/ui/array_window.h"
#include "shell/ui/main_window.h"
#include "support/program_fixture.h"
#include "support/qstring_printer.h"
#include "text/language_files.h"

#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

namespace {

struct Language {
    const char* name;
    const char* file;
};

// GoogleTest finds this by its signature and names the parameter in failures instead of dumping
// the struct's bytes.
void PrintTo(const Language& language, std::ostream* out) { *out << language.name; }

const Language languages[] = {{"English", "English.txt"}, {"Japanese", "Japanese.txt"}};

// Its face, and its image at 96 dpi.
struct Glyph {
    QString face;
    QImage image;
};

// Lays out the whole text, so shaping and font fallback run as they would on screen, then takes
// the glyph run that covers the one character at this position. Anything but exactly one run gives
// an empty Glyph with a null image.
Glyph glyphIn(const QFont& font, const QString& text, int at)
{
    QImage image(48, 48, QImage::Format_Grayscale8);
    // 96 dots per inch over 0.0254 m per inch is 3779.53, rounded to 3780. It must be set before
    // the layout, which takes its metrics from the image.
    const int dotsPerMeter = int(std::lround(96 / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QTextLayout layout(text, font, &image);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns(at, 1);
    if (runs.size() != 1)
        return {};
    QGlyphRun glyph = runs.front();
    // A fixed spot for each glyph. At its own place in the text, the same shape would give a
    // different image.
    glyph.setPositions({QPointF(12, 32)});
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.drawGlyphRun(QPointF(), glyph);
    painter.end();
    return {glyph.rawFont().familyName(), image};
}

class LatinFaceTest : public ProgramFixture, public testing::WithParamInterface<Language> {
protected:
    // The texts are loaded before LanguageInitial runs, since that is the call that brings the
    // chosen language into the window.
    catalogue::FrmArraySet& window()
    {
        program().shell.SaveFolder = dataRoot();
        QDir().mkpath(dataRoot());
        program().windows.FrmMain.get();
        QFile in(QStringLiteral(KVT_SOURCE_DIR) + "/LANGUAGE/" + GetParam().file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        const QStringList texts = text::languageLines(in.readAll());
        // Entries 0 and 1 are left alone. value(n) gives an empty text when the file has fewer
        // lines than the table.
        for (int n = 2; n < text::TextTable::Size; ++n)
            program().lang.LangText.set(n, texts.value(n));
        catalogue::FrmArraySet& w = program().windows.FrmArraySet.get();
        asHandler([&] { w.LanguageInitial(); });
        return w;
    }
};

TEST_P(LatinFaceTest, TypedAndShownNumbersShareOneFaceThatTellsTheLettersFromTheDigits)
{
    catalogue::FrmArraySet& w = window();
    const QString sample = QStringLiteral("12O 120 l1 .,");
    const QFont typed = w.TxtCnt[0].widget()->font();
    const QFont shown = w.LblPm[0].widget()->font();
    for (int at = 0; at < sample.size(); ++at) {
        if (sample.at(at) == u' ')
            continue;
        SCOPED_TRACE(sample.mid(at, 1).toStdString());
        EXPECT_EQ(glyphIn(typed, sample, at).face, glyphIn(shown, sample, at).face);
    }
    // indexOf takes the first match in the sample: O at 2 and 0 at 6, l at 8 and 1 at 0, point at
    // 11 and comma at 12.
    const std::pair<QChar, QChar> alike[] = {{u'O', u'0'}, {u'l', u'1'}, {u'.', u','}};
    for (const auto& [first, second] : alike) {
        SCOPED_TRACE((QString(first) + " and " + QString(second)).toStdString());
        const Glyph a = glyphIn(typed, sample, int(sample.indexOf(first)));
        const Glyph b = glyphIn(typed, sample, int(sample.indexOf(second)));
        // A null image would differ from a drawn one and let the next check pass for the wrong
        // reason.
        ASSERT_FALSE(a.image.isNull());
        EXPECT_NE(a.image, b.image);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LatinFaceTest, testing::ValuesIn(languages),
                         [](const testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

} // namespace
