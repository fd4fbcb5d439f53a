/*
 * Presses the buttons of the customer page and checks what they leave on disk, in the shared state
 * and on the screen. Expected dialogs are queued with their answers before each click and used in
 * order; a queue left over shows a question that never came. Customer pictures are recorded in the
 * history's folder at once, while a catalogue photo only marks the catalogue as edited. The later
 * tests cover deleting, creating, documents folders, a full save and reload, and a data folder
 * that refuses writing.
 */
#include "customer_page_support.h"

#include "support/read_only_folders.h"
#include "text/core/text_numbers.h"

#include <QFile>
#include <QImage>

using catalogue::PictureButton;
using platform::dialogs::Answer;

namespace {

class CustomerCommandsTest : public CustomerPageTest {
protected:
    // Makes a real image file outside the customer's folder, so the command under test has to
    // bring it in.
    QString picture(const QString& name, int width = 64, int height = 48)
    {
        const QString path = home() + "/" + name;
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::green);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    // One line per picture slot, an empty one for a free slot. Tests compare the first four with
    // mid(0, 4) and leave the rest out.
    QStringList pictureLines(const QString& historyFolder)
    {
        return QString::fromLatin1(readFile(historyFolder + "/PictureData.csv")).split("\r\n");
    }
    // Reads the catalogue again, so files written by the test are seen, and sets the current maker
    // without a click on the grid. An unknown name gives -1, no maker. Choose the model after this
    // call.
    void chooseModuleMaker(const QString& name)
    {
        mainWindow().cataloguePage().ModuleDataRead();
        program().catalogue.ModuleMakerCur = int(program().catalogue.ModuleCatalog.makerNames().indexOf(name));
    }
};

} // namespace

// Pictures

TEST_F(CustomerCommandsTest, APictureGoesIntoTheChosenSlotAndIsRecordedAtOnce)
{
    storeCustomer("1", "a", {"roof"});
    open("1");
    const QString history = users() + "/1_a/1_roof";
    page().OpPicSel[2].setValue(true);
    dialogs().answerFile(picture("roof.png"));
    asHandler([&] { page().CmdPicReg_Click(PictureButton::Customer); });
    // The third slot gets the picture. The PNG is recorded under a .jpg name, and the slots before
    // it stay empty lines so that positions hold.
    EXPECT_EQ(pictureLines(history).mid(0, 4), (QStringList{"", "", "roof.jpg", ""}));
    EXPECT_TRUE(page().OpPicSel[2].Value());
    // The list is already on disk, so nothing waits for a save.
    EXPECT_FALSE(program().shell.EditFlags[shell::PageCustomers]);

    // Deleting empties the slot's line only; the picture file stays in the folder.
    asHandler([&] { page().MnuPicDelete_Click(); });
    EXPECT_EQ(pictureLines(history).mid(0, 4), (QStringList{"", "", "", ""}));
    EXPECT_TRUE(QFile::exists(history + "/Pictures/roof.jpg"));
}

// Another program on the shared folder chose a picture first.
TEST_F(CustomerCommandsTest, APictureListChangedElsewhereIsNotWrittenOver)
{
    storeCustomer("1", "a", {"roof"});
    open("1");
    const QString history = users() + "/1_a/1_roof";
    // A second state read from the same folder stands for the other program. The page still holds
    // the list as it was before this change.
    customers::CustomerState other;
    customers::UserDataRead(other, place(), "1_a");
    ASSERT_TRUE(QFile::copy(picture("wall.jpg"), history + "/Pictures/wall.jpg"));
    // False here means no conflict: the other program's list was written.
    ASSERT_FALSE(customers::replacePictureList(other, 0, history, {"wall.jpg", "", "", ""}));

    page().OpPicSel[2].setValue(true);
    // No to the question keeps the other program's list, as the last check shows.
    dialogs().answerFile(picture("roof.png")).answer(Answer::No, text(texts::ChangedByOtherProgram));
    asHandler([&] { page().CmdPicReg_Click(PictureButton::Customer); });
    EXPECT_TRUE(asked().join('|').contains(text(texts::ChangedByOtherProgram)));
    EXPECT_TRUE(asked().join('|').contains(history + "/PictureData.csv"));
    EXPECT_EQ(pictureLines(history).mid(0, 4), (QStringList{"wall.jpg", "", "", ""}));
}

