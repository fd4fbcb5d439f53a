/*
 * Drives a grid control on a shown form, partly through the properties program code uses and
 * partly through Qt events sent to its view, and compares what both sides report. The form is
 * built on first use; known texts are filled in, and helpers turn grid rows into view pixels for
 * clicks. Grid rows count the header as row 0, while the view's model begins at the first row
 * below it, so the two differ by the fixed rows. Handlers append to a shared log whose order is
 * compared. The format string parser and the text cutter are tested without a form.
 */
#include "platform/draw/cut_to_width.h"
#include "platform/errors.h"
#include "platform/grid/format_string.h"
#include "platform/grid/grid_view.h"
#include "platform/grid/list_grid.h"
#include "platform/ui/form.h"
#include "support/program_fixture.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <QTest>
#include <QWheelEvent>

using namespace platform::grid;
using platform::ui::Alignment;
using platform::ui::pixelsToTwips;

namespace {

class GridForm : public platform::ui::Form {
public:
    explicit GridForm(platform::Runtime& runtime) : Form(runtime)
    {
        setClientSize(9000, 3000);
        grid.Move(150, 150, 6000, 2000);
    }
    // Built after the Form base and before the constructor body, so its parent exists and the body
    // can already place it.
    ListGrid grid{*this};
};

class GridTest : public ProgramFixture {
protected:
    // Created and shown on the first call and reused after that, so the helpers of one test work
    // on the same grid. Each test gets a new fixture object, so no grid state carries over.
    GridForm& form()
    {
        if (!form_) {
            form_ = std::make_unique<GridForm>(program().runtime);
            form_->Show();
        }
        return *form_;
    }
    ListGrid& grid() { return form().grid; }
    // The cast is unchecked: it relies on the grid's widget being a GridView.
    GridView& view() { return static_cast<GridView&>(*grid().widget()); }

    // Header row, then `rows` rows of "r<row>c<col>".
    void fill(int rows)
    {
        grid().setFixedRows(1);
        grid().setCols(3);
        // The header is one of the rows: fill(3) gives Rows() 4, with data in rows 1 to 3.
        grid().setRows(rows + 1);
        for (int row = 0; row <= rows; ++row)
            for (int col = 0; col < 3; ++col)
                grid().setTextMatrix(row, col, QString("r%1c%2").arg(row).arg(col));
    }

    // In viewport pixels. With one fixed row, grid row 3 is model row 2. Row 0 would become model
    // row -1, which is why the header has its own helper.
    QPoint cellCentre(int row, int col)
    {
        return view().visualRect(view().model()->index(row - grid().FixedRows(), col)).center();
    }
    void clickCell(int row, int col, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(view().viewport(), button, {}, cellCentre(row, col));
    }
    void clickHeader(int col)
    {
        const QHeaderView* header = view().horizontalHeader();
        // Three pixels inside the section's left edge, half way down the header.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(col) + 3, header->height() / 2));
    }
    // A negative delta turns the wheel towards the end of the list. The event is handled before
    // sendEvent returns, so TopRow can be read at once.
    void wheel(int delta)
    {
        const QPoint at = view().viewport()->rect().center();
        // The value goes in as the angle delta, in eighths of a degree, where 120 is one notch of
        // a usual wheel; the pixel delta stays empty.
        QWheelEvent event(at, view().viewport()->mapToGlobal(at), {}, QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view().viewport(), &event);
    }

    // Compared as a whole, so an extra or misplaced event fails a test just as a missing one does.
    std::vector<QString> log;

private:
    // Declared after the log and owned by the derived fixture, so the form goes before the log its
    // handlers write to and before the ProgramFixture base.
    std::unique_ptr<GridForm> form_;
};

} // namespace

