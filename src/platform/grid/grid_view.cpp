/*
 * Turns Qt's mouse, wheel, scroll and show events into the callbacks a list grid sets, with the
 * header row treated as part of the grid. Events on the cells arrive through the overridden
 * handlers and those on the header through eventFilter; both meet in press(), release() and
 * doubleClick(), which share the two flags that decide what a click is. Scroll bar changes go to
 * scrolled(), which reports them later, unless a Quiet is alive.
 */
#include "platform/grid/grid_view.h"

#include "platform/ui/keys.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace platform::grid {

namespace {

int buttonBit(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// Buttons held together add up: left and middle give 1 + 4 = 5.
int buttonsHeld(Qt::MouseButtons buttons)
{
    int bits = 0;
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (buttons.testFlag(button))
            bits |= buttonBit(button);
    return bits;
}

} // namespace

GridView::GridView()
{
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    // ColumnDelegate cuts long text itself, so Qt must not elide it as well.
    setTextElideMode(Qt::ElideNone);
    // One step is one row, so the bar's value is the index of the top data row; ListGrid::TopRow
    // and setTopRow rely on this.
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The header has a viewport of its own, whose mouse events do not reach this view's handlers.
    horizontalHeader()->viewport()->installEventFilter(this);
    // Without tracking, Qt sends moves only while a button is held.
    viewport()->setMouseTracking(true);
    horizontalHeader()->viewport()->setMouseTracking(true);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { scrolled(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { scrolled(); });
}

bool GridView::hasVerticalScrollBar() const
{
    return verticalScrollBar()->maximum() > verticalScrollBar()->minimum();
}

void GridView::settle()
{
    // Qt puts layout off until the event loop runs. The rows and columns are laid out first, since
    // the scroll ranges follow from them.
    executeDelayedItemsLayout();
    updateGeometries();
}

// Qt would scroll to a cell made current while hidden.
bool GridView::event(QEvent* event)
{
    if (event->type() != QEvent::Show)
        return QTableWidget::event(event);
    const int vertical = verticalScrollBar()->value();
    const int horizontal = horizontalScrollBar()->value();
    // Lasts until the end of the method, so the bars' jump and return, and what onShown does, are
    // not taken for the user's scrolling.
    Quiet keep(*this);
    const bool handled = QTableWidget::event(event);
    verticalScrollBar()->setValue(vertical);
    horizontalScrollBar()->setValue(horizontal);
    if (onShown)
        onShown();
    return handled;
}

void GridView::scrolled()
{
    // Quiet counts when the bar moves, not when the report arrives. Three moves before the event
    // loop runs again give a single report.
    if (quiet_ || scrollReportPending_)
        return;
    // Queued: never runs in the middle of other code.
    scrollReportPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the call, so a scroll made by the handler queues a report of its own.
            scrollReportPending_ = false;
            if (onScrolled)
                onScrolled();
        },
        Qt::QueuedConnection);
}

GridMouse GridView::mouseOf(const QMouseEvent& event, QWidget* from, bool held) const
{
    // A move has no button of its own, so the held ones are sent instead.
    const int button = held ? buttonsHeld(event.buttons()) : buttonBit(event.button());
    return {button, ui::shiftStateOf(event.modifiers()), from->mapTo(this, event.position().toPoint())};
}

void GridView::press(const QMouseEvent& event, QWidget* from)
{
    if (event.button() == Qt::LeftButton) {
        leftPressed_ = true;
        afterDoubleClick_ = false;
    }
    if (onMouseDown)
        onMouseDown(mouseOf(event, from, false));
}

void GridView::release(const QMouseEvent& event, QWidget* from)
{
    if (event.button() != Qt::LeftButton)
        return;
    // Qt sends the release to the widget that got the press, so a drag that ends outside it is no
    // click.
    const bool click = leftPressed_ && !afterDoubleClick_ && from->rect().contains(event.position().toPoint());
    leftPressed_ = false;
    afterDoubleClick_ = false;
    if (click && onClick)
        onClick();
}

void GridView::doubleClick(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton)
        return;
    // A double click's second press is no click.
    leftPressed_ = false;
    // Events come as press, release, double click, release: one onClick, one onDblClick, and the
    // last release gives nothing.
    afterDoubleClick_ = true;
    if (onDblClick)
        onDblClick();
}

void GridView::mousePressEvent(QMouseEvent* event)
{
    // Only the left button moves the current cell.
    if (event->button() == Qt::LeftButton)
        QTableWidget::mousePressEvent(event);
    // Runs after Qt has moved the current cell, so an onMouseDown handler already sees the new Row
    // and Col.
    press(*event, viewport());
}

void GridView::mouseReleaseEvent(QMouseEvent* event)
{
    QTableWidget::mouseReleaseEvent(event);
    release(*event, viewport());
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        QTableWidget::mouseDoubleClickEvent(event);
    doubleClick(*event);
}

void GridView::mouseMoveEvent(QMouseEvent* event)
{
    QTableWidget::mouseMoveEvent(event);
    if (onMouseMove)
        onMouseMove(mouseOf(*event, viewport(), true));
}

void GridView::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    // A purely sideways turn has no vertical delta and is left to Qt, hooked or not.
    if (!wheelHooked_ || delta == 0) {
        QTableWidget::wheelEvent(event);
        return;
    }
    // One line per event; none without a scroll bar.
    event->accept();
    if (hasVerticalScrollBar())
        verticalScrollBar()->triggerAction(delta > 0 ? QAbstractSlider::SliderSingleStepSub
                                                     : QAbstractSlider::SliderSingleStepAdd);
}

bool GridView::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* header = horizontalHeader()->viewport();
    if (watched != header)
        return QTableWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        press(static_cast<const QMouseEvent&>(*event), header);
        break;
    case QEvent::MouseButtonRelease:
        release(static_cast<const QMouseEvent&>(*event), header);
        break;
    case QEvent::MouseButtonDblClick:
        doubleClick(static_cast<const QMouseEvent&>(*event));
        break;
    case QEvent::MouseMove:
        if (onMouseMove)
            onMouseMove(mouseOf(static_cast<const QMouseEvent&>(*event), header, true));
        break;
    default:
        break;
    }
    // False lets the header go on to handle the event itself.
    return false;
}

} // namespace platform::grid
