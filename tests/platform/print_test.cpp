/*
 * Checks printing from the program's printer down to the finished PDF. A Printer turns each sheet
 * into a job and hands it to its target; the tests put in a recording or failing target to see the
 * job, or a real one that writes a PDF, which is then read back for its text, page size and ink.
 * Sheets are measured in twips, 1440 to the inch, and a clock fixed at PrintTime makes the file
 * names predictable. The failure tests also compare the folder afterwards, since a sheet that
 * fails must leave no file behind.
 */
#include "platform/errors.h"
#include "platform/print/move_without_replacing.h"
#include "platform/print/pdf_file_name.h"
#include "platform/print/pdf_folder_target.h"
#include "platform/print/printer.h"
#include "platform/print/sheet_fit.h"
#include "platform/print/system_target.h"
#include "support/error_number.h"
#include "support/failing_print_target.h"
#include "support/file_size_limit.h"
#include "support/folder_snapshot.h"
#include "support/pdf_tools.h"
#include "support/private_print_system.h"
#include "support/program_fixture.h"
#include "support/read_only_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <sys/stat.h>

using namespace platform::print;

namespace {

constexpr double MillimetresPerInch = 25.4;
constexpr double PointsPerInch = 72;

// Appears in file names as 20240102-030405.
const QDateTime PrintTime(QDate(2024, 1, 2), QTime(3, 4, 5));

// Hidden files too.
QStringList entriesOf(const QString& folder)
{
    // Sorted by name, so that a listing can be compared with a fixed list; a leftover hidden file
    // would show up too.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

void paintText(QPainter& painter, QPointF at, const QString& text)
{
    // A Japanese font, needed for the 測定 that is painted and read back from the PDF.
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(240); // twips: 12 pt
    painter.setFont(font);
    painter.drawText(at, text);
}

// Darker than mid grey; mm from the top left.
QRectF inkMillimetres(const QImage& page, double dotsPerInch)
{
    // The bounds start inside out, so the first dark dot sets all four; right stays -1 if the page
    // has no ink.
    int left = page.width(), top = page.height(), right = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return {};
    const double mmPerDot = MillimetresPerInch / dotsPerInch;
    // One is added to reach the far edge of the last dot: a single dot at 254 dpi is 0.1 mm wide,
    // not 0.
    return QRectF(QPointF(left, top) * mmPerDot, QPointF(right + 1, bottom + 1) * mmPerDot);
}

// Keeps each job without running its painter, so a test can look at the job and paint it later.
// The empty result says that no PDF was saved.
class RecordingTarget : public PrintTarget {
public:
    std::optional<SavedPdf> print(const SheetJob& job) override
    {
        jobs.append(job);
        return std::nullopt;
    }
    QList<SheetJob> jobs;
};

TEST(Printer, OnlyTheStoredOrientationAndPaperCodesAreTaken)
{
    Printer printer(std::make_unique<RecordingTarget>());
    const struct {
        int code;
        int orientationError;
        int paperError;
    } cases[] = {
        {Portrait, 0, 380}, {Landscape, 0, 380}, {PaperA4, 380, 0}, {0, 380, 380}, {3, 380, 380}, {-1, 380, 380},
    };
    // Each code goes to both setters, and 0 in the table means it is taken. Landscape, for
    // example, is a good orientation but gives error 380 as a paper size.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Set afresh on each pass, so that a refused code can be seen to leave the earlier
        // orientation in place.
        printer.setOrientation(Landscape);
        EXPECT_EQ(errorOf([&] { printer.setOrientation(c.code); }), c.orientationError);
        EXPECT_EQ(printer.Orientation(), c.orientationError ? Landscape : c.code);
        EXPECT_EQ(errorOf([&] { printer.setPaperSize(c.code); }), c.paperError);
        EXPECT_EQ(printer.PaperSize(), PaperA4);
    }
}

TEST(Printer, HandsOneJobPerSheetInTheOrientationSet)
{
    auto recording = std::make_unique<RecordingTarget>();
    // Taken before the pointer is moved away; the printer then owns the target and keeps it alive
    // for the checks below.
    const RecordingTarget& target = *recording;
    Printer printer(std::move(recording));
    int painted = 0;
    printer.printSheet("Report", QSizeF(11295, 15795), [&](QPainter&) { ++painted; });
    printer.setOrientation(Landscape);
    printer.printSheet("Chart", QSizeF(15000, 10000), [&](QPainter&) { ++painted; });

    ASSERT_EQ(target.jobs.size(), 2);
    EXPECT_EQ(target.jobs[0].name, "Report");
    EXPECT_EQ(target.jobs[0].orientation, QPageLayout::Portrait);
    EXPECT_EQ(target.jobs[0].sizeTwips, QSizeF(11295, 15795));
    EXPECT_EQ(target.jobs[1].name, "Chart");
    EXPECT_EQ(target.jobs[1].orientation, QPageLayout::Landscape);
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    // The recording target ran neither painter, so a count of 1 after this call shows that
    // printSheet did not paint by itself and that the job carries its own painter.
    target.jobs[1].paint(painter);
    EXPECT_EQ(painted, 1);
}

TEST(Printer, AFailingOrMissingTargetIsAPrinterError)
{
    auto failing = std::make_unique<FailingPrintTarget>();
    const FailingPrintTarget& target = *failing;
    Printer printer(std::move(failing));
    EXPECT_EQ(errorOf([&] { printer.printSheet("Report", QSizeF(100, 100), [](QPainter&) {}); }), 482);
    EXPECT_EQ(target.calls, 1);
    // The call count is read before this line, because the printer owned the target that the
    // reference points to. Having no target must give the same error as a failing one.
    printer.setTarget(nullptr);
    EXPECT_EQ(errorOf([&] { printer.printSheet("Report", QSizeF(100, 100), [](QPainter&) {}); }), 482);
    EXPECT_EQ(platform::RuntimeError(482).description(), "Printer error");
}

// The expected scale is dpi / 1440 dots per twip, lowered to the tighter side when the sheet would
// spill over, and the space left is halved. In the "too high" case 300 x 900 dots shrink to 200 x
// 600, so the left edge is 50 + (3000 - 200) / 2 = 1450.
TEST(SheetFit, TrueSizeUnlessTooLargeAndAlwaysCentred)
{
    const struct {
        const char* name;
        QRectF area;
        double dpi;
        QSizeF sheet;
        QRectF expected; // where the sheet lands, in device units
    } cases[] = {
        // 1 inch at 600 dpi: 600 dots, centred in 6000 x 9000.
        {"smaller: true size, centred", {0, 0, 6000, 9000}, 600, {1440, 1440}, {2700, 4200, 600, 600}},
        // 2 x 1 in at 1200 dpi: 2400 x 1200, shrunk to 1000 x 500.
        {"too wide: shrunk to the width", {0, 0, 1000, 5000}, 1200, {2880, 1440}, {0, 2250, 1000, 500}},
        // 1 x 3 in at 300 dpi: 300 x 900; two thirds fit 600 high.
        {"too high: shrunk to the height", {50, 100, 3000, 600}, 300, {1440, 4320}, {50 + 1400, 100, 200, 600}},
        {"exactly the area", {10, 20, 300, 600}, 300, {1440, 2880}, {10, 20, 300, 600}},
        {"no sheet: the centre", {0, 0, 400, 800}, 300, {0, 0}, {200, 400, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Mapping two opposite corners checks both the scale and the offset. For the empty sheet
        // both corners must land on the centre, with no division by its zero size.
        const QTransform fit = sheetToDevice(c.area, c.dpi, c.sheet);
        const QPointF topLeft = fit.map(QPointF(0, 0));
        const QPointF bottomRight = fit.map(QPointF(c.sheet.width(), c.sheet.height()));
        EXPECT_NEAR(topLeft.x(), c.expected.left(), 1e-6);
        EXPECT_NEAR(topLeft.y(), c.expected.top(), 1e-6);
        EXPECT_NEAR(bottomRight.x(), c.expected.right(), 1e-6);
        EXPECT_NEAR(bottomRight.y(), c.expected.bottom(), 1e-6);
    }
}

// 199.2 mm wide on A4 with 6.35 mm margins: 197.3 mm printable.
TEST(SheetFit, AReportSheetWiderThanThePrintableAreaLosesNoEdge)
{
    const double dpi = 1200;
    // The printable width is 197.3 / 25.4 * 1200, about 9321 dots, while the sheet at true size
    // needs 11295 / 1440 * 1200 = 9412.5, so it has to shrink.
    const QRectF printable(0, 0, (210 - 2 * 6.35) / MillimetresPerInch * dpi, (297 - 2 * 6.35) / MillimetresPerInch * dpi);
    const QTransform fit = sheetToDevice(printable, dpi, QSizeF(11295, 15795));
    EXPECT_NEAR(fit.map(QPointF(0, 0)).x(), 0, 1e-6);
    EXPECT_NEAR(fit.map(QPointF(11295, 0)).x(), printable.right(), 1e-6);
    EXPECT_EQ(fit.m11(), fit.m22()); // no distortion
    // Shrunk to the width, the sheet is about 13035 dots high in an area of about 13431, which
    // leaves some 198 dots free above and below.
    EXPECT_GT(fit.map(QPointF(0, 0)).y(), 0);
    EXPECT_LT(fit.map(QPointF(0, 15795)).y(), printable.bottom());
}

// The first file of a second has no number, later ones end in -2, -3 and so on. Each unsafe
// character becomes one underscore, and so does each leading dot, which would hide the file; inner
// dots, spaces, brackets and Japanese text stay.
TEST(PdfFileName, SheetNameAndTimeWithUnsafeCharactersReplaced)
{
    const struct {
        QString sheet;
        int number;
        QString expected;
    } cases[] = {
        {"Report", 1, "Report_20240102-030405.pdf"},
        {"Report", 2, "Report_20240102-030405-2.pdf"},
        {"Report", 12, "Report_20240102-030405-12.pdf"},
        {"a/b\\c:d*e?f\"g<h>i|j", 1, "a_b_c_d_e_f_g_h_i_j_20240102-030405.pdf"},
        {"tab\there\nnew line", 1, "tab_here_new line_20240102-030405.pdf"},
        {"..hidden.sheet", 1, "__hidden.sheet_20240102-030405.pdf"},
        {QString::fromUtf8("測定 結果 (2)"), 1, QString::fromUtf8("測定 結果 (2)_20240102-030405.pdf")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pdfFileName(c.sheet, PrintTime, c.number), c.expected);
}

TEST(MoveWithoutReplacing, ATakenNameIsLeftAlone)
{
    QTemporaryDir dir;
    const QString from = dir.filePath("from"), taken = dir.filePath("taken"), free = dir.filePath("free");
    writeFile(from, "new");
    writeFile(taken, "old");
    // A taken name has a result of its own and leaves both files as they were, so a caller can go
    // on to try another name.
    EXPECT_EQ(moveWithoutReplacing(from, taken), MoveResult::NameTaken);
    EXPECT_EQ(readFile(taken), "old");
    EXPECT_EQ(readFile(from), "new");
    EXPECT_EQ(moveWithoutReplacing(from, free), MoveResult::Moved);
    EXPECT_EQ(readFile(free), "new");
    EXPECT_FALSE(QFile::exists(from));
    // The source went with the move above, so this is a failure and not a taken name.
    EXPECT_EQ(moveWithoutReplacing(from, dir.filePath("other")), MoveResult::Failed);
}

TEST(CopyWithoutReplacing, CopiesWholeIntoAFreeNameOnly)
{
    QTemporaryDir dir;
    const QString from = dir.filePath("from"), taken = dir.filePath("taken"), free = dir.filePath("free");
    QByteArray large(200000, 'x'); // more than one buffer
    // The odd byte lies deep in the file, so a copy that repeated its first block or stopped early
    // would not compare equal.
    large[150000] = 'y';
    writeFile(from, large);
    writeFile(taken, "old");
    EXPECT_EQ(copyWithoutReplacing(from, taken), MoveResult::NameTaken);
    EXPECT_EQ(readFile(taken), "old");
    // A copy also answers Moved, but the source must still be there afterwards.
    EXPECT_EQ(copyWithoutReplacing(from, free), MoveResult::Moved);
    EXPECT_EQ(readFile(free), large);
    EXPECT_EQ(readFile(from), large);
    // A missing source must not leave an empty file under the new name.
    EXPECT_EQ(copyWithoutReplacing(dir.filePath("none"), dir.filePath("other")), MoveResult::Failed);
    EXPECT_FALSE(QFile::exists(dir.filePath("other")));
}

TEST(CopyWithoutReplacing, AFullDiskLeavesNoPartialFile)
{
    QTemporaryDir dir;
    const QString from = dir.filePath("from"), to = dir.filePath("to");
    writeFile(from, QByteArray(100000, 'x'));
    {
        // The limit is far below the 100000 bytes of the source, so the copy fails after it has
        // begun to write. The block keeps the limit to this one call.
        const FileSizeLimit full(1000);
        EXPECT_EQ(copyWithoutReplacing(from, to), MoveResult::Failed);
    }
    EXPECT_FALSE(QFile::exists(to));
}

// Prints into a folder below a temporary one. The folder is not made here, so the target has to
// cope with its absence.
class PdfFolderTargetTest : public ::testing::Test {
protected:
    QString folder() const { return dir_.path() + "/printed"; }

    // Returns the file it added.
    QString print(const SheetPainter& paint, QSizeF sheetTwips = {11000, 15000},
                  QPageLayout::Orientation orientation = QPageLayout::Portrait,
                  QMarginsF margins = DefaultPdfMarginsMillimetres)
    {
        // The new file is found by comparing the listings before and after. A print that replaced
        // a file would add no name and return an empty path, which then fails the caller's check.
        // Errors from the target pass through to the caller.
        const QStringList before = entriesOf(folder());
        PdfFolderTarget target(folder(), margins, [] { return PrintTime; });
        target.print(SheetJob{"Sheet", orientation, sheetTwips, paint});
        for (const QString& name : entriesOf(folder()))
            if (!before.contains(name))
                return folder() + '/' + name;
        return {};
    }

    QTemporaryDir dir_;
};

// A4: 595.28 x 841.89 pt; Qt writes whole points.
TEST_F(PdfFolderTargetTest, A4InTheJobsOrientation)
{
    const struct {
        QPageLayout::Orientation orientation;
        QSizeF points;
    } cases[] = {
        {QPageLayout::Portrait, {595.28, 841.89}},
        {QPageLayout::Landscape, {841.89, 595.28}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orientation);
        // Removes the sheet of the pass before: with the clock standing still, a second one would
        // be given a numbered name.
        QDir(folder()).removeRecursively();
        const QSizeF size = pdfPageSize(print([](QPainter&) {}, {1000, 1000}, c.orientation));
        EXPECT_NEAR(size.width(), c.points.width(), 0.5);
        EXPECT_NEAR(size.height(), c.points.height(), 0.5);
    }
}

TEST_F(PdfFolderTargetTest, TextStaysTextAndLinesStayLines)
{
    const QString file = print([](QPainter& painter) {
        paintText(painter, {1000, 1000}, QString::fromUtf8("Pmax 245.3 W 測定"));
        painter.drawLine(QPointF(0, 2000), QPointF(10000, 2000));
        painter.drawRect(QRectF(500, 3000, 4000, 2000));
    });
    // Trims the ends and folds runs of white space, so that only the words count and not the
    // layout of the extracted text.
    EXPECT_EQ(pdfText(file).simplified(), QString::fromUtf8("Pmax 245.3 W 測定"));
    // No image in the file means the page was not painted as one bitmap.
    EXPECT_EQ(pdfImageCount(file), 0);
}

// 10000 twips = 500 pt = 176.4 mm on paper.
TEST_F(PdfFolderTargetTest, ASheetThatFitsIsPrintedAtTrueSize)
{
    // The sheet is 194 x 264.6 mm and fits on A4 without margins. Measuring from one word to the
    // same word further right leaves out both the centring and the space before the first letter.
    const QString file = print(
        [](QPainter& painter) {
            paintText(painter, {0, 5000}, "Mark");
            paintText(painter, {10000, 5000}, "Mark");
        },
        {11000, 15000}, QPageLayout::Portrait, QMarginsF());
    const std::vector<PdfWord> words = pdfWords(file);
    ASSERT_EQ(words.size(), 2);
    const double toleranceMm = 0.2;
    // The order of the words is left open, hence the absolute value. The tolerance of 0.2 mm is
    // about 0.57 pt.
    EXPECT_NEAR(std::abs(words[1].points.left() - words[0].points.left()), 500, toleranceMm / MillimetresPerInch * PointsPerInch);
    EXPECT_NEAR(words[1].points.top(), words[0].points.top(), 0.01);
}

// Where a sheet has room to spare, its edge follows from centring on the paper. In the landscape
// case the shrunk width is 147.98 mm on a 297 mm side, so the left edge is (297 - 147.98) / 2 =
// 74.51.
TEST_F(PdfFolderTargetTest, TheSheetIsCentredAndShrunkOnlyWhenItDoesNotFit)
{
    // Printable: 197.3 x 284.3 mm, turned in landscape.
    const struct {
        const char* name;
        QPageLayout::Orientation orientation;
        QSizeF sheetTwips;
        QRectF inkMm; // left, top, width, height
    } cases[] = {
        // 100 x 50 mm, centred on (105, 148.5).
        {"smaller: true size", QPageLayout::Portrait, {5669.29, 2834.65}, {55, 123.5, 100, 50}},
        // 202.3 x 176.39 mm: both times 197.3 / 202.3.
        {"5 mm too wide", QPageLayout::Portrait, {11468.98, 10000}, {6.35, 62.49, 197.3, 172.03}},
        // 199.23 x 278.61 mm: both times 197.3 / 199.23.
        {"report sheet", QPageLayout::Portrait, {11295, 15795}, {6.35, 10.55, 197.3, 275.91}},
        // 150 x 200 mm landscape: both times 197.3 / 200.
        {"too high in landscape", QPageLayout::Landscape, {8503.94, 11338.58}, {74.51, 6.35, 147.98, 197.3}},
    };
    const double dpi = 254; // a dot is 0.1 mm
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(folder()).removeRecursively();
        const QSizeF sheet = c.sheetTwips;
        // Filling the whole sheet with black makes the bounds of the ink the bounds of the sheet.
        const QString file = print([sheet](QPainter& painter) { painter.fillRect(QRectF(QPointF(), sheet), Qt::black); },
                                   sheet, c.orientation);
        const QRectF ink = inkMillimetres(pdfPageImage(file, dpi), dpi);
        EXPECT_NEAR(ink.left(), c.inkMm.left(), 0.2);
        EXPECT_NEAR(ink.top(), c.inkMm.top(), 0.2);
        EXPECT_NEAR(ink.right(), c.inkMm.right(), 0.2);
        EXPECT_NEAR(ink.bottom(), c.inkMm.bottom(), 0.2);
    }
}

// Three folder levels are missing at the start and all must be made. The listing also shows that
// nothing but the finished PDF is left there.
TEST_F(PdfFolderTargetTest, AMissingFolderIsMadeAndTheSheetIsAnOrdinaryDocument)
{
    const QString deep = dir_.path() + "/a/b/c";
    PdfFolderTarget target(deep, DefaultPdfMarginsMillimetres, [] { return PrintTime; });
    target.print(SheetJob{"Sheet", QPageLayout::Portrait, {1000, 1000}, [](QPainter&) {}});
    EXPECT_EQ(entriesOf(deep), QStringList{"Sheet_20240102-030405.pdf"});
    // The umask is not set here, so this counts on the one the tests run under leaving files
    // readable by group and others, as 022 does.
    const QFileDevice::Permissions permissions = QFileInfo(deep + "/Sheet_20240102-030405.pdf").permissions();
    EXPECT_TRUE(permissions & QFileDevice::ReadGroup);
    EXPECT_TRUE(permissions & QFileDevice::ReadOther);
    EXPECT_FALSE(permissions & QFileDevice::WriteOther);
}

TEST_F(PdfFolderTargetTest, APrivateUserGetsPrivateSheets)
{
    // Takes every right from group and others. The mask belongs to the whole process, so it is put
    // back right after the print, before anything is checked.
    const mode_t saved = ::umask(077);
    PdfFolderTarget target(dir_.path(), DefaultPdfMarginsMillimetres, [] { return PrintTime; });
    target.print(SheetJob{"Sheet", QPageLayout::Portrait, {1000, 1000}, [](QPainter&) {}});
    ::umask(saved);
    const QFileDevice::Permissions permissions = QFileInfo(dir_.path() + "/Sheet_20240102-030405.pdf").permissions();
    EXPECT_TRUE(permissions & QFileDevice::ReadOwner);
    EXPECT_FALSE(permissions & (QFileDevice::ReadGroup | QFileDevice::ReadOther));
}

// Named as a data file's fault is: the folder, or what stands in
// its way, and why.
TEST_F(PdfFolderTargetTest, APdfThatCannotBeWrittenNamesTheFolderAndWhyAndLeavesNothing)
{
    const auto paint = [](QPainter& painter) { paintText(painter, {1000, 1000}, "Voc 45.2 V"); };
    // The size of a complete PDF, used below to set a limit one byte short of it. This holds only
    // while the job written in the loop has the same name, size, orientation, margins, time and
    // painter as this one.
    const qint64 whole = QFileInfo(print(paint)).size();
    // Makes sure that the limit of 1000 bytes falls well inside the file.
    ASSERT_GT(whole, 2000);
    using Kept = std::shared_ptr<void>; // while printing
    const struct {
        const char* what;
        QString folder; // below the case's own place
        // Sets up the fault and returns what keeps it in force; a fault that is just a file on the
        // disk needs no keeper and returns an empty pointer.
        std::function<Kept(const QString& place)> arrange;
        int number;
        // The path the message must name, below the case's place. It differs from the folder asked
        // for when a parent is in the way: "file", not "file/printed".
        QString named;
        bool notAFolder;
    } cases[] = {
        {"a file in the folder's place", "printed",
         [](const QString& place) { writeFile(place + "/printed", "not a folder"); return Kept(); }, 75, "printed", true},
        {"a file in a parent's place", "file/printed",
         [](const QString& place) { writeFile(place + "/file", "not a folder"); return Kept(); }, 75, "file", true},
        {"no permission to write", "printed",
         [](const QString& place) {
             // The folder has to exist before it can be made read-only.
             QDir(place).mkdir("printed");
             return std::make_shared<ReadOnlyFolders>(QStringList{place + "/printed"});
         },
         70, "printed", false},
        {"a full disk at once", "printed",
         [](const QString& place) {
             QDir(place).mkdir("printed");
             return std::make_shared<FileSizeLimit>(1000);
         },
         61, "printed", false},
        {"a full disk at the last byte", "printed",
         [whole](const QString& place) {
             QDir(place).mkdir("printed");
             // All but the last byte can be written, so the fault may show only when the file is
             // finished, and must still be reported.
             return std::make_shared<FileSizeLimit>(whole - 1);
         },
         61, "printed", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QTemporaryDir place;
        std::optional<std::map<std::string, std::string>> before;
        try {
            // Destroyed on leaving the try block, also when an error is thrown, so the permissions
            // and the size limit are back to normal before the folder is compared below.
            const Kept kept = c.arrange(place.path());
            // Taken after the fault is set up, so that the files and folders it made count as
            // there before.
            before = folderSnapshot(place.path());
            PdfFolderTarget(place.path() + '/' + c.folder, DefaultPdfMarginsMillimetres, [] { return PrintTime; })
                .write(SheetJob{"Sheet", QPageLayout::Portrait, {11000, 15000}, paint});
            // Reached only if write() threw nothing.
            ADD_FAILURE() << "written";
        } catch (const PdfNotSaved& unsaved) {
            EXPECT_EQ(unsaved.number(), c.number);
            EXPECT_EQ(unsaved.description(), platform::errorDescription(c.number) + ": " + place.path() + '/' + c.named);
            EXPECT_EQ(unsaved.notAFolder(), c.notAFolder);
        }
        EXPECT_EQ(folderSnapshot(place.path()), before);
    }
}

TEST_F(PdfFolderTargetTest, AFailingPaintLeavesNothing)
{
    // An error raised by the painter comes out with its own number, 9, and is not turned into a
    // printer or file error.
    EXPECT_EQ(errorOf([&] { print([](QPainter&) { platform::raiseError(platform::error::Subscript); }); }), 9);
    EXPECT_EQ(entriesOf(folder()), QStringList());
}

TEST_F(PdfFolderTargetTest, PrintsInOneSecondGetFilesOfTheirOwnAndNoFileIsReplaced)
{
    // Takes the second name in advance, so the second print has to step over it to -3.
    writeFile(folder() + "/Sheet_20240102-030405-2.pdf", "someone else's");
    const auto paint = [](QPainter& painter) { paintText(painter, {1000, 1000}, "first"); };
    EXPECT_EQ(print(paint), folder() + "/Sheet_20240102-030405.pdf");
    // Kept to show that the later print leaves the first file as it was, byte for byte.
    const QByteArray firstBytes = readFile(folder() + "/Sheet_20240102-030405.pdf");
    EXPECT_EQ(print([](QPainter& painter) { paintText(painter, {1000, 1000}, "second"); }),
              folder() + "/Sheet_20240102-030405-3.pdf");

    // The unnumbered name comes last because "-" sorts before ".".
    EXPECT_EQ(entriesOf(folder()),
              (QStringList{"Sheet_20240102-030405-2.pdf", "Sheet_20240102-030405-3.pdf", "Sheet_20240102-030405.pdf"}));
    EXPECT_EQ(readFile(folder() + "/Sheet_20240102-030405.pdf"), firstBytes);
    EXPECT_EQ(readFile(folder() + "/Sheet_20240102-030405-2.pdf"), "someone else's");
    EXPECT_EQ(pdfText(folder() + "/Sheet_20240102-030405-3.pdf").simplified(), "second");
}

TEST_F(PdfFolderTargetTest, AnUnsafeSheetNameStaysInTheFolder)
{
    PdfFolderTarget target(folder(), DefaultPdfMarginsMillimetres, [] { return PrintTime; });
    // Both leading dots and each slash turn into underscores, so the name can no longer lead out
    // of the folder.
    target.print(SheetJob{"../I-V/curve", QPageLayout::Portrait, {1000, 1000}, [](QPainter&) {}});
    EXPECT_EQ(entriesOf(folder()), QStringList{"___I-V_curve_20240102-030405.pdf"});
    // Looks in the parent as well, where a sheet that followed the ".." would have landed.
    EXPECT_EQ(entriesOf(dir_.path()), QStringList{"printed"});
}

// Nothing listens where the print system is looked for.
TEST(SystemPrintTarget, AnUnreachablePrintSystemGivesAPdfInTheDocumentsFolder)
{
    QTemporaryDir dir;
    const QString documents = dir.path() + "/Documents";
    // The Documents folder does not exist yet, so the target has to make it when it falls back to
    // a PDF.
    auto target = systemPrintTarget([&] { return documents; }, [] { return PrintTime; },
                                    {PrivatePrintSystem::unreachableServer(dir.path()), 1000});
    const std::optional<SavedPdf> saved = target->print(
        SheetJob{"Report", QPageLayout::Landscape, {1000, 1000}, [](QPainter& painter) { paintText(painter, {0, 500}, "page"); }});
    ASSERT_EQ(entriesOf(documents), QStringList{"Report_20240102-030405.pdf"});
    const QString file = documents + "/Report_20240102-030405.pdf";
    // The caller is told both where the PDF is and why there is one instead of a paper sheet.
    EXPECT_EQ(saved, (SavedPdf{file, PdfReason::PrintSystemUnreachable}));
    // The long side as width shows that the fallback keeps the job's orientation.
    EXPECT_NEAR(pdfPageSize(file).width(), 841.89, 0.5);
    EXPECT_EQ(pdfText(file).simplified(), "page");
}

class ProgramPrinterTest : public ProgramFixture {};

// Goes through the printer wired into the program, not one built by the test, to check that the
// fixture's folder and clock reach it.
TEST_F(ProgramPrinterTest, TestsPrintIntoTheirOwnFolderByTheProgramsClock)
{
    EXPECT_EQ(system().documentsFolder, home() + "/Documents");
    // Must come before the print, since the file name takes its time from this clock.
    setNow(PrintTime);
    program().runtime.printer->printSheet("Sheet", {1000, 1000}, [](QPainter&) {});
    EXPECT_EQ(printedFiles(), QStringList{printedFolder() + "/Sheet_20240102-030405.pdf"});

    auto failing = std::make_unique<FailingPrintTarget>();
    const FailingPrintTarget& target = *failing;
    setPrintTarget(std::move(failing));
    EXPECT_EQ(errorOf([&] { program().runtime.printer->printSheet("Sheet", {1000, 1000}, [](QPainter&) {}); }), 482);
    EXPECT_EQ(target.calls, 1);
    // Still only the sheet from before: the failed print left no PDF in the folder.
    EXPECT_EQ(printedFiles().size(), 1);
}

} // namespace
