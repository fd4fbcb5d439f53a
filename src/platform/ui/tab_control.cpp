/*
 * Joins a tab bar, a frame and one container per tab into a control. A user's choice arrives
 * through currentChanged and a store through setTab; both go through show, which records the tab,
 * moves the bar and makes one page visible, and then raise Click with the previous tab. The bar's
 * signals are blocked while code changes it, so such changes do not pass for the user's. Bar tabs
 * and pages_ share their indexes and must grow and shrink together.
 */
#include "platform/ui/tab_control.h"

#include "platform/errors.h"
#include "platform/ui/keys.h"

#include <QFrame>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTabBar>

namespace platform::ui {

namespace {

// Lays out strip, frame and pages when resized.
class TabWidget : public QWidget {
public:
    std::function<void()> onResize;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        if (onResize)
            onResize();
    }
};

// Reports every button before choosing.
class TabStrip : public QTabBar {
public:
    explicit TabStrip(QWidget* parent) : QTabBar(parent) {}
    std::function<void(int button, int shift)> onPress;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (onPress)
            onPress(mouseButtonOf(event->button()), shiftStateOf(event->modifiers()));
        QTabBar::mousePressEvent(event);
    }
};

} // namespace

class TabPage : public Container {
public:
    // The widget belongs to its Qt parent, so destroying a TabPage does not delete it.
    TabPage(TabControl& owner, QWidget* parent) : owner_(owner), widget_(new QWidget(parent)) {}
    QWidget* host() override { return widget_; }
    Form& form() override { return owner_.form(); }
    QWidget* widget() const { return widget_; }

private:
    TabControl& owner_;
    QWidget* widget_; // owned by the tab control's widget
};

TabControl::TabControl(Container& parent, int tabs)
    : Control(parent, new TabWidget), bar_(new TabStrip(widget())), frame_(new QFrame(widget()))
{
    static_cast<TabStrip*>(bar_)->onPress = [this](int button, int shift) {
        fireFromUser(MouseDown.name(), [this, button, shift] {
            if (MouseDown)
                MouseDown(button, shift);
        });
    };
    static_cast<QFrame*>(frame_)->setFrameShape(QFrame::StyledPanel);
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    static_cast<TabWidget*>(widget())->onResize = [this] { layoutPages(); };
    QObject::connect(bar_, &QTabBar::currentChanged, widget(), [this](int index) {
        // Qt reports -1 when no tab is current.
        if (index < 0)
            return;
        // Read before show overwrites tab_.
        const int previous = tab_;
        show(index);
        fireFromUser(Click.name(), [this, previous] {
            if (Click)
                Click(previous);
        });
    });
    setTabs(tabs);
}

TabControl::~TabControl() = default;

void TabControl::checkTab(int tab) const
{
    if (tab < 0 || tab >= Tabs())
        raiseError(380, QStringLiteral("Invalid property value"));
}

int TabControl::Tabs() const { return int(pages_.size()); }

void TabControl::setTabs(int tabs)
{
    if (tabs < 1)
        raiseError(380, QStringLiteral("Invalid property value"));
    // Adding the first tab or removing the current one makes Qt change the current index, which
    // would otherwise run Click.
    const QSignalBlocker blocker(bar_);
    while (Tabs() < tabs) {
        // Tabs() does not count the new page yet, so the captions start at Tab 0.
        bar_->addTab(QStringLiteral("Tab %1").arg(Tabs()));
        pages_.push_back(std::make_unique<TabPage>(*this, widget()));
    }
    while (Tabs() > tabs) {
        bar_->removeTab(Tabs() - 1);
        // Deleted by hand before its TabPage goes, or the widget would stay as a child of the
        // control.
        delete pages_.back()->widget();
        pages_.pop_back();
    }
    layoutPages();
    // Going from 5 tabs to 3 with tab 4 current shows tab 2, without a Click.
    show(std::min(tab_, tabs - 1));
}

void TabControl::show(int tab)
{
    tab_ = tab;
    {
        // Without this, a store would come back through currentChanged and count as the user's
        // choice.
        const QSignalBlocker blocker(bar_);
        bar_->setCurrentIndex(tab);
    }
    for (int index = 0; index < Tabs(); ++index)
        pages_[std::size_t(index)]->widget()->setVisible(index == tab);
}

void TabControl::setTab(int tab)
{
    checkTab(tab);
    if (tab == tab_)
        return;
    const int previous = tab_;
    show(tab);
    fire([this, previous] {
        if (Click)
            Click(previous);
    });
}

void TabControl::layoutPages()
{
    const QRect whole = widget()->rect();
    const int stripHeight = bar_->sizeHint().height();
    // The frame starts one pixel under the strip: a strip 24 high puts its top at 23.
    frame_->setGeometry(whole.adjusted(0, stripHeight - 1, 0, 0));
    // Controls on a page place as on the control.
    for (const auto& page : pages_) {
        // Pages cover the strip's area too, so the strip has to be raised after them to stay
        // visible and clickable.
        page->widget()->setGeometry(whole);
        page->widget()->raise();
    }
    bar_->setGeometry(0, 0, whole.width(), stripHeight);
    bar_->raise();
}

QString TabControl::TabCaption(int tab) const
{
    checkTab(tab);
    return bar_->tabText(tab);
}

void TabControl::setTabCaption(int tab, const QString& caption)
{
    checkTab(tab);
    bar_->setTabText(tab, caption);
    // A caption can change the strip's size hint, from which the layout is computed.
    layoutPages();
}

bool TabControl::TabEnabled(int tab) const
{
    checkTab(tab);
    return bar_->isTabEnabled(tab);
}

void TabControl::setTabEnabled(int tab, bool enabled)
{
    checkTab(tab);
    const QSignalBlocker blocker(bar_);
    bar_->setTabEnabled(tab, enabled);
    // Qt moves on from a current tab that gets disabled; going back to tab_ keeps the strip in
    // step with the visible page.
    bar_->setCurrentIndex(tab_);
}

bool TabControl::TabVisible(int tab) const
{
    checkTab(tab);
    return bar_->isTabVisible(tab);
}

void TabControl::setTabVisible(int tab, bool visible)
{
    checkTab(tab);
    const QSignalBlocker blocker(bar_);
    bar_->setTabVisible(tab, visible);
    // As with disabling, Qt leaves a current tab that is hidden, while its page stays shown.
    bar_->setCurrentIndex(tab_);
}

// The reference is good until setTabs removes that page.
Container& TabControl::page(int tab)
{
    checkTab(tab);
    return *pages_[std::size_t(tab)];
}

} // namespace platform::ui
