/*
 * Checks the texts of the splash window and the ways a user can dismiss it. The texts are put
 * directly into the language table, so no language file is involved. Closing unloads the window
 * from its holder, and a later get() makes it anew, which lets one test go through both ways of
 * closing.
 */
#include "shell/ui/splash_window.h"
#include "support/program_fixture.h"

#include <QTest>

namespace {

// The table is emptied first, so the captions can only come from the two entries set here.
class SplashWindowTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        program().lang.LangText.reset();
        program().lang.LangText.set(510, "Curve tracer data manager");
        program().lang.LangText.set(776, "Loading...");
    }
    ProgramWindows& windows() { return program().windows; }
};

} // namespace

// The label click comes first, while the window is still open, because it must leave the window
// loaded; the key then closes it. Each closing is judged by isLoaded() and not by visibility.
TEST_F(SplashWindowTest, SplashShowsItsTextsAndClosesOnAKeyOrAFrameClick)
{
    auto& splash = windows().frmSplash.get();
    splash.Show();
    EXPECT_EQ(splash.lblCompanyProduct.Caption(), "Curve tracer data manager");
    EXPECT_EQ(splash.LblLoadingMess.Caption(), "Loading...");
    EXPECT_EQ(splash.lblVersion.Caption(), "[Version.1.0.0]");
    EXPECT_EQ(splash.ScaleWidth(), 7380);
    EXPECT_EQ(splash.ScaleHeight(), 3270);

    QTest::mouseClick(splash.lblProductName.widget(), Qt::LeftButton);
    EXPECT_TRUE(windows().frmSplash.isLoaded()); // a text line does not close it
    QTest::keyClick(splash.widget(), Qt::Key_Escape);
    EXPECT_FALSE(windows().frmSplash.isLoaded());
    // Unloading twice has to be harmless and still report success, because the window may already
    // be gone when the program unloads it.
    EXPECT_TRUE(windows().frmSplash.unload()); // the later unload does nothing

    // Fetched again because the first reference belonged to the window that the key unloaded.
    auto& again = windows().frmSplash.get();
    again.Show();
    // Five pixels in from the bottom left corner of the frame, so that the click lands on the
    // frame itself and not on one of its text lines.
    QTest::mouseClick(again.Frame1.widget(), Qt::LeftButton, {}, QPoint(5, again.Frame1.widget()->height() - 5));
    EXPECT_FALSE(windows().frmSplash.isLoaded());
}
