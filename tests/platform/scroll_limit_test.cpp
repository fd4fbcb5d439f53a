/*
 * Checks how a scroll bar reports its value and how a size limit holds a form, on real widgets.
 * The fixture builds one form on first use, and both the bar and the limit work on it. Sizes are
 * set in twips and read from the widget in pixels, 15 twips to a pixel. A limit acts on the form
 * from Initialize until the limit object is destroyed, so the last test depends on the scope of
 * that object.
 */
#include "platform/errors.h"
#include "platform/ui/form.h"
#include "platform/ui/size_limit.h"
#include "platform/ui/vscroll_bar.h"
#include "support/program_fixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>

using namespace platform::ui;

namespace {

class BarForm : public Form {
public:
    using Form::Form;
    // The bar is built on the form itself, which works because the Form base is complete before
    // its members are made.
    VScrollBar bar{*this};
};

class ScrollLimitTest : public ProgramFixture {
protected:
    BarForm& form()
    {
        // Built at the first call from a test body and then kept, so repeated calls within one
        // test reach the same form.
        if (!form_)
            form_ = std::make_unique<BarForm>(program().runtime);
        return *form_;
    }

private:
    std::unique_ptr<BarForm> form_;
};

} // namespace

TEST_F(ScrollLimitTest, ScrollBarRunsChangeForEveryValueChange)
{
    VScrollBar& bar = form().bar;
    std::vector<int> changes;
    // Reads the value inside the handler, so the list also shows that the new value is already
    // stored when Change runs.
    bar.Change = [&] { changes.push_back(bar.Value()); };
    bar.setMax(12);
    bar.setValue(10);
    bar.setValue(10);
    bar.setMax(4); // the value follows the range
    bar.setMin(2);
    EXPECT_THROW(bar.setValue(5), platform::RuntimeError);
    auto* qt = static_cast<QScrollBar*>(bar.widget());
    qt->triggerAction(QAbstractSlider::SliderSingleStepSub); // as the user's arrow click
    // 10 comes from the first setValue, 4 from the lowered maximum and 3 from the arrow click. The
    // repeated 10, the minimum of 2 and the refused 5 add nothing.
    EXPECT_EQ(changes, (std::vector<int>{10, 4, 3}));
    EXPECT_EQ(bar.Value(), 3);
}

TEST_F(ScrollLimitTest, LimitsFollowTheBelowOneRules)
{
    const QSize screen = QGuiApplication::primaryScreen()->size();
    CLimitForm limit;
    EXPECT_EQ(limit.hwnd(), nullptr);
    EXPECT_EQ(limit.MaxWidth(), screen.width());
    EXPECT_EQ(limit.MaxHeight(), screen.height());
    const struct {
        void (CLimitForm::*store)(int);
        int (CLimitForm::*get)() const;
        int stored, expected;
    } cases[] = {
        {&CLimitForm::setMaxWidth, &CLimitForm::MaxWidth, 2000, 2000},
        {&CLimitForm::setMaxWidth, &CLimitForm::MaxWidth, 0, screen.width()},
        {&CLimitForm::setMaxHeight, &CLimitForm::MaxHeight, -1, screen.height()},
        {&CLimitForm::setMinWidth, &CLimitForm::MinWidth, -5, 0},
        {&CLimitForm::setMinHeight, &CLimitForm::MinHeight, 30, 30},
    };
    // The cases share one object and run in order: 2000 is stored before 0, so reading the
    // screen's width afterwards shows that 0 replaced the 2000.
    for (const auto& c : cases) {
        (limit.*c.store)(c.stored);
        EXPECT_EQ((limit.*c.get)(), c.expected) << c.stored;
    }
    EXPECT_TRUE(limit.Initialize(form()));
    EXPECT_FALSE(limit.Initialize(form()));
    EXPECT_EQ(limit.hwnd(), &form());
}

TEST_F(ScrollLimitTest, PrintWindowMayBeTallerThanTheScreen)
{
    const int screenHeight = QGuiApplication::primaryScreen()->size().height();
    // 16125 twips are 1075 pixels. On a screen that tall the first resize would not be held back,
    // and the test would show nothing.
    ASSERT_LT(screenHeight, 1075);
    {
        CLimitForm limit;
        limit.Initialize(form());
        form().setClientSize(11000, 16125);
        EXPECT_EQ(form().widget()->height(), screenHeight); // a new object keeps to the screen
        limit.setMaxWidth(11000);
        limit.setMaxHeight(16125);
        form().setClientSize(11000, 16125);
        EXPECT_EQ(form().widget()->height(), 1075);
        EXPECT_EQ(form().ScaleHeight(), 16125);
    }
    EXPECT_EQ(form().widget()->maximumHeight(), QWIDGETSIZE_MAX); // let go with the object
}
