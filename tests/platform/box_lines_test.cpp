/*
 * Checks how a message is broken into lines that fit a box, which has one width for prose and
 * another for paths. Japanese prose is held to the line-breaking rules over a range of widths,
 * while Latin text and paths are compared with exact lines. Widths are given in ems of a font
 * whose Latin letters are half as wide as its Japanese ones, so each expected break can be counted
 * by hand. That font has to be installed for the counts to hold.
 */
#include "platform/dialogs/box_lines.h"

#include <QFont>
#include <QFontMetrics>
#include <gtest/gtest.h>

using namespace platform::dialogs;

namespace {

// Japanese an em, Latin half: widths in characters.
const QFontMetrics& fixedWidth()
{
    // Being local, it is built at the first call, when a test is running; Qt needs its application
    // object before it can measure fonts.
    static const QFontMetrics metrics{QFont(QStringLiteral("IPAGothic"), 9)};
    return metrics;
}
// Measures a real run of characters, so the result is in the same pixels as the lines under test.
int ems(int count) { return fixedWidth().horizontalAdvance(QString(count, u'あ')); }

// From the rules themselves, not the code.
const QString neverFirst = QString::fromUtf8("ー、。，．）」』】〕・：；？！ッャュョァィゥェォっゃゅょぁぃぅぇぉ々〜～…");
// An opening bracket at a line's end would be parted from the text it opens.
const QString neverLast = QString::fromUtf8("（「『【〔");

// The sentences are dense with brackets, small kana, long-vowel marks and range signs, so that
// narrow widths keep bringing one of them to a line's edge.
const QString prose[] = {
    QString::fromUtf8("この顧客のデータはすべて削除され、元に戻せません。削除しますか？"),
    QString::fromUtf8("フォルダー「データのコピー」は（ショートカットではなく）実際のフォルダーです。"
                      "チェックを付けてから、もう一度［報告書作成］を押してください！キャッシュ、ジャンプ、ショッピング…"),
    QString::fromUtf8("測定データ（20件まで）にチェックを付けてから、もう一度「報告書作成」を押してください。"),
    QString::fromUtf8("作業は９時～１２時と１３時～１７時、月曜～金曜、午前～午後に行います。"),
};

} // namespace

TEST(BoxLines, ProseBreaksByTheJapaneseRulesAtEveryWidth)
{
    const QFontMetrics& metrics = fixedWidth();
    for (const QString& text : prose)
        for (int width = 6; width <= 40; ++width) {
            const QStringList lines = boxLines(text, metrics, {ems(width), ems(60)});
            SCOPED_TRACE(QString("%1 ems: %2").arg(width).arg(lines.join(" | ")).toStdString());
            // Joining without a separator must give back the text: a break in Japanese prose
            // neither adds nor drops a character.
            EXPECT_EQ(lines.join(QString()), text);
            for (int i = 0; i < lines.size(); ++i) {
                EXPECT_LE(metrics.horizontalAdvance(lines[i]), ems(width));
                if (i > 0)
                    EXPECT_FALSE(neverFirst.contains(lines[i].front()));
                if (i + 1 < lines.size())
                    EXPECT_FALSE(neverLast.contains(lines[i].back()));
            }
        }
}

TEST(BoxLines, LatinBreaksBetweenWordsAndKeepsItsLines)
{
    const QFontMetrics& metrics = fixedWidth();
    const QString text = "All data of this customer will be deleted and cannot be restored. Delete it?\n\n"
                         "   [Address]";
    // 20 ems hold 40 Latin characters. The first line has 33 and " deleted" would make 41; the
    // second has 38 and " it?" would make 42. The space at a break is dropped, while the empty
    // line and the indent are kept.
    EXPECT_EQ(boxLines(text, metrics, {ems(20), ems(60)}),
              (QStringList{"All data of this customer will be", "deleted and cannot be restored. Delete", "it?", "",
                           "   [Address]"}));
}