TEST_F(CustomerCommandsTest, CancelledPictureChangesNoFileAndAnUnsavedHistoryTakesNone)
{
    storeCustomer("1", "a", {"roof"});
    open("1");
    // No file chosen, as when the user closes the file dialog.
    dialogs().answerFile(std::nullopt);
    asHandler([&] { page().CmdPicReg_Click(PictureButton::Customer); });
    EXPECT_TRUE(QFile::exists(users() + "/1_a/1_roof/Pictures"));
    EXPECT_EQ(pictureLines(users() + "/1_a/1_roof").mid(0, 4), (QStringList{"", "", "", ""}));
    click(MainButton::NewCustomer); // a new customer: no folder to put pictures in
    asHandler([&] { page().CmdPicReg_Click(PictureButton::Customer); });
    // The one dialog is the file choice that was cancelled. The second press, without a folder to
    // use, asks nothing.
    EXPECT_TRUE(asked().size() == 1);
}

TEST_F(CustomerCommandsTest, ACataloguePhotoMarksTheCatalogueEdited)
{
    writeFile(dataRoot() + "/MODULE_DATA/Maker/M1.dat", QByteArray(20, '\n'));
    mainWindow();
    chooseModuleMaker("Maker");
    program().catalogue.ModuleModelCur = 0;
    // The photo goes to the model at ModuleModelCur of the current maker, so both are set before
    // the click.
    dialogs().answerFile(picture("panel.png"));
    asHandler([&] { page().CmdPicReg_Click(PictureButton::ModulePhoto); });
    EXPECT_EQ(program().catalogue.ModuleCatalog.model(program().catalogue.ModuleMakerCur, 0).PhotoFile, "panel.jpg");
    // Unlike a customer's picture, the photo's name is so far changed in the catalogue in memory,
    // and the flag tells that it still has to be saved.
    EXPECT_TRUE(program().shell.EditFlags[shell::PageCatalogue]);
    EXPECT_TRUE(program().catalogue.CatalogPhotoPath[0].endsWith("/panel.jpg"));
}

// Buttons

TEST_F(CustomerCommandsTest, DeleteRemovesOnlyTheOpenCustomerWhateverTheBoxesSay)
{
    storeCustomer("1", "a");
    storeCustomer("2", "b");
    open("1");
    // The boxes now name customer 2 while customer 1 is open. Deleting by the boxes would remove
    // the wrong folder.
    page().TxtIn[0].setText("2");
    page().TxtIn[1].setText("b");
    dialogs()
        .answer(Answer::Yes, text(texts::DeleteCustomerFirst))
        .answer(Answer::No, text(texts::DeleteCustomerSecond));
    click(MainButton::DeleteCustomer);
    // Yes and then No: both folders must still be there.
    EXPECT_EQ(folders(users()), (QStringList{"1_a", "2_b"}));
    dialogs().clear();
    // Selects the row of customer 1 again before the second attempt, which gets Yes to both
    // questions.
    page().MfgUserList.setRow(rowOf("1"));
    dialogs()
        .answer(Answer::Yes, text(texts::DeleteCustomerFirst))
        .answer(Answer::Yes, text(texts::DeleteCustomerSecond))
        .answer(Answer::Ok, text(texts::DataDeleted));
    click(MainButton::DeleteCustomer);
    EXPECT_EQ(folders(users()), QStringList{"2_b"});
    // Row 0 is the header, so no customer is open, and the boxes are closed to typing.
    EXPECT_EQ(state().UserGridRow, 0);
    EXPECT_FALSE(page().TxtIn[0].Enabled());
}

// A new maker is chosen at once: New model adds to it.
TEST_F(CustomerCommandsTest, NewMakersAndModelsAreCheckedMadeEmptyAndChosen)
{
    mainWindow();
    // Without a maker there is no folder for a model, so the button explains this instead of
    // asking for a name.
    dialogs().answer(Answer::Ok, text(texts::ChooseMakerFirst));
    click(MainButton::NewModule);
    // The first click uses up "Bad?" and its refusal, the second takes "Maker". A question mark is
    // not allowed in Windows file names.
    dialogs().answerInput("Bad?").answer(Answer::Ok, text(texts::BadName)).answerInput("Maker");
    click(MainButton::NewModuleMaker);
    click(MainButton::NewModuleMaker);
    EXPECT_TRUE(QFileInfo(dataRoot() + "/MODULE_DATA/Maker").isDir());
    EXPECT_EQ(program().catalogue.ModuleCatalog.maker(program().catalogue.ModuleMakerCur).Name, "Maker");
    dialogs().answerInput("M1");
    click(MainButton::NewModule);
    // Twenty blank lines and no version line: a new file starts in the older module layout.
    EXPECT_EQ(readFile(dataRoot() + "/MODULE_DATA/Maker/M1.dat"), QByteArray("\r\n").repeated(20));
    EXPECT_EQ(program().catalogue.ModuleModelCur, 0);
    const auto& models = mainWindow().cataloguePage().MfgSerialNoList[0];
    EXPECT_EQ(models.TextMatrix(models.Row(), 0), "M1");
    // A name already in use is refused after the input, and the existing file is not replaced.
    dialogs().answerInput("M1").answer(Answer::Ok, text(texts::ModelExists));
    click(MainButton::NewModule);

    dialogs().answerInput("PcMaker");
    click(MainButton::NewPowConMaker);
    dialogs().answerInput("P1");
    click(MainButton::NewPowCon);
    EXPECT_EQ(readFile(dataRoot() + "/POWER_CONDITIONER_DATA/PcMaker/P1.dat"), QByteArray("\r\n").repeated(25));
    EXPECT_EQ(program().catalogue.PowConModelCur, 0);
    // A question that never came would still be waiting here.
    EXPECT_FALSE(dialogs().pending());
}

TEST_F(CustomerCommandsTest, DeletingMakersAndModelsAsksThreeAndTwoTimes)
{
    writeFile(dataRoot() + "/MODULE_DATA/Maker/M1.dat", QByteArray(20, '\n'));
    mainWindow();
    chooseModuleMaker("Maker");
    program().catalogue.ModuleModelCur = 0;
    dialogs()
        .answer(Answer::Yes, text(texts::DeleteModuleModelQuestion))
        .answer(Answer::Yes, text(texts::DeleteModuleModelFinal));
    click(MainButton::DeleteModule);
    EXPECT_FALSE(QFile::exists(dataRoot() + "/MODULE_DATA/Maker/M1.dat"));
    // Deleting its model leaves the maker chosen, so the next button has something to delete.
    EXPECT_EQ(program().catalogue.ModuleMakerCur, 0);

    // Two questions for a model, three for a maker. No to the last one must leave the folder in
    // place.
    dialogs()
        .answer(Answer::Yes, text(texts::DeleteModuleMakerQuestion))
        .answer(Answer::Yes, text(texts::DeleteModuleMakerModels))
        .answer(Answer::No, text(texts::DeleteModuleMakerFinal));
    click(MainButton::DeleteModuleMaker);
    EXPECT_TRUE(QFileInfo(dataRoot() + "/MODULE_DATA/Maker").isDir());
    dialogs()
        .answer(Answer::Yes, text(texts::DeleteModuleMakerQuestion))
        .answer(Answer::Yes, text(texts::DeleteModuleMakerModels))
        .answer(Answer::Yes, text(texts::DeleteModuleMakerFinal));
    click(MainButton::DeleteModuleMaker);
    EXPECT_FALSE(QFileInfo(dataRoot() + "/MODULE_DATA/Maker").exists());
    // Nothing takes the deleted maker's place: -1 means none is chosen.
    EXPECT_EQ(program().catalogue.ModuleMakerCur, -1);
}

TEST_F(CustomerCommandsTest, DocumentsFoldersAreMadeWithTheirMarkerAndOpened)
{
    writeFile(dataRoot() + "/MODULE_DATA/Maker/M1.dat", QByteArray(20, '\n'));
    mainWindow();
    chooseModuleMaker("Maker");
    click(MainButton::ModuleDocuments);
    const QString folder = dataRoot() + "/MODULE_DATA/Maker/" + text(texts::ModuleDocumentsFolder);
    // The marker file holds a single line break.
    EXPECT_EQ(readFile(folder + "/" + text(texts::ModuleDocumentsMarker)), QByteArray("\r\n"));
    EXPECT_EQ(shellOpened(), QStringList{folder});

    click(MainButton::NewCustomer);
    // The first click comes before number and name are filled in. The folder's name is built from
    // both, so it is refused.
    dialogs().answer(Answer::Ok, text(texts::NumberAndNameNeeded));
    click(MainButton::CustomerDocuments);
    page().TxtIn[0].setText("5");
    page().TxtIn[1].setText("new");
    click(MainButton::CustomerDocuments);
    // The folder is made from the boxes alone; this customer was never saved.
    EXPECT_EQ(readFile(users() + "/5_new/Documents/Documents.txt"), QByteArray("\r\n"));
    // One module folder and one customer folder: the refused click opened nothing.
    EXPECT_EQ(shellOpened().size(), 2);
}

// The user can still open it another way.
TEST_F(CustomerCommandsTest, ADocumentsFolderTheDesktopCannotOpenIsNamed)
{
    writeFile(dataRoot() + "/MODULE_DATA/Maker/M1.dat", QByteArray(20, '\n'));
    storeCustomer("5", "new");
    mainWindow();
    chooseModuleMaker("Maker");
    open("5");
    desktopOpensNothing();
    struct Case {
        int button;
        QString folder;
    };
    const QList<Case> cases{
        {MainButton::ModuleDocuments, dataRoot() + "/MODULE_DATA/Maker/" + text(texts::ModuleDocumentsFolder)},
        {MainButton::CustomerDocuments, users() + "/5_new/" + text(texts::CustomerDocumentsFolder)},
    };
    for (const Case& c : cases) {
        // The log keeps growing over both cases, so each is measured from its own start.
        const std::size_t before = dialogs().log().size();
        // No text is given here because the whole message, folder included, is compared below.
        dialogs().answer(Answer::Ok);
        click(c.button);
        ASSERT_EQ(dialogs().log().size(), before + 1) << c.button;
        const platform::dialogs::LoggedDialog& shown = dialogs().log().back();
        EXPECT_EQ(shown.text, text(texts::FolderCannotOpen) + '\n' + c.folder);
        EXPECT_EQ(shown.icon, platform::dialogs::Icon::Warning);
        // The folder is made before the desktop is asked to open it, so the path in the message
        // exists.
        EXPECT_TRUE(QFileInfo(c.folder).isDir());
    }
}

// End to end

TEST_F(CustomerCommandsTest, ACustomerMadeSavedRenamedAndLaidOutIsTheSameAfterARestart)
{
    mainWindow();
    click(MainButton::NewCustomer);
    page().TxtIn[0].setText("7");
    page().TxtIn[1].setText("Suzuki");
    page().TxtIn[10].setText("line one\nline two");
    page().TxtIn[11].setText("roof");
    page().TxtCompanyName[1].setText("Builder");
    click(MainButton::SaveCustomer);
    ASSERT_EQ(folders(users()), QStringList{"7_Suzuki"});
    // Saving under a new name renames the customer's folder. The last check finds 7_Sato alone,
    // without a 7_Suzuki left beside it.
    page().TxtIn[1].setText("Sato");
    click(MainButton::SaveCustomer);
    // As the array window's save does.
    state().CurArray.PmMaxText = "5000";
    state().CurArray.Maker[0] = "Maker";
    state().CurArray.Row[0].Series = "10";
    // True tells that the save went through; without it the rest would test nothing.
    ASSERT_TRUE(program().windows.FrmMain->customerPage().CmdBtn0_Click(false));

    // Everything read afresh from the files.
    state() = customers::CustomerState{};
    asHandler([&] { page().UserListIni(true); });
    open("7");
    EXPECT_EQ(page().TxtIn[1].Text(), "Sato");
    // The box gives back a plain line feed, whatever break the file uses.
    EXPECT_EQ(page().TxtIn[10].Text(), "line one\nline two");
    EXPECT_EQ(page().TxtIn[11].Text(), "roof");
    EXPECT_EQ(page().TxtCompanyName[1].Text(), "Builder");
    EXPECT_EQ(page().LblModulePmMax.Caption(), "5000");
    EXPECT_EQ(state().CurArray.Maker[0], "Maker");
    EXPECT_EQ(state().CurArray.Row[0].Series, "10");
    EXPECT_EQ(folders(users()), QStringList{"7_Sato"});
}

TEST_F(CustomerCommandsTest, OnAReadOnlyDataFolderNewMakerAndNewCustomerSayWhyTheyFailed)
{
    mainWindow();
    // Has to exist before the folders are locked, so that making the maker's folder is the step
    // that fails.
    QDir().mkpath(dataRoot() + "/MODULE_DATA");
    const QString readOnlyLine = "\n" + text(texts::ReadOnlyCause);
    ASSERT_TRUE(text(texts::ReadOnlyCause).contains("read-only"));
    // Held in a named variable so that it lasts to the end of the test; a temporary would be gone
    // after this line.
    const ReadOnlyFolders readOnly({dataRoot(), users(), dataRoot() + "/MODULE_DATA"});

    // Only part of the text is given here; the check after the click compares all of it, with the
    // folder and the read-only line.
    dialogs().answerInput("Maker").answer(Answer::Ok, "ERROR No:70");
    click(MainButton::NewModuleMaker);
    EXPECT_EQ(asked().last(), "ERROR No:70 Permission denied: " + dataRoot() + "/MODULE_DATA/Maker" + readOnlyLine);
    EXPECT_FALSE(QFileInfo::exists(dataRoot() + "/MODULE_DATA/Maker"));

    // Clears the first message so that asked() below holds the customer's message alone.
    dialogs().clear();
    click(MainButton::NewCustomer);
    page().TxtIn[0].setText("7");
    page().TxtIn[1].setText("Suzuki");
    dialogs().answer(Answer::Ok, "ERROR No:70");
    click(MainButton::SaveCustomer);
    EXPECT_EQ(asked(), QStringList{"ERROR No:70 Permission denied: " + users() + "/7_Suzuki" + readOnlyLine});
    // The failed save leaves no half-made customer folder.
    EXPECT_EQ(folders(users()), QStringList{});
    EXPECT_FALSE(dialogs().pending());
}