// Sections are split at "|", and a leading <, > or ^ becomes the alignment and leaves the text.
// Blanks stay in the text, and a section without a mark has no alignment. An empty format has no
// section at all, while "|^" has two with empty texts.
TEST(FormatStringTest, SectionsGiveAlignmentAndText)
{
    const struct {
        const char* format;
        std::vector<FormatSection> sections;
    } cases[] = {
        {"", {}},
        {"^   ", {{Alignment::Center, "   "}}},
        {"<No|>Sum|^Mid|plain", {{Alignment::Left, "No"}, {Alignment::Right, "Sum"}, {Alignment::Center, "Mid"}, {std::nullopt, "plain"}}},
        {"|^", {{std::nullopt, ""}, {Alignment::Center, ""}}},
    };
    for (const auto& c : cases) {
        const std::vector<FormatSection> sections = parseFormatString(c.format);
        // Stops here on a different count, so the loop below cannot index past the shorter list.
        ASSERT_EQ(sections.size(), c.sections.size()) << c.format;
        for (std::size_t i = 0; i < sections.size(); ++i) {
            EXPECT_EQ(sections[i].alignment, c.sections[i].alignment) << c.format << " section " << i;
            EXPECT_EQ(sections[i].text, c.sections[i].text) << c.format << " section " << i;
        }
    }
}

TEST_F(GridTest, FormatStringSetsColumnsWidthsAlignmentsAndHeaderTexts)
{
    // The widths are derived from the text as measured in this font, so it is set before the
    // format string.
    grid().setFont("IPAGothic", 9, false);
    // Three sections: a centred one of ten blanks, a right-aligned "Total" and 24 blanks without a
    // mark, whose column is expected to be left-aligned. The blanks give a column its width
    // without a visible heading.
    grid().setFormatString("^" + QString(10, ' ') + "|>Total|" + QString(24, ' '));
    const QFontMetrics metrics(grid().widget()->font());
    EXPECT_EQ(grid().Cols(), 3);
    const struct {
        Alignment alignment;
        QString text;
    } columns[] = {{Alignment::Center, QString(10, ' ')}, {Alignment::Right, "Total"}, {Alignment::Left, QString(24, ' ')}};
    for (int col = 0; col < 3; ++col) {
        SCOPED_TRACE(col);
        EXPECT_EQ(grid().ColAlignment(col), columns[col].alignment);
        EXPECT_EQ(grid().TextMatrix(0, col), columns[col].text);
        // The text plus a little room each side.
        EXPECT_EQ(grid().ColWidth(col), pixelsToTwips(metrics.horizontalAdvance(columns[col].text) + 12));
    }
    // With blanks of b pixels this compares 24b + 12 with 20b + 24, twip rounding aside, so it
    // holds once a blank is wider than 3 pixels. It shows that trailing blanks are measured and
    // not trimmed.
    EXPECT_GT(grid().ColWidth(2), 2 * grid().ColWidth(0));

    // Unless a cell has its own alignment.
    grid().setRows(3);
    // CellAlignment goes by the current cell. Row 1 first shows the column's Right, then its own
    // Left, and row 2 of the same column still shows Right.
    grid().setRow(1);
    grid().setCol(1);
    EXPECT_EQ(grid().CellAlignment(), Alignment::Right);
    grid().setCellAlignment(Alignment::Left);
    EXPECT_EQ(grid().CellAlignment(), Alignment::Left);
    grid().setRow(2);
    EXPECT_EQ(grid().CellAlignment(), Alignment::Right);
}

TEST_F(GridTest, CellFormatsApplyToTheCurrentCellOnly)
{
    fill(3);
    grid().setRow(2);
    grid().setCol(1);
    EXPECT_EQ(grid().Text(), "r2c1");
    grid().setCellBackColor(0x800000);
    grid().setCellForeColor(0xFFFFFF);
    grid().setText("changed");
    EXPECT_EQ(grid().TextMatrix(2, 1), "changed");
    EXPECT_EQ(grid().CellBackColor(), 0x800000u);
    EXPECT_EQ(grid().CellForeColor(), 0xFFFFFFu);
    // The neighbours above, left, right and below: a colour stored for the whole row or column
    // would show in one of them.
    for (const auto& [row, col] : {std::pair{1, 1}, {2, 0}, {2, 2}, {3, 1}}) {
        grid().setRow(row);
        grid().setCol(col);
        EXPECT_EQ(grid().CellBackColor(), 0u) << row << "," << col; // the grid's default
    }

    // Clear empties the header too and drops the cell colours, but keeps all 4 rows.
    grid().Clear();
    EXPECT_EQ(grid().Rows(), 4);
    EXPECT_EQ(grid().TextMatrix(0, 0), "");
    // The loop moved the current cell to 3,1, so the coloured cell is chosen again before it is
    // read.
    grid().setRow(2);
    grid().setCol(1);
    EXPECT_EQ(grid().Text(), "");
    EXPECT_EQ(grid().CellBackColor(), 0u);
}

