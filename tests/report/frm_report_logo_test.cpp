// The preview's logo, shown and printed.
#include "platform/ui/keys.h"
#include "print_support.h"
#include "text/core/text_numbers.h"

#include "services/core/program_identity.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMenu>

namespace {

using platform::dialogs::Answer;
using report::FrmReport;

// The fixture plays the user at the logo: it answers the file chooser, double-clicks the picture
// and presses mouse buttons on it. The tests then compare the stored setting with the logo shown.
class FrmReportLogoTest : public PrintTest {
protected:
    void SetUp() override
    {
        PrintTest::SetUp();
        // The file is only written here, not stored as the logo, so a test starts with the
        // built-in one until it calls choose.
        writePicture(custom(), 240, 50);
    }

    QString custom() { return path("logos/custom.png"); }

    // The answer must be queued before the double click, since the chooser opens inside the
    // handler. No value stands for a cancelled chooser.
    void choose(std::optional<QString> file)
    {
        dialogs().answerFile(std::move(file));
        asHandler([&] { preview().Image1_DblClick(0); });
    }
    void press(int button)
    {
        asHandler([&] { preview().Image1_MouseDown(0, button, 0); });
    }
    bool popupShown() { return preview().MnuPicDeleteMenu.menu()->isVisible(); }
    QImage shownLogo() { return preview().Image1[0].Picture().toImage(); }
};

TEST_F(FrmReportLogoTest, AChosenPictureIsStoredShownPlacedAndPrinted)
{
    openPreview();
    choose(custom());
    EXPECT_EQ(storedLogo(), custom());
    EXPECT_EQ(preview().Image1[0].Picture().size(), QSize(240, 50));
    // 240 pixels at 15 twips each give 3600.
    EXPECT_EQ(preview().Image1[0].Width(), 3600);
    expectLogoPlaced();
    // A good picture opens the file chooser and nothing else; a message would add a second entry
    // to the log.
    EXPECT_TRUE(dialogs().log().size() == 1 && dialogs().log()[0].kind == platform::dialogs::Kind::OpenFile);

    // Taken as an image because comparing two QImage objects compares their contents, which shows
    // that page 1 and the curve sheet carry the same picture.
    const QImage shown = shownLogo();
    EXPECT_EQ(loadPage1().Image1[0].Picture().toImage(), shown);
    EXPECT_EQ(loadCurveSheet().Image1[0].Picture().toImage(), shown);

    // Later previews start from the stored picture.
    asHandler([&] { preview().CmdBack_Click(); });
    // The preview was closed, so this logo has to come from the stored path and not from the
    // window that chose it.
    openReport();
    EXPECT_EQ(shownLogo(), shown);
    expectLogoPlaced();
}

// A choice that yields no logo, and what must follow. The two flags exclude each other in the
// cases below: either the built-in logo returns without a word, or the user is told and the old
// logo stays.
struct BadChoice {
    const char* name;
    const char* file;                 // in the test's folder; null: cancelled
    std::optional<QByteArray> written; // when the test writes the file
    bool builtInAfter;                // else the custom logo stays
    bool toldNoPicture;
};

// Cut at two thirds, inside its picture data.
QByteArray cutJpeg()
{
    QImage picture(90, 30, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 2, y * 8, (x * y) % 256)); // detail: data fills most of the file
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG");
    // Multiplied before dividing, because 2 / 3 on its own would be 0 in whole numbers and leave
    // nothing of the file.
    return jpeg.left(jpeg.size() * 2 / 3);
}

class FrmReportBadLogoTest : public FrmReportLogoTest, public testing::WithParamInterface<BadChoice> {};

// A missing file falls back to the built-in logo; a
// non-picture is checked before storing: nothing changes.
TEST_P(FrmReportBadLogoTest, ChangesNothingButWhatTheChoiceSays)
{
    const BadChoice& c = GetParam();
    if (c.written)
        writeFile(path(c.file), *c.written);
    openPreview();
    // A good logo is chosen first, so that keeping it can be told apart from falling back to the
    // built-in one.
    choose(custom());
    const QImage before = shownLogo();
    // Drops the entry of the first chooser, so the counts below cover the bad choice alone.
    dialogs().clear();

    dialogs().answerFile(c.file ? std::optional(path(c.file)) : std::nullopt);
    // The message is answered only where it is expected; in the other cases it must not come up at
    // all.
    if (c.toldNoPicture)
        dialogs().answer(Answer::Ok, T(texts::NotAPicture));
    asHandler([&] { preview().Image1_DblClick(0); });
    // Where the built-in logo returns, the setting is emptied too and does not keep the useless
    // path.
    if (c.builtInAfter) {
        EXPECT_EQ(storedLogo(), "");
        EXPECT_TRUE(showsBuiltInLogo());
    } else {
        EXPECT_EQ(storedLogo(), custom());
        EXPECT_EQ(shownLogo(), before);
    }
    expectLogoPlaced();
    // The chooser makes one entry, and the message, where there is one, makes the second.
    ASSERT_EQ(dialogs().log().size(), c.toldNoPicture ? 2u : 1u);
    if (c.toldNoPicture) {
        EXPECT_EQ(dialogs().log()[1].title, services::ProgramTitle);
        // The message names the file with the platform's own separators, so the path is converted
        // before the search.
        EXPECT_TRUE(dialogs().log()[1].text.contains(QDir::toNativeSeparators(path(c.file))));
    }
    EXPECT_TRUE(dialogs().unexpected().isEmpty());
    asHandler([&] { preview().CmdBack_Click(); });
    // Opened anew to see that the outcome was stored and not only shown.
    openReport();
    EXPECT_EQ(showsBuiltInLogo(), c.builtInAfter);
}

