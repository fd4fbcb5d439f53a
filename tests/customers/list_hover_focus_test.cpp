// So the wheel scrolls it, as in the measurement lists.
#include "customer_page_support.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>

namespace {

// Hands the event straight to the viewport, with no button pressed, so the test does not depend on
// where the real pointer is.
void moveMouseOver(QWidget& viewport, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, viewport.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&viewport, &move);
}

} // namespace

TEST_F(CustomerPageTest, TheListTakesTheFocusWhenTheMouseMovesOverIt)
{
    // Each row is a first position, a second one and whether the second event may take the focus.
    struct Road {
        const char* name;
        bool windowInFront;
        QPoint from, to;
        bool focusTaken;
    };
    const Road roads[] = {
        {"a move", true, {10, 10}, {20, 14}, true},
        {"no move: the same position again", true, {10, 10}, {10, 10}, false},
        {"another window in front", false, {10, 10}, {20, 14}, false},
    };
    storeCustomer("1", "a");
    mainWindow().Show();
    asHandler([&] { page().UserListIni(true); });
    open("1");
    auto* area = qobject_cast<QAbstractScrollArea*>(page().MfgUserList.widget());
    ASSERT_TRUE(area);
    for (const Road& road : roads) {
        QApplication::setActiveWindow(mainWindow().widget());
        // Gives the list a position to compare the next event with. It may take the focus itself,
        // so the number box gets it back before the move under test.
        moveMouseOver(*area->viewport(), road.from);
        page().TxtIn[0].SetFocus(); // typing in the customer's number
        ASSERT_EQ(mainWindow().widget()->focusWidget(), page().TxtIn[0].widget()) << road.name;
        // Leaves the program without an active window, as when another program is in front.
        if (!road.windowInFront)
            QApplication::setActiveWindow(nullptr);
        moveMouseOver(*area->viewport(), road.to);
        // Kept while another window is in front.
        EXPECT_EQ(mainWindow().widget()->focusWidget() == page().MfgUserList.widget(), road.focusTaken) << road.name;
    }
}