TEST_F(GridTest, BadRowsAndColumnsRaiseTheGridErrors)
{
    // Leaves rows 0 to 2 and columns 0 to 2, so 3 is the first index past either end.
    fill(2);
    // An index outside the grid gives 30009 for a row and 30010 for a column. TopRow 0 counts as a
    // bad row because the header does not scroll. Counts the grid cannot take give 380.
    const struct {
        const char* name;
        void (*store)(ListGrid&);
        int error;
    } cases[] = {
        {"Row past the end", [](ListGrid& g) { g.setRow(3); }, 30009},
        {"negative Row", [](ListGrid& g) { g.setRow(-1); }, 30009},
        {"Col past the end", [](ListGrid& g) { g.setCol(3); }, 30010},
        {"TextMatrix row", [](ListGrid& g) { g.setTextMatrix(5, 0, "x"); }, 30009},
        {"TextMatrix col", [](ListGrid& g) { (void)g.TextMatrix(0, 7); }, 30010},
        {"TopRow on the header", [](ListGrid& g) { g.setTopRow(0); }, 30009},
        {"fewer rows than fixed", [](ListGrid& g) { g.setRows(0); }, 380},
        {"a fixed column", [](ListGrid& g) { g.setFixedCols(1); }, 380},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.store(grid());
            // Reached only when the store raised nothing; it records the failure and lets the
            // other cases run.
            ADD_FAILURE() << "no error";
        } catch (const platform::RuntimeError& error) {
            EXPECT_EQ(error.number(), c.error);
        }
    }
}

TEST_F(GridTest, RowsShrinkToTheHeaderAndKeepItsTexts)
{
    fill(5);
    grid().setRow(5);
    grid().setRows(1);
    // Row 5 is gone, so the current row falls back to the header, the one row left.
    EXPECT_EQ(grid().Row(), 0);
    EXPECT_EQ(grid().TextMatrix(0, 2), "r0c2");
    // TopRow stays at the first row below the header even though no such row exists now.
    EXPECT_EQ(grid().TopRow(), 1);
    // Rows that come back are empty: cell 2,2 held "r2c2" before the shrink.
    grid().setRows(3);
    EXPECT_EQ(grid().TextMatrix(2, 2), "");
}

TEST_F(GridTest, ClickRunsOnEveryClickAndKeysMoveWithoutIt)
{
    fill(5);
    grid().setHighLight(false);
    grid().Click = [this] { log.push_back(QString("click %1").arg(grid().Row())); };
    grid().DblClick = [this] { log.push_back(QString("double %1").arg(grid().Row())); };
    // Runs after the press has moved the current row, so a click on row 3 logs "down 1 at 3" and
    // not the row before.
    grid().MouseDown = [this](int button, int, float, float) {
        log.push_back(QString("down %1 at %2").arg(button).arg(grid().Row()));
    };

    clickCell(3, 1);
    clickCell(3, 1); // the same row again
    EXPECT_EQ(grid().Col(), 1);
    // The key moves the row from 3 to 4 and adds nothing to the log.
    QTest::keyClick(&view(), Qt::Key_Down);
    EXPECT_EQ(grid().Row(), 4);
    clickHeader(2);
    EXPECT_EQ(grid().Row(), 4);
    // A right click reports button 2 but neither moves the row nor runs Click.
    clickCell(2, 0, Qt::RightButton);
    EXPECT_EQ(grid().Row(), 4);
    // Press, release, double click, release.
    QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, cellCentre(5, 0));
    QTest::mouseDClick(view().viewport(), Qt::LeftButton, {}, cellCentre(5, 0));
    QTest::mouseRelease(view().viewport(), Qt::LeftButton, {}, cellCentre(5, 0));
    // In order: two clicks on row 3, the header click reported at the unmoved row 4, the right
    // click, then the first click on row 5 and the double click, which adds neither a second down
    // nor a second click.
    EXPECT_EQ(log, (std::vector<QString>{"down 1 at 3", "click 3", "down 1 at 3", "click 3", "down 1 at 4", "click 4",
                                         "down 2 at 4", "down 1 at 5", "click 5", "double 5"}));
}

