// Refused pictures are named, and what was stored stays.
#include "customer_page_support.h"

#include "services/core/program_identity.h"
#include "text/core/text_numbers.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <functional>

using catalogue::PictureButton;
using platform::dialogs::Answer;

namespace {

// One file the page must turn down, with the number of the text that tells the user why.
struct Refusal {
    const char* name;
    const char* file;
    // A function, so the picture is encoded when a test asks for it and not while the static table
    // is being built.
    std::function<QByteArray()> bytes;
    int notice;
};

// Encodes a generated picture in memory in the given format, so no sample files are needed.
QByteArray pictureBytes(const char* format)
{
    QImage image(160, 120, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x, y * 2, (x * y) % 256)); // detail, so picture data fills most of it
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The first two have unusable contents, the last two proper pictures under names that cannot be
// stored. The cut takes the last third: of 9000 bytes the first 6000 would stay, with the JPEG
// header among them.
const Refusal refusals[] = {
    {"TextNamedAsJpeg", "notes.jpg", [] { return QByteArray("not a picture\r\n"); }, texts::NotAPicture},
    // Cut mid-data: the reader would pad it with grey.
    {"CutJpeg", "cut.jpg", [] { return pictureBytes("JPEG").chopped(pictureBytes("JPEG").size() / 3); }, texts::NotAPicture},
    // Only the name is at fault: "Dachfl?che.jpg".
    {"NameWithUmlaut", "Dachfl\u00E4che.png", [] { return pictureBytes("PNG"); }, texts::UnstorablePictureName},
    // Full-width pound sign bytes read back as another.
    {"NameWithPoundSign", "\u00A3100.jpg", [] { return pictureBytes("JPEG"); }, texts::UnstorablePictureName},
};

// Each test first registers a good picture and then offers a refused one, so there is something
// stored that could be damaged.
class NotAPictureTest : public CustomerPageTest, public testing::WithParamInterface<Refusal> {
protected:
    QString picture(const QString& name)
    {
        const QString path = home() + "/" + name;
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::green);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    // The name in the table is UTF-8 and must be decoded as such, or the umlaut and pound sign
    // cases would test other names.
    QString refused()
    {
        const QString path = home() + "/" + QString::fromUtf8(GetParam().file);
        writeFile(path, GetParam().bytes());
        return path;
    }
    // Chooses the refused file; expects one notice.
    void chooseRefused(int button)
    {
        const QString file = refused();
        // Empties the log so that entry 0 is the file dialog and entry 1 the notice. The answers
        // are queued in that same order.
        dialogs().clear();
        dialogs().answerFile(file).answer(Answer::Ok, text(GetParam().notice));
        asHandler([&] { page().CmdPicReg_Click(button); });
        ASSERT_EQ(dialogs().log().size(), 2u);
        EXPECT_EQ(dialogs().log()[1].title, services::ProgramTitle);
        EXPECT_TRUE(dialogs().log()[1].text.contains(QDir::toNativeSeparators(file)));
        EXPECT_TRUE(dialogs().unexpected().isEmpty());
    }
    // Sorted by name, so two listings of an unchanged folder compare equal.
    QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }
    // Files under the data root with a "?" in name or text.
    QStringList questionMarks()
    {
        // A character that cannot be stored would turn into "?" in a file name or record. Text is
        // searched in .csv files alone, since picture data may hold that byte by chance.
        QStringList found;
        QDirIterator it(dataRoot(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains(u'?') || (path.endsWith(".csv") && readFile(path).contains('?')))
                found << path;
        }
        return found;
    }
};

} // namespace