struct PathCase {
    const char* name;
    QString text;
    int width, pathWidth;
    QStringList lines;
};

// Too wide, a path loses its middle, not its ends.
TEST(BoxLines, APathStaysWholeOnItsLine)
{
    const QFontMetrics& metrics = fixedWidth();
    const QString question = QString::fromUtf8("この顧客を削除しますか？");
    const QString path = QString::fromUtf8("/home/kvt/データ/USER/0001_山田太陽光発電所のコピー");
    // Rounds up to whole ems, so the path just fits: 25.5 ems become 26.
    const int pathEms = (metrics.horizontalAdvance(path) + ems(1) - 1) / ems(1);
    // A path may use the wider pathWidth even where the prose is kept narrow. A label stays beside
    // its path at 40 ems, but at 10 the path moves down whole and the space after the label goes.
    // Slashes alone make no path: the date pattern is broken like prose, its first line being four
    // full characters and two halves, exactly 5 ems.
    const PathCase cases[] = {
        {"on its own line", question + '\n' + path, 14, 40, {question, path}},
        {"wider than the text", question + '\n' + path, 14, pathEms, {question, path}},
        {"indented", "   " + path, 10, 40, {"   " + path}},
        {"after a label", QString::fromUtf8("保存先： ") + path, 10, 40, {QString::fromUtf8("保存先："), path}},
        {"next to its label where it fits", QString::fromUtf8("保存先： ") + path, 40, 40,
         {QString::fromUtf8("保存先： ") + path}},
        {"not a path", QString::fromUtf8("年/月/日で入力してください"), 5, 40,
         {QString::fromUtf8("年/月/日で"), QString::fromUtf8("入力してく"), QString::fromUtf8("ださい")}},
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(boxLines(c.text, metrics, {ems(c.width), ems(c.pathWidth)}), c.lines) << c.name;

}

// Too wide, a path goes on over lines, broken after a "/",
// or within a name wider than the box: every character kept.
TEST(BoxLines, ATooWidePathBreaksAfterItsSlashes)
{
    const QFontMetrics& metrics = fixedWidth();
    const QString question = QString::fromUtf8("この顧客を削除しますか？");
    const QString longName = QString::fromUtf8("山田太陽光発電所第二期増設工事北側屋根東向きストリング");
    const QString path = QString::fromUtf8("/home/kvt/USER_DATA/1008_") + longName + "/CUSTOMER.DAT";
    // At 40 ems the folder line fits exactly: 10 + 2.5 + 27 + 0.5 for the slash. At 28, "1008_"
    // leaves room for 25 characters of the name, 27.5 in all, and the last 2 go on with the file
    // name. At 14 it leaves room for 11, then a full line takes 14, then come the last 2.
    struct Case {
        int widthEms;
        QStringList pathLines;
    };
    // Latin half an em: "/home/kvt/USER_DATA/" is 10 ems, "1008_" 2.5, the name 27.
    const Case cases[] = {
        {40, {"/home/kvt/USER_DATA/1008_" + longName + "/", "CUSTOMER.DAT"}},
        {28, {"/home/kvt/USER_DATA/", "1008_" + longName.left(25), longName.mid(25) + "/CUSTOMER.DAT"}},
        {14, {"/home/kvt/USER_DATA/", "1008_" + longName.left(11), longName.mid(11, 14), longName.mid(25) + "/CUSTOMER.DAT"}},
    };
    for (const Case& c : cases) {
        // The question has 12 full characters and fits the 14 ems of prose, so it stays one line
        // and only the path's lines vary.
        const QStringList lines = boxLines(question + '\n' + path, metrics, {ems(14), ems(c.widthEms)});
        SCOPED_TRACE(lines.join(" | ").toStdString());
        EXPECT_EQ(lines, QStringList{question} + c.pathLines);
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), ems(c.widthEms));
    }
}