TEST_F(GridTest, StoresByCodeFireNothingButAScrollingTopRow)
{
    fill(60);
    grid().Click = [this] { log.push_back("click"); };
    grid().Scroll = [this] { log.push_back(QString("scroll %1").arg(grid().TopRow())); };
    EXPECT_EQ(grid().TopRow(), 1);
    grid().setRow(40); // the current row may lie out of view
    grid().setCol(2);
    EXPECT_EQ(grid().TopRow(), 1);
    log.push_back("before");
    // Scroll runs inside the store, so its entry lands between "before" and "after". Storing 20
    // again changes nothing and logs nothing.
    grid().setTopRow(20);
    log.push_back("after");
    grid().setTopRow(20);
    EXPECT_EQ(grid().Row(), 40);
    // Lets queued events run, so that a late report would still reach the log before it is
    // compared.
    QTest::qWait(0);
    EXPECT_EQ(log, (std::vector<QString>{"before", "scroll 20", "after"}));
}

// Rebuilt while hidden, it keeps its place.
TEST_F(GridTest, ShowingTheGridDoesNotScrollToTheCurrentCell)
{
    // Three columns of 4000 twips are wider than the grid's 6000, so a scroll towards column 2
    // would move the horizontal scroll bar, just as one towards row 40 would change TopRow.
    fill(60);
    for (int col = 0; col < 3; ++col)
        grid().setColWidth(col, 4000);
    grid().setVisible(false);
    grid().setRow(40);
    grid().setCol(2);
    grid().setVisible(true);
    QTest::qWait(0);
    EXPECT_EQ(grid().TopRow(), 1);
    EXPECT_EQ(view().horizontalScrollBar()->value(), 0);
    // Keys go on from the cell chosen while hidden.
    EXPECT_EQ(view().currentIndex().row(), 39);
    EXPECT_EQ(view().currentIndex().column(), 2);
    // Model row 39 is grid row 40; one step down makes it 41.
    QTest::keyClick(&view(), Qt::Key_Down);
    EXPECT_EQ(grid().Row(), 41);
}

TEST_F(GridTest, HookedWheelScrollsOneLinePerEventOnlyWithAScrollBar)
{
    fill(60);
    grid().setWheelHooked(true);
    int scrolls = 0;
    grid().Scroll = [&] { ++scrolls; };
    grid().setTopRow(10);
    // The setTopRow above reports a scroll of its own, which must not count with the wheel's.
    scrolls = 0;
    // Only the sign of the delta matters. From row 10, -360 moves one line like -120 does, from 11
    // to 12, and a delta of 1 already moves one line back, from 12 to 11.
    const struct {
        int delta;
        int topRow;
    } steps[] = {{-120, 11}, {-360, 12}, {-15, 13}, {120, 12}, {1, 11}};
    for (const auto& step : steps) {
        wheel(step.delta);
        EXPECT_EQ(grid().TopRow(), step.topRow) << step.delta;
    }
    // The report waits for the event loop, so five wheel events that each moved the grid give one
    // Scroll.
    QTest::qWait(0);
    EXPECT_EQ(scrolls, 1); // reported once the wheel events are over

    grid().setRows(3); // every row fits: no scroll bar
    EXPECT_FALSE(view().hasVerticalScrollBar());
    wheel(-120);
    // TopRow stood at 11 before the rows were cut; it is back at 1, and a turn downwards leaves it
    // there.
    EXPECT_EQ(grid().TopRow(), 1);
}