TEST_P(NotAPictureTest, AsAHistoryPictureItIsRefusedAndTheSlotKeepsItsPicture)
{
    storeCustomer("1", "a", {"roof"});
    open("1");
    const QString history = users() + "/1_a/1_roof";
    dialogs().answerFile(picture("roof.png"));
    asHandler([&] { page().CmdPicReg_Click(PictureButton::Customer); });
    // Taken after the good picture is in; the record must still match it byte for byte after the
    // refusal and again after a save.
    const QByteArray recorded = readFile(history + "/PictureData.csv");
    const QStringList copies = filesIn(history + "/Pictures");
    ASSERT_EQ(copies, QStringList{"roof.jpg"});

    chooseRefused(PictureButton::Customer);
    EXPECT_EQ(readFile(history + "/PictureData.csv"), recorded);
    EXPECT_EQ(filesIn(history + "/Pictures"), copies);
    // The state in memory counts too: a changed slot would reach the record with the next save.
    EXPECT_TRUE(program().customers.WorkHistoryList[0].Picture[0].endsWith("/roof.jpg"));

    // Saves as before, with the picture it had.
    bool saved = false;
    asHandler([&] { saved = page().CmdBtn0_Click(true); });
    EXPECT_TRUE(saved);
    EXPECT_TRUE(dialogs().unexpected().isEmpty());
    EXPECT_EQ(readFile(history + "/PictureData.csv"), recorded);
    EXPECT_EQ(questionMarks(), QStringList{});
}

TEST_P(NotAPictureTest, AsACataloguePhotoItIsRefusedAndTheModelKeepsItsPhoto)
{
    // Gives each of the two catalogues a maker folder with one model file of thirty empty lines,
    // enough for a first model to exist.
    for (const auto& [folder, button] : {std::pair{QString("MODULE_DATA"), 2}, {QString("POWER_CONDITIONER_DATA"), 4}})
        writeFile(dataRoot() + "/" + folder + "/Maker/M1.dat", QByteArray(30, '\n'));
    mainWindow();
    auto& catalogue = program().catalogue;
    mainWindow().cataloguePage().ModuleDataRead();
    mainWindow().cataloguePage().PowConDataRead();
    // Both photo buttons work on the current maker and model, so all four indexes point at the
    // first entry.
    catalogue.ModuleMakerCur = catalogue.PowConMakerCur = 0;
    catalogue.ModuleModelCur = catalogue.PowConModelCur = 0;
    for (const int button : {PictureButton::ModulePhoto, PictureButton::PowConPhoto}) {
        // 0 is the module sheet and 1 the power conditioner sheet, which is also the index into
        // CatalogPhotoPath.
        const int sheet = button == PictureButton::ModulePhoto ? 0 : 1;
        // Looks the name up anew at each call, so the same expression serves before and after the
        // refusal.
        const auto photo = [&] {
            return sheet == 0 ? catalogue.ModuleCatalog.model(0, 0).PhotoFile : catalogue.PowConCatalog.model(0, 0).PhotoFile;
        };
        dialogs().answerFile(picture("panel.png"));
        asHandler([&] { page().CmdPicReg_Click(button); });
        ASSERT_EQ(photo(), "panel.jpg") << button;
        const QString shownPath = catalogue.CatalogPhotoPath[std::size_t(sheet)];
        // Cleared after the good photo, so a flag found set below can come from nothing but the
        // refused one.
        program().shell.EditFlags[shell::PageCatalogue] = false;

        chooseRefused(button);
        EXPECT_EQ(photo(), "panel.jpg") << button;
        EXPECT_EQ(catalogue.CatalogPhotoPath[std::size_t(sheet)], shownPath) << button;
        EXPECT_FALSE(program().shell.EditFlags[shell::PageCatalogue]) << button;
        // The folder is taken from the path shown before, and a leftover copy of the refused file
        // would appear here as a second name.
        EXPECT_EQ(filesIn(QFileInfo(shownPath).path()), QStringList{"panel.jpg"}) << button;
    }
    EXPECT_EQ(questionMarks(), QStringList{});
}

// The name field becomes the end of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Files, NotAPictureTest, testing::ValuesIn(refusals),
                         [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });
