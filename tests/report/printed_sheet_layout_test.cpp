// On paper, each language: no text covered or crowded.
#include "print_support.h"

#include "platform/print/pdf_folder_target.h"
#include "support/pdf_tools.h"
#include "text/core/text_numbers.h"

#include <QPixmap>
#include <ostream>

// In points.
static std::ostream& operator<<(std::ostream& out, const QRectF& r)
{
    // Stands in the global namespace beside QRectF, so argument-dependent lookup finds it when a
    // failure message streams a rectangle.
    return out << '(' << r.left() << ", " << r.top() << ")-(" << r.right() << ", " << r.bottom() << ')';
}

namespace {

using report::print::PageWindow;
using R = instrument::MeasRecord;

constexpr const char* Languages[] = {"English.txt", "Japanese.txt"};
// Numbers of language texts. The tests look the words up in the language just loaded, so nothing
// is tied to one translation.
constexpr int ReportTitle = 504, InstrumentsHead = 816;

// In twips, centred on a page without margins.
const QSizeF PortraitClient(11295, 15795), LandscapeClient(15945, 10680);

// Expected places start as control positions in twips, pass through inWindow() and onPaper() to
// become points on the page, and are then compared with the words read from the PDF. A check
// between two boxes is only valid when both have made the same journey.
class PrintedSheetLayoutTest : public PrintTest {
protected:
    // onPaper() takes the sheet to be centred on the whole page, which holds because each test
    // here prints without margins.
    void SetUp() override
    {
        PrintTest::SetUp();
        setPrintTarget(std::make_unique<platform::print::PdfFolderTarget>(printedFolder(), QMarginsF(),
                                                                          [] { return QDateTime::currentDateTime(); }));
    }

    // Page 1 before page 2 by their names.
    QStringList printedBy(const std::function<void()>& command)
    {
        // Only names that were not there before the command are kept. A file written again under
        // an old name would not be reported, and a command that prints nothing gives an empty
        // list.
        const QStringList before = printedFiles();
        command();
        QStringList files = printedFiles();
        files.removeIf([&](const QString& file) { return before.contains(file); });
        return files;
    }

    // Twips of the sheet to points of the PDF's page.
    static QRectF onPaper(const QString& file, QSizeF client, const QRectF& twips)
    {
        // The client size must be that of the printed sheet, portrait or landscape, since the
        // centring offset comes from it. On a page 595 pt wide the portrait client starts at
        // 15.125 pt, so a control 200 twips from its left edge lands at 25.125 pt.
        const QSizeF page = pdfPageSize(file);
        const QPointF corner((page.width() - client.width() / 20) / 2, (page.height() - client.height() / 20) / 2);
        return QRectF(corner + twips.topLeft() / 20, twips.size() / 20);
    }

    // Through the frames it stands on, in twips.
    static QRectF inWindow(const platform::ui::Control& control, std::initializer_list<const platform::ui::Control*> holders)
    {
        // A control's Left and Top count from the frame it stands on. Each frame between it and
        // the window has to be named, in any order, or the rectangle comes out shifted: 100 inside
        // a frame at 300 is 400 in the window.
        QRectF rect(control.Left(), control.Top(), control.Width(), control.Height());
        for (const platform::ui::Control* holder : holders)
            rect.translate(holder->Left(), holder->Top());
        return rect;
    }

    // However pdftotext splits them; nearest `near`.
    static std::vector<PdfWord> captionWords(const std::vector<PdfWord>& words, const QString& caption,
                                             QPointF near = {})
    {
        // Words from the PDF are joined without spaces, so the caption must lose its own before
        // the two can be compared.
        const QString wanted = QString(caption).remove(u' ');
        std::vector<PdfWord> best;
        double bestDistance = 1e9;
        for (std::size_t at = 0; at < words.size(); ++at) {
            QString joined;
            std::size_t end = at;
            // Takes in following words while the joined text is still a beginning of the caption:
            // "Rated" and "Pm" together match "Rated Pm". A word with a value stuck to it, as in
            // "Pm12", is no such beginning and ends the run.
            while (end < words.size() && joined.size() < wanted.size() && wanted.startsWith(joined + words[end].text))
                joined += words[end++].text;
            // An empty caption equals an empty run, so the second condition makes it find nothing
            // rather than match everywhere.
            if (joined != wanted || end == at)
                continue;
            // Only the first word's centre is measured, not that of the whole caption. On equal
            // distance the earlier match stays, and without `near` the match closest to the page's
            // top left corner wins.
            const QPointF centre = words[at].points.center();
            const double distance = std::hypot(centre.x() - near.x(), centre.y() - near.y());
            if (distance < bestDistance) {
                bestDistance = distance;
                best.assign(words.begin() + std::ptrdiff_t(at), words.begin() + std::ptrdiff_t(end));
            }
        }
        return best;
    }