// RowData keeps a row tied to its source.
TEST_F(GridTest, CustomSortAsksCompareWithTheRowsAsTheyStood)
{
    grid().setFixedRows(1);
    grid().setCols(2);
    grid().setRows(6);
    const char* names[] = {"b", "10", "a", "9", "B"};
    for (int row = 1; row <= 5; ++row) {
        grid().setTextMatrix(row, 0, names[row - 1]);
        grid().setTextMatrix(row, 1, QString::number(row));
        // Column 1 and the row data both carry the original row, so a sort that moved texts
        // without their data would show.
        grid().setRowData(row, 100 + row);
    }
    grid().setRow(2);
    grid().setCol(0);
    // Reads the texts back through the grid while the sort runs, so the rows must not move until
    // the last comparison; otherwise row1 and row2 would name other texts than the sort meant.
    grid().Compare = [this](int row1, int row2) {
        return grid().TextMatrix(row1, 0).compare(grid().TextMatrix(row2, 0), Qt::CaseInsensitive);
    };
    // Each case starts from the order the one before it left. "b" stays ahead of "B" in all three,
    // also descending, so equal texts keep their order and a descending sort is not just an
    // ascending one reversed.
    const struct {
        GridSort how;
        std::vector<QString> order; // column 1: the original row
    } cases[] = {
        {GridSort::Custom, {"2", "4", "3", "1", "5"}}, // texts: 10 before 9, b and B keep their order
        {GridSort::StringNoCaseDescending, {"1", "5", "3", "4", "2"}},
        {GridSort::StringNoCaseAscending, {"2", "4", "3", "1", "5"}},
    };
    for (const auto& c : cases) {
        grid().Sort(c.how);
        std::vector<QString> order;
        for (int row = 1; row <= 5; ++row) {
            order.push_back(grid().TextMatrix(row, 1));
            // After the first sort row 1 shows "2" and must carry 102.
            EXPECT_EQ(grid().RowData(row), 100 + grid().TextMatrix(row, 1).toInt());
        }
        EXPECT_EQ(order, c.order);
        // The current row is a position: it stays 2 and does not follow the text that stood there.
        EXPECT_EQ(grid().Row(), 2);
    }
}

TEST_F(GridTest, CellGeometryLiesOverTheCellInTwips)
{
    fill(20);
    grid().setColWidth(0, 1500);
    grid().setColWidth(1, 900);
    // Cell positions count from the grid's outer corner, so the frame is part of each.
    const int frame = pixelsToTwips(view().frameWidth());
    const int header = grid().RowHeight(0);
    const int line = grid().RowHeight(1);
    // Column 1 begins after the 1500 twips of column 0. Row 3 lies below the header and rows 1 and
    // 2, hence two lines.
    const struct {
        int row, col, left, top, width;
    } cases[] = {
        {0, 1, frame + 1500, frame, 900},
        {1, 0, frame, frame + header, 1500},
        {3, 1, frame + 1500, frame + header + 2 * line, 900},
    };
    for (const auto& c : cases) {
        grid().setRow(c.row);
        grid().setCol(c.col);
        EXPECT_EQ(grid().CellLeft(), c.left) << c.row << "," << c.col;
        EXPECT_EQ(grid().CellTop(), c.top) << c.row << "," << c.col;
        EXPECT_EQ(grid().CellWidth(), c.width) << c.row << "," << c.col;
        EXPECT_EQ(grid().CellHeight(), c.row == 0 ? header : line) << c.row << "," << c.col;
    }
    // Scrolled: the row moves up as many rows.
    grid().setTopRow(2);
    grid().setRow(3);
    // With row 2 on top, only that row lies between the header and row 3, so one line is left of
    // the two.
    EXPECT_EQ(grid().CellTop(), frame + header + line);
}