// The name "logos" is the folder that holds the custom logo, so it exists but is no file. It is
// treated like the missing one, while files that exist but cannot be decoded bring the message.
INSTANTIATE_TEST_SUITE_P(Choices, FrmReportBadLogoTest,
                         testing::Values(BadChoice{"a missing file", "gone.png", std::nullopt, true, false},
                                         BadChoice{"a folder", "logos", std::nullopt, true, false},
                                         BadChoice{"an empty file", "empty.png", QByteArray(), false, true},
                                         BadChoice{"a text file", "notes.jpg", "not a picture", false, true},
                                         BadChoice{"a cut JPEG", "cut.jpg", cutJpeg(), false, true},
                                         BadChoice{"a cancelled chooser", nullptr, std::nullopt, false, false}),
                         caseName<BadChoice>);

// Into the room right of the commands and above the
// instruments line, proportions kept.
TEST_F(FrmReportLogoTest, ALargePictureShrinksIntoItsRoom)
{
    struct Large {
        QString file;
        double ratio; // width over height
    };
    // 3000 x 100 is held back by the width of the room and has ratio 30; 100 x 400 is held back by
    // the height and has ratio 0.25.
    writePicture(path("wide.png"), 3000, 100);
    writePicture(path("tall.png"), 100, 400);
    writeHugeJpeg(path("huge.jpg"));
    openPreview();
    for (const Large& large : {Large{path("wide.png"), 30}, Large{path("tall.png"), 0.25}, Large{path("huge.jpg"), 4.0 / 3}}) {
        SCOPED_TRACE(large.file.toStdString());
        choose(large.file);
        const FrmReport& window = preview();
        const platform::ui::Image& logo = window.Image1[0];
        EXPECT_EQ(storedLogo(), large.file);
        expectLogoPlaced();
        // The logo may not reach left over the back button, nor down over the instruments line.
        EXPECT_GE(logo.Left(), window.CmdBack.Left() + window.CmdBack.Width());
        EXPECT_LE(logo.Top() + logo.Height(), window.LblMeasMachine.Top());
        // The tolerance is 5 percent of the ratio, 1.5 for the wide picture and 0.0125 for the
        // tall one, because rounding a very short side to whole units shifts the ratio.
        EXPECT_NEAR(double(logo.Width()) / logo.Height(), large.ratio, large.ratio * 0.05);
    }
    EXPECT_EQ(dialogs().log().size(), 3u);
}

// Right press only, and only while a logo is stored.
TEST_F(FrmReportLogoTest, ThePopupIsOfferedOnlyWhileALogoIsStored)
{
    openPreview();
    // With no logo stored there is nothing to remove, so even the right button brings up no menu.
    press(platform::ui::mouse::Right);
    EXPECT_FALSE(popupShown());

    choose(custom());
    for (int button : {platform::ui::mouse::Left, platform::ui::mouse::Middle}) {
        press(button);
        EXPECT_FALSE(popupShown()) << button;
    }
    // The one entry is the chooser's; the presses opened no dialog.
    EXPECT_EQ(dialogs().log().size(), 1u);

    // File gone: the built-in logo shows; the setting stays
    // removable.
    ASSERT_TRUE(QFile::rename(custom(), path("moved.png")));
    // The preview is opened again so that it looks for the file at the stored path, which is now
    // gone.
    asHandler([&] { preview().CmdBack_Click(); });
    openReport();
    ASSERT_TRUE(showsBuiltInLogo());
    press(platform::ui::mouse::Right);
    EXPECT_TRUE(popupShown());
    // The menu is still open after the check and is closed here so that it does not outlive the
    // test.
    preview().MnuPicDeleteMenu.menu()->hide();
}

TEST_F(FrmReportLogoTest, RemovingTheLogoKeepsItsFile)
{
    openPreview();
    EXPECT_EQ(preview().MnuPicDelete.Caption(), T(texts::MenuDelete));
    choose(custom());
    // The bytes are read before the removal, to show afterwards that only the setting went and the
    // picture file was not touched.
    const QByteArray file = readFile(custom());
    asHandler([&] { preview().MnuPicDelete_Click(); });
    EXPECT_EQ(storedLogo(), "");
    EXPECT_TRUE(showsBuiltInLogo());
    expectLogoPlaced();
    EXPECT_EQ(readFile(custom()), file);
    // Page 1 goes back to the picture that the preview holds in Image2.
    EXPECT_TRUE(loadPage1().Image1[0].Picture().toImage() == preview().Image2.Picture().toImage());
}

// The preview still shows the choice.
TEST_F(FrmReportLogoTest, ASettingsFileThatCannotBeWrittenIsToldOnce)
{
    openPreview();
    const QString settings = system().configFile;
    // Kept for comparison at the end: the failed save must leave the old settings whole, not cut
    // short or half written.
    const QByteArray before = readFile(settings);
    ASSERT_TRUE(QFile::setPermissions(settings, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    // Queued in the order in which they are asked for: first the chooser, then the message about
    // the setting.
    dialogs().answerFile(custom()).answer(Answer::Ok, T(texts::SettingNotSaved));
    asHandler([&] { preview().Image1_DblClick(0); });
    // The chooser is logged with an empty text, so this list means one chooser followed by exactly
    // one message.
    EXPECT_EQ(dialogs().texts(), (QStringList{QString(), T(texts::SettingNotSaved)}));
    EXPECT_EQ(preview().Image1[0].Picture().size(), QSize(240, 50));
    EXPECT_EQ(readFile(settings), before);
}

} // namespace
