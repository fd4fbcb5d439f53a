// Point names are cut instead: point_names_test.
#include "print_support.h"

#include "platform/print/pdf_folder_target.h"
#include "report/core/sheet_columns.h"
#include "support/pdf_tools.h"
#include "text/core/text_numbers.h"

#include <QFontMetrics>
#include <QLabel>

namespace {

using namespace report;
using R = instrument::MeasRecord;

// Version 8.6, the longest texts its columns show.
const ReportWindowTest::Fields longest{
    {R::Date, "24/12/31"},      {R::Time, "23:59:59"},    {R::Position, "ABCDEFGHIJKLMN"},
    {R::Pmax, "12345.4"},       {R::Voc, "1234.5"},       {R::Isc, "12.345"},
    {R::Vpm, "1111.1"},         {R::Ipm, "11.111"},       {R::FillFactor, "0.789"},
    {R::CellTemp, "-12.3"},     {R::AirTemp, "-10.5"},    {R::Irradiance, "1234"},
    {R::Soiling, "1"},          {R::Tilt, "45.5"},        {R::Rs, "123.45"},
    {R::JudgeType, "1"},        {R::Rating, "12.345"},    {R::JudgePct1, "100.0"},
    {R::JudgePct2, "100.0"},    {R::JudgeResult, "1"}};
// Model 6: one-decimal currents; a double-byte position.
const ReportWindowTest::Fields model6Cells{
    {R::ModelCode, "6"},   {R::Position, "\u5C4B\u6839\u5357\u9762\u6771\u5074\uFF11"},
    {R::Voc, "1000.0"},    {R::Isc, "123.4"},    {R::Ipm, "111.1"},     {R::JudgeType, "1"},
    {R::Rating, "99.999"}, {R::JudgePct1, "99.9"}, {R::JudgePct2, "100.0"}, {R::JudgeResult, "3"}};

// Each a single word on paper.
const QStringList shownInBothSets{"24/12/31", "23:59:59", "ABCDEFGHIJKLMN", "12345", "1234.5", "12.345",
                                  "123.4", "0.789", "-12.3", "1234", "100.0/100.0", "99.9/100.0"};
// Air temperature and tilt of the first record, expected only when MeasLayoutA is true.
const QStringList shownInSetA{"-10.5", "45.5"};
// Vpm, Ipm and Rs of the first record and Ipm of the model 6 record (111.1), expected only when
// MeasLayoutA is false.
const QStringList shownInSetB{"1111.1", "11.111", "111.1", "123.45"};

// The parameter is the value of MeasLayoutA, so each test runs once per column set. The same bool
// picks the expected texts and the column lists of preview and paper, which keeps them in step.
class WholeCellsTest : public PrintTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        PrintTest::SetUp();
        // Two records fill the two rows that the preview test reads; a third would need the row
        // loop there to grow.
        Records records{measurement(1, 1, "100", longest), measurement(2, 1, "100", model6Cells)};
        enter(records, {1, 2});
        holdAsMade(records);
        set().MeasLayoutA = GetParam();
        // No margins: own size, centred.
        setPrintTarget(std::make_unique<platform::print::PdfFolderTarget>(printedFolder(), QMarginsF(),
                                                                          [] { return QDateTime::currentDateTime(); }));
        // Opened last, so that the window starts with the records, the column set and the print
        // target already in place.
        openReport();
    }

    QStringList shown() const { return shownInBothSets + (GetParam() ? shownInSetA : shownInSetB); }

    // In twips; `origin` is the table's corner.
    void expectWholeOnPaper(const QString& file, QSizeF client, QPoint origin)
    {
        const QSizeF page = pdfPageSize(file);
        // Twenty twips make a point. The client area sits centred on the page, so half the spare
        // width plus the table's own offset gives the left edge. For page one the client is 11295
        // twips or 564.75 points wide, and its table starts 510 / 20 = 25.5 points inside it.
        const double left = (page.width() - client.width() / 20) / 2 + origin.x() / 20.0;
        const double top = (page.height() - client.height() / 20) / 2 + origin.y() / 20.0;
        // One row more than SheetRows belongs to the table's height.
        const double bottom = top + (print::SheetRows + 1) * print::SheetRowHeight / 20.0;
        std::vector<std::pair<double, double>> columns;
        double x = left;
        // Adds up the widths from the left edge; after the loop x is the right edge of the table,
        // which the filter below relies on.
        for (const TableColumn& column : print::sheetColumns(GetParam())) {
            columns.push_back({x, x + column.width / 20.0});
            x += column.width / 20.0;
        }
        const std::vector<PdfWord> words = pdfWords(file);
        // Words are compared whole, so a value that was wrapped or cut on paper finds no match.
        for (const QString& value : shown())
            EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == value; }))
                << value.toStdString();
        constexpr double Slack = 0.25; // points
        for (const PdfWord& word : words) {
            const QPointF centre = word.points.center();
            // Words centred outside the table are other text on the sheet and have no column to
            // fit into.
            if (centre.y() < top || centre.y() > bottom || centre.x() < left || centre.x() > x)
                continue;
            // The ranges are half-open: a centre exactly on a shared border counts for the column
            // to its right.
            const auto column = std::find_if(columns.begin(), columns.end(),
                                             [&](const auto& c) { return centre.x() >= c.first && centre.x() < c.second; });
            // Guards the dereferences below. A failure here leaves only this helper, not the
            // calling test.
            ASSERT_NE(column, columns.end());
            EXPECT_GE(word.points.left(), column->first - Slack) << word.text.toStdString();
            EXPECT_LE(word.points.right(), column->second + Slack) << word.text.toStdString();
        }
    }
};