TEST_F(GridTest, MouseMovesReportTwipsFromTheGridsCorner)
{
    fill(3);
    std::vector<std::pair<float, float>> moves;
    grid().MouseMove = [&](int button, int, float x, float y) {
        EXPECT_EQ(button, 0);
        moves.emplace_back(x, y);
    };
    // In viewport pixels, which leave out the header and the frame; the handler's values count
    // from the grid's corner and include both.
    const QPoint at = cellCentre(2, 1);
    // No button is held, so plain moves must be reported too, with button 0.
    QMouseEvent move(QEvent::MouseMove, at, view().viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view().viewport(), &move);
    // back() on an empty vector is undefined, so the test stops here if no move came.
    ASSERT_FALSE(moves.empty());
    const QPoint inGrid = view().viewport()->mapTo(&view(), at);
    EXPECT_EQ(moves.back(), std::make_pair(float(pixelsToTwips(inGrid.x())), float(pixelsToTwips(inGrid.y()))));
}

namespace {

// Empty when no tooltip came up yet.
QString toolTipOver(GridView& view, QPoint at)
{
    QApplication::setActiveWindow(view.window()); // tooltips come up over the active window only
    // Sent directly, so there is no hover time to wait for, and the text can be read as soon as
    // sendEvent returns.
    QHelpEvent help(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(view.viewport(), &help);
    return QToolTip::text();
}

} // namespace

// Cut at a character, as a cell holding just that part.
// A text that fits has no tooltip.
TEST_F(GridTest, ATextWiderThanItsCellShowsWhatFitsAndTheWholeInItsTooltip)
{
    fill(2);
    const QFontMetrics metrics(view().font());
    // The room left at each side of a cell's text, taken from the style so that the width below
    // follows it.
    const int margin = view().style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view()) + 1;
    // Room for "ABCDEFG" and a pixel, not for "ABCDEFGH".
    grid().setColWidth(1, pixelsToTwips(metrics.horizontalAdvance("ABCDEFG") + 2 * margin + 1));
    // Centred, so a cut text placed by its full width would land elsewhere than the whole one and
    // the pictures would differ.
    grid().setColAlignment(1, Alignment::Center);
    grid().setTextMatrix(1, 1, "ABCDEFGHIJKLM");
    grid().setTextMatrix(2, 1, "ABCDEFG");
    // Model rows 0 and 1 are grid rows 1 and 2, the cut text and the one that fits.
    const QRect cut = view().visualRect(view().model()->index(0, 1));
    const QRect whole = view().visualRect(view().model()->index(1, 1));
    view().setCurrentCell(1, 0); // neither cell carries the current cell's frame
    const QImage shown = view().viewport()->grab().toImage();
    EXPECT_EQ(shown.copy(cut), shown.copy(whole));

    // Fitting cell first: a shown tooltip lingers.
    EXPECT_EQ(toolTipOver(view(), cellCentre(2, 1)), QString());
    EXPECT_EQ(toolTipOver(view(), cellCentre(1, 1)), "ABCDEFGHIJKLM");
}

TEST(CutToWidth, TheLongestBeginningThatFitsCutAtACharacter)
{
    const QFont font("IPAGothic", 10);
    const QFontMetricsF metrics(font);
    const QString kanji = QStringLiteral("南側屋根第三列");
    const QString emoji = QStringLiteral("A\U0001F600B"); // a character of two UTF-16 units
    // A width equal to the text's own still fits. emoji.left(2) is "A" with the first half of the
    // pair, so a cut by UTF-16 units would split the character; only "A" may remain. A width of 0
    // leaves nothing.
    const struct {
        QString text;
        qreal width;
        QString shown;
    } cases[] = {
        {"ABC", metrics.horizontalAdvance("ABC"), "ABC"},
        {"ABCDEF", metrics.horizontalAdvance("ABC") + 0.5, "ABC"},
        {kanji, metrics.horizontalAdvance(kanji.left(3)) + 1, kanji.left(3)},
        {emoji, metrics.horizontalAdvance(emoji.left(2)), "A"},
        {"ABC", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::draw::cutToWidth(c.text, metrics, c.width), c.shown) << c.text.toStdString();
}