    static QRectF boxOf(const std::vector<PdfWord>& words)
    {
        // Starts as a null rectangle, which a union ignores, so the page's origin does not creep
        // into the box. No words give an empty box.
        QRectF box;
        for (const PdfWord& word : words)
            box |= word.points;
        return box;
    }

    static bool overlap(const QRectF& a, const QRectF& b)
    {
        // Boxes that merely touch, such as 0 to 10 and 10 to 20, share no width. The hundredth of
        // a point also lets rounding between twips and points pass.
        const QRectF common = a.intersected(b);
        return common.width() > 0.01 && common.height() > 0.01;
    }

    QRectF printedTitle(const QString& file)
    {
        const QRectF title = boxOf(captionWords(pdfWords(file), program().langText(ReportTitle)));
        // An empty title box overlaps nothing, so without this the callers' checks could pass with
        // no title on the page.
        EXPECT_FALSE(title.isEmpty()) << file.toStdString();
        return title;
    }
};

// Measured where the print loads the logo.
TEST_F(PrintedSheetLayoutTest, TheLogoKeepsClearOfTheTitle)
{
    openPreview();
    for (const char* language : Languages) {
        useShippedLanguage(QString::fromLatin1(language));
        // One very wide and one very tall picture, so that the logo is tried against both its
        // width and its height.
        for (const QSize logo : {QSize(1500, 100), QSize(100, 400)}) {
            SCOPED_TRACE(std::string(language) + ' ' + std::to_string(logo.width()) + 'x' + std::to_string(logo.height()));
            QPixmap picture(logo);
            picture.fill(Qt::red);
            // Put in the preview before the sheets are loaded, since the rectangles below are read
            // from the loaded sheets.
            preview().Image1[0].setPicture(picture);

            const auto logoOf = [](const PageWindow& sheet) { return inWindow(sheet.Image1[0], {}); };
            // The order, page 1, page 2, curve sheet, must match that of the files and of the
            // client sizes: all three are read with the same index.
            const QRectF logos[] = {logoOf(loadPage1()), logoOf(loadPage2()), logoOf(loadCurveSheet())};
            QStringList files = printedBy([&] { print(report::FrmReport::DetailedPrint); });
            files << printedBy([&] { printCurveSheet(); });
            ASSERT_EQ(files.size(), 3);
            const QSizeF clients[] = {PortraitClient, PortraitClient, LandscapeClient};
            for (int k = 0; k < 3; ++k) {
                SCOPED_TRACE(files[k].toStdString());
                const QRectF title = printedTitle(files[k]);
                const QRectF printed = onPaper(files[k], clients[k], logos[k]);
                // A logo of no size would pass the overlap check.
                EXPECT_GT(printed.width() * printed.height(), 0);
                EXPECT_FALSE(overlap(printed, title)) << "logo " << printed << " title " << title;
                // The logo has to stand to the right of the title with at least 3 pt between them,
                // not just miss it.
                EXPECT_GE(printed.left(), title.right() + 3);
            }
        }
    }
}

// Three and more instruments, every name printed.
TEST_F(PrintedSheetLayoutTest, TheInstrumentLineStaysWholeAndClearOfTheTitle)
{
    const QString codes[] = {"0", "A", "z", "G", "7", "J"};
    const QString names[] = {"QTA-600", "QTC-400", "PV-LUMOSCAN", "QTC-1000N", "QTB-500V", "QTC-2000Z"};
    Records records;
    std::vector<int> marked;
    for (const QString& code : codes) {
        // The record's number is taken before the push and its mark after it, so both run from 1
        // to 6 and each instrument is marked for the report.
        records.push_back(measurement(int(records.size()) + 1, 1, "100", {{R::ModelCode, code}}));
        marked.push_back(int(records.size()));
    }
    enter(records, marked);
    openReport();
    for (const char* language : Languages) {
        SCOPED_TRACE(language);
        useShippedLanguage(QString::fromLatin1(language));
        QStringList files = printedBy([&] { print(report::FrmReport::StandardPrint); });
        files << printedBy([&] { printCurveSheet(); });
        ASSERT_EQ(files.size(), 2);
        for (const QString& file : files) {
            SCOPED_TRACE(file.toStdString());
            const std::vector<PdfWord> words = pdfWords(file);
            const QRectF title = printedTitle(file);
            // From the head's word, along its baseline.
            const QString head = program().langText(InstrumentsHead).trimmed();
            // Looks for a word that begins with the head, because the text after it may be joined
            // to it in the PDF.
            const auto start = std::find_if(words.begin(), words.end(),
                                            [&](const PdfWord& word) { return word.text.startsWith(head); });
            ASSERT_NE(start, words.end());
            QString line;
            // Follows the words in the order they were read while their lower edges stay within 1
            // pt of the head's. A line that wraps ends the walk, and the names on its second row
            // are then reported as missing.
            for (auto word = start; word != words.end() && std::abs(word->points.bottom() - start->points.bottom()) < 1;
                 ++word) {
                line += word->text + u' ';
                EXPECT_FALSE(overlap(word->points, title)) << word->text.toStdString() << ' ' << word->points;
            }
            // The space added after each word makes the end of a name count: "QTC-1000" cut from
            // "QTC-1000N" is not accepted. The order of the names is not checked.
            for (const QString& name : names)
                EXPECT_TRUE(line.contains(name + u' ')) << name.toStdString() << " missing from " << line.toStdString();
        }
    }
}

// Page 2, group 1; the headings in one size.
TEST_F(PrintedSheetLayoutTest, PageTwoCaptionsStandApartFromTheirBoxes)
{
    openPreview();
    for (const char* language : Languages) {
        SCOPED_TRACE(language);
        useShippedLanguage(QString::fromLatin1(language));
        const report::print::FrmPrintReportPage2& page = loadPage2();
        // Outer frame first, then the inner one. The measuring loop reads exactly two holders for
        // each pair, so these arrays must keep that length.
        const platform::ui::Control* group[] = {&page.FraArray, &page.FraGroup[0]};
        const platform::ui::Control* correction[] = {&page.FraArray, &page.FraPmCorrect[0]};
        const platform::ui::Control* conditioner[] = {&page.FraArray, &page.FraPowCon[0]};
        struct Pair {
            const platform::ui::Label* caption;
            const platform::ui::Label* box;
            const platform::ui::Control* const* holders;
        };
        const Pair pairs[] = {
            {&page.LblRepoMess[1], &page.LblModuleMaker[0], group},
            {&page.LblStringPm[0], &page.LblStringTotalPm[0], group},
            {&page.LblPmTempCorrectTitle[0], &page.LblPmTemp[0], correction},
            {&page.LblAlphaTitle[0], &page.LblAlpha[0], correction},
            {&page.LblBetaTitle[0], &page.LblBeta[0], correction},
            {&page.LblRsTitle[0], &page.LblRs[0], correction},
            {&page.LblKTitle[0], &page.LblK[0], correction},
            {&page.LblRepoMess[8], &page.LblPowConNo[0], conditioner},
            {&page.LblRepoMess[9], &page.LblPowConMaker[0], conditioner},
            {&page.LblRepoMess[10], &page.LblPowConSerial[0], conditioner},
        };
        // The window goes with the print: measure first.
        std::vector<QRectF> boxesInWindow;
        QStringList captionTexts;
        // Boxes and captions are copied in the order of the pairs, and the later loops rely on
        // that shared index.
        for (const Pair& pair : pairs) {
            boxesInWindow.push_back(inWindow(*pair.box, {pair.holders[0], pair.holders[1]}));
            captionTexts << pair.caption->Caption();
        }
        const QStringList heads = {page.LblRepoMess[4].Caption(), page.LblRepoMess[5].Caption()}; // Ser., Parallel
        struct FrameCaption {
            QString text;
            QRectF frame;
        };
        const FrameCaption frames[] = {
            {page.FraGroup[0].Caption(), inWindow(page.FraGroup[0], {&page.FraArray})},
            {page.FraPmCorrect[0].Caption(), inWindow(page.FraPmCorrect[0], {&page.FraArray})},
            {page.FraPowCon[0].Caption(), inWindow(page.FraPowCon[0], {&page.FraArray})},
        };
        EXPECT_NE(page.FraPmCorrect[0].Caption(), program().langText(texts::PmCorrectionFrame))
            << "it holds more than the Pm correction";

        // From here on `page` and the pointers in `pairs` must not be followed; the checks use
        // only the copies taken above.
        const QStringList files = printedBy([&] { print(report::FrmReport::DetailedPrint); });
        ASSERT_EQ(files.size(), 2);
        const QString file = files[1];
        const std::vector<PdfWord> words = pdfWords(file);
        std::vector<QRectF> boxes, captions;
        for (std::size_t k = 0; k < std::size(pairs); ++k) {
            // This pass converts all boxes and finds all captions, because the next one compares
            // each with every other.
            boxes.push_back(onPaper(file, PortraitClient, boxesInWindow[k]));
            const QRectF& box = boxes.back();
            // The same caption may be printed for several groups. Searching from the middle of the
            // box's left edge picks the one that belongs to this box.
            const std::vector<PdfWord> caption =
                captionWords(words, captionTexts[int(k)], QPointF(box.left(), box.center().y()));
            ASSERT_FALSE(caption.empty()) << captionTexts[int(k)].toStdString();
            captions.push_back(boxOf(caption));
        }
        for (std::size_t k = 0; k < boxes.size(); ++k) {
            const std::string name = captionTexts[int(k)].toStdString();
            // The caption ends at least 2 pt before its box, and its middle lies within the box's
            // height, so both read as one line.
            EXPECT_LE(captions[k].right(), boxes[k].left() - 2) << name << ' ' << captions[k] << ' ' << boxes[k];
            EXPECT_GT(captions[k].center().y(), boxes[k].top()) << name;
            EXPECT_LT(captions[k].center().y(), boxes[k].bottom()) << name;
            for (std::size_t j = 0; j < boxes.size(); ++j) {
                EXPECT_FALSE(overlap(captions[k], boxes[j])) << name << " runs into box " << j;
                // A box or caption would overlap itself. The check above needs no such exception,
                // as a caption must also miss its own box.
                if (j != k) {
                    EXPECT_FALSE(overlap(boxes[k], boxes[j])) << k << ' ' << j;
                    EXPECT_FALSE(overlap(captions[k], captions[j])) << name << " runs into caption " << j;
                }
            }
        }
        // Clear of its first row's captions.
        for (const FrameCaption& frame : frames) {
            // A frame's caption is sought near the frame's top left corner, again to tell the
            // groups apart.
            const QRectF onSheet = onPaper(file, PortraitClient, frame.frame);
            const std::vector<PdfWord> caption = captionWords(words, frame.text, onSheet.topLeft());
            ASSERT_FALSE(caption.empty()) << frame.text.toStdString();
            for (std::size_t k = 0; k < captions.size(); ++k)
                EXPECT_FALSE(overlap(boxOf(caption), captions[k]))
                    << frame.text.toStdString() << " runs into " << captionTexts[int(k)].toStdString();
        }
        const std::vector<PdfWord> series = captionWords(words, heads[0]), parallel = captionWords(words, heads[1]);
        ASSERT_FALSE(series.empty());
        ASSERT_FALSE(parallel.empty());
        // The height of a word's box follows its font size: if the series heading is 10 pt high,
        // the parallel one must be at least 9.
        EXPECT_GE(parallel[0].points.height(), series[0].points.height() * 0.9) << "the parallel heading is shrunk";
    }
}

// Pictures under the stamps, values off their frames.
TEST_F(PrintedSheetLayoutTest, PageOnePicturesAndValuesStayInTheirBoxes)
{
    openPreview();
    for (const char* language : Languages) {
        SCOPED_TRACE(language);
        useShippedLanguage(QString::fromLatin1(language));
        const report::print::FrmPrintReport& page = loadPage1();
        for (int n = 0; n < 4; ++n) {
            const QRectF picture = inWindow(page.ImgPic[n], {});
            // Pictures 0 and 2 are compared with stamp 0, pictures 1 and 3 with stamp 1. Only the
            // sides are checked, not the height.
            const QRectF stamp = inWindow(page.Label1[n % 2], {});
            EXPECT_GE(picture.left(), stamp.left()) << n;
            EXPECT_LE(picture.right(), stamp.right()) << n;
        }
        const QRectF nameBox = inWindow(page.LblData[1], {&page.FraData});
        std::vector<std::pair<QString, QRectF>> fields; // a name, its box
        // Fields 0 to 9 stand on the data frame and 10 to 15 on the job frame; with the wrong
        // holder the box would be measured from another corner.
        for (int k = 0; k < 16; ++k)
            fields.push_back(
                {page.LblRepoMess[k].Caption(), inWindow(page.LblData[k], {k < 10 ? &page.FraData : &page.FraJob})});
        const QStringList files = printedBy([&] { print(report::FrmReport::StandardPrint); });
        ASSERT_EQ(files.size(), 1);
        // The binding `inWindow` is a rectangle in twips and hides the helper of that name inside
        // this loop.
        for (const auto& [text, inWindow] : fields) {
            const QRectF box = onPaper(files[0], PortraitClient, inWindow);
            const std::vector<PdfWord> caption =
                captionWords(pdfWords(files[0]), text, QPointF(box.left(), box.center().y()));
            ASSERT_FALSE(caption.empty()) << text.toStdString();
            EXPECT_LE(boxOf(caption).right(), box.left() - 2)
                << text.toStdString() << ' ' << boxOf(caption) << ' ' << box;
        }
        const QRectF box = onPaper(files[0], PortraitClient, nameBox);
        const std::vector<PdfWord> name = captionWords(pdfWords(files[0]), "Alpha", box.center());
        // The value must come back as one word, neither missing nor split, before its edges are
        // compared with the box.
        ASSERT_EQ(name.size(), 1u);
        EXPECT_GE(name[0].points.left() - box.left(), 2) << name[0].points << ' ' << box;
        EXPECT_GE(name[0].points.top(), box.top()) << name[0].points << ' ' << box;
        EXPECT_LE(name[0].points.bottom(), box.bottom()) << name[0].points << ' ' << box;
    }
}

} // namespace