TEST_P(WholeCellsTest, ThePreviewsCellsHoldTheirWholeText)
{
    FrmReport& w = preview();
    QStringList captions;
    for (const TableColumn& column : previewColumns(GetParam()))
        for (int row = 0; row < 2; ++row) {
            // The cast is unchecked, so the items in these columns have to hold QLabel widgets.
            const QLabel& cell = *static_cast<const QLabel*>(w.tableColumn(column.column)[row].widget());
            captions << cell.text();
            // contentsRect() leaves out frame and margins, so the text is measured against the
            // room it really has, in the cell's own font.
            EXPECT_LE(QFontMetrics(cell.font()).horizontalAdvance(cell.text()), cell.contentsRect().width())
                << cell.text().toStdString();
        }
    // contains() wants an equal caption, not a part of one: the 12345.4 entered for Pmax has to
    // appear as exactly 12345.
    for (const QString& value : shown())
        EXPECT_TRUE(captions.contains(value)) << value.toStdString();
}

TEST_P(WholeCellsTest, PageOneAndTheCurveSheetPrintEveryCellWhole)
{
    print(FrmReport::StandardPrint);
    printCurveSheet();
    ASSERT_EQ(printedFiles().size(), 2);
    // The file name is put together from the program's own texts, so the filter follows whichever
    // language is active.
    const QStringList page1 = printedFiles().filter(program().langText(texts::ReportTitle) + u' '
                                                    + program().langText(texts::Page1Word) + u'1');
    ASSERT_EQ(page1.size(), 1);
    // Outer sizes less the window's frame.
    expectWholeOnPaper(page1[0], QSizeF(11340 - 45, 16125 - 330), QPoint(510, 11460));
    // With two files in all and one of them page one, the file left over is the curve sheet.
    QStringList curveSheet = printedFiles();
    curveSheet.removeAll(page1[0]);
    expectWholeOnPaper(curveSheet[0], QSizeF(15990 - 45, 11010 - 330), QPoint(2730, 6420));
    EXPECT_TRUE(dialogs().log().empty());
}

INSTANTIATE_TEST_SUITE_P(ColumnSets, WholeCellsTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "SetA" : "SetB"; });

} // namespace
