/*
 * Drives the catalogue page as a user would: model files are written under the module and
 * power-conditioner folders, the main window is opened, grid rows are clicked, and the grids,
 * entry boxes, catalogue state and files are compared. Sheet 0 holds modules and sheet 1 power
 * conditioners; a maker click has to come before a model click, because it fills the model grid.
 * The dialogs are scripted, so the answer to a box is queued before the action that raises it. The
 * store tests build on a derived fixture that leaves one module chosen, then follow an edit to the
 * disk, the in-memory table and the edited mark.
 */
#include "catalogue_page_support.h"
#include "catalogue/core/model_details.h"
#include "platform/ui/colour.h"
#include "services/core/program_identity.h"
#include "services/ui/message_window.h"
#include "support/file_size_limit.h"
#include "text/core/text_numbers.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <iterator>

using platform::dialogs::Answer;
using platform::dialogs::Icon;

TEST_F(CataloguePageTest, EveryModelOfEveryLayoutIsListedWithoutAnErrorBox)
{
    // Six model files differ in length and layout, from a complete one to an empty one, and all
    // count as models. The stray files sit where a model must not be found: in Documents, in
    // Photos, beside the models with another ending, and beside the maker folders.
    const QString maker = modules() + "/Sun Works";
    writeFile(maker + "/A-1.dat", moduleBytes("1"));
    writeFile(maker + "/B-2.dat", moduleBytes("2", {}, "-0.3", "ver.8"));
    writeFile(maker + "/C-3.dat", "0\r\n150\r\n" + QByteArray("\r\n").repeated(17) + "legacy memo\r\n");
    writeFile(maker + "/D-4.dat", QByteArray("\r\n").repeated(20));
    writeFile(maker + "/E-5.dat", {});
    writeFile(maker + "/F-6.dat", QByteArray("1\r\n").repeated(10));
    writeFile(maker + "/Documents/Documents.txt", {});
    writeFile(maker + "/Photos/a.jpg", "not a picture");
    writeFile(maker + "/notes.txt", "stray");
    writeFile(modules() + "/stray.dat", "stray");
    writeFile(modules() + "/Empty Maker/readme.txt", "stray");
    writeFile(powCons() + "/Grid Co/P-1.dat", QByteArray("\r\n").repeated(25));

    mainWindow();
    // A folder makes a maker even when it holds no model, so Empty Maker is listed; the loose
    // stray.dat is not.
    EXPECT_EQ(gridTexts(page().MfgMakerList[0]), (QStringList{"Empty Maker", "Sun Works"}));
    EXPECT_TRUE(gridTexts(page().MfgSerialNoList[0]).isEmpty());
    // Row 0 is the heading and Empty Maker sorts first, so Sun Works is on row 2 and in slot 1.
    clickMaker(0, 2);
    EXPECT_EQ(program().catalogue.ModuleMakerCur, 1);
    EXPECT_EQ(gridTexts(page().MfgSerialNoList[0]), (QStringList{"A-1", "B-2", "C-3", "D-4", "E-5", "F-6"}));
    // Filling the grid with models must leave the heading in row 0 alone.
    EXPECT_EQ(page().MfgSerialNoList[0].TextMatrix(0, 0), "text 212");

    page().SSTab2.setTab(1);
    clickMaker(1, 1);
    EXPECT_EQ(gridTexts(page().MfgSerialNoList[1]), QStringList{"P-1"});
    EXPECT_TRUE(dialogs().log().empty());
}

TEST_F(CataloguePageTest, AGridThatNamesNoMakerSelectsNothing)
{
    // An existing but empty folder gives a maker grid with nothing below its heading, so the click
    // lands on row 0, which stands for slot -1.
    QDir().mkpath(modules());
    mainWindow();
    clickMaker(0, 0);
    EXPECT_EQ(program().catalogue.ModuleMakerCur, -1);
    EXPECT_EQ(page().MfgSerialNoList[0].Rows(), 1);

    // Name box cancelled; New model asks for a maker.
    dialogs().answerInput(std::nullopt).answer(platform::dialogs::Answer::Ok,
                                               program().langText(texts::ChooseMakerFirst));
    // Two answers serve five buttons: 6 takes the cancelled name box and 9 the request for a
    // maker. The deletes (4 and 7) and the documents button (17) have none queued, as they should
    // ask nothing without a selection.
    for (int button : {4, 6, 7, 9, 17})
        asHandler([&] { mainWindow().CmdBtn[button].Click(); });
    // With no maker chosen there is no name to add to the path, and a delete working on the bare
    // path would take the whole module folder.
    EXPECT_TRUE(QDir(modules()).exists());
    EXPECT_EQ(program().catalogue.ModuleModelCur, -1);
}

TEST_F(CataloguePageTest, AnOutdatedGridSelectsNothing)
{
    writeFile(modules() + "/Alpha/M-1.dat", moduleBytes("0"));
    writeFile(modules() + "/Beta/M-2.dat", moduleBytes("0"));
    mainWindow();
    // After the reread Beta has moved to slot 0 while the grid still shows Alpha on row 1 and Beta
    // on row 2. Row 1 therefore leads to a slot with another maker's name, and row 2 to slot 1,
    // which is gone.
    QDir(modules() + "/Alpha").removeRecursively();
    asHandler([&] { page().ModuleDataRead(); }); // the grid still lists Alpha, Beta
    for (int row : {1, 2}) {
        clickMaker(0, row);
        EXPECT_EQ(program().catalogue.ModuleMakerCur, -1) << row;
        // Dark blue marks the chosen cell, so a refused click must not paint it.
        EXPECT_NE(page().MfgMakerList[0].CellBackColor(), platform::ui::rgb(0, 0, 128)) << row;
    }
    EXPECT_TRUE(QDir(modules() + "/Beta").exists());
}

TEST_F(CataloguePageTest, GridRowsStandForTheSlotBeforeThem)
{
    // Padding the numbers to three digits makes the sorted order match the counting order, so
    // Maker 255 is in slot 255.
    for (int i = 0; i < 256; ++i)
        QDir().mkpath(modules() + QStringLiteral("/Maker %1").arg(i, 3, 10, QLatin1Char('0')));
    mainWindow();
    ASSERT_EQ(page().MfgMakerList[0].Rows(), 257);
    // The highest row is the telling case: 256 no longer fits in eight bits, yet it must give slot
    // 255. Rows 255 and 1 check its neighbour and the low end.
    const struct {
        int row, slot;
    } cases[] = {{256, 255}, {255, 254}, {1, 0}};
    for (const auto& c : cases) {
        clickMaker(0, c.row);
        EXPECT_EQ(program().catalogue.ModuleMakerCur, c.slot) << c.row;
        EXPECT_EQ(page().MfgMakerList[0].CellBackColor(), platform::ui::rgb(0, 0, 128)) << c.row;
    }
}

TEST_F(CataloguePageTest, CellTypesAreShownByTheirRoundedPosition)
{
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Empty or unreadable text
    // counts as 0, and a position outside 0 to 5 leaves the list with nothing selected, shown as
    // -1.
    const struct {
        QByteArray stored;
        int shown;
    } cases[] = {{"2.5", 2}, {"3.5", 4}, {"", 0}, {"9", -1}, {"abc", 0}, {"-1", -1}, {"5", 5}};
    for (std::size_t i = 0; i < std::size(cases); ++i)
        writeFile(modules() + QStringLiteral("/Maker/M-%1.dat").arg(i), moduleBytes(cases[i].stored));
    mainWindow();
    clickMaker(0, 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        clickModel(0, int(i) + 1);
        EXPECT_EQ(page().CmbCel.ListIndex(), cases[i].shown) << cases[i].stored.constData();
        EXPECT_EQ(program().catalogue.ModuleModelCur, int(i));
        // A cell type that cannot be shown must not stop the other entries from being filled in.
        EXPECT_EQ(page().TxtIn[17].Text(), "180");
    }
    EXPECT_TRUE(dialogs().log().empty());
}

TEST_F(CataloguePageTest, PhotosAreFittedIntoTheBoxAndOnlyBareNamesOpen)
{
    // The sizes in twips follow from 15 twips to a pixel: 640 pixels make 9600 twips.
    const QString photos = modules() + "/Maker/Photos";
    QDir().mkpath(photos);
    QImage(640, 240, QImage::Format_RGB32).save(photos + "/wide.png");  // 9600 x 3600 twips
    QImage(160, 480, QImage::Format_RGB32).save(photos + "/tall.png");  // 2400 x 7200 twips
    QImage(40, 20, QImage::Format_RGB32).save(photos + "/small.png");   // 600 x 300 twips
    // This picture exists and can be decoded, so model E stays without a photo because its name
    // leaves the Photos folder, not because the file is absent.
    QImage(40, 20, QImage::Format_RGB32).save(modules() + "/Maker/outside.png");
    // The box measures 4800 x 3600 twips. The wide photo is halved to fit the width (9600 to 4800)
    // and the tall one to fit the height (7200 to 3600), both keeping their proportions; the small
    // one is not enlarged.
    const struct {
        const char* model;
        QByteArray photo;
        int width, height;
        bool shown;
    } cases[] = {
        {"A", "wide.png", 4800, 1800, true},    {"B", "tall.png", 1200, 3600, true},
        {"C", "small.png", 600, 300, true},     {"D", "missing.png", 4800, 3600, false},
        {"E", "../outside.png", 4800, 3600, false}, {"F", "", 4800, 3600, false},
    };
    for (const auto& c : cases)
        writeFile(modules() + "/Maker/" + c.model + ".dat", moduleBytes("0", c.photo));
    mainWindow();
    clickMaker(0, 1);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const auto& c = cases[i];
        clickModel(0, i + 1);
        // The order of the cases matters here: model C shrinks the box to 600 x 300, and model D,
        // which has no photo to show, must bring it back to full size.
        const platform::ui::Image& image = page().ImgModule[0];
        EXPECT_EQ(image.Width(), c.width) << c.model;
        EXPECT_EQ(image.Height(), c.height) << c.model;
        EXPECT_EQ(program().catalogue.CatalogPhotoPath[0], c.shown ? photos + "/" + c.photo : QString()) << c.model;
        EXPECT_EQ(image.Picture().isNull(), !c.shown) << c.model;
    }
    EXPECT_TRUE(dialogs().log().empty());
}

TEST_F(CataloguePageTest, AnUndecodablePhotoIsReportedAndTheModelStaysShown)
{
    // Unlike a missing photo, which is passed over silently, a file that exists but holds no
    // picture raises an error box.
    writeFile(modules() + "/Maker/Photos/broken.jpg", "no picture");
    writeFile(modules() + "/Maker/M.dat", moduleBytes("1", "broken.jpg"));
    mainWindow();
    clickMaker(0, 1);
    dialogs().answer(Answer::Ok, "481");
    clickModel(0, 1);
    EXPECT_EQ(dialogs().log().at(0).title, "MfgSerialNoList_Click");
    // The error must not undo the selection: the model stays current and its entries are filled,
    // while the photo path is left empty.
    EXPECT_EQ(program().catalogue.ModuleModelCur, 0);
    EXPECT_EQ(page().TxtIn[17].Text(), "180");
    EXPECT_TRUE(program().catalogue.CatalogPhotoPath[0].isEmpty());
}

// Starts its tests from one chosen module on sheet 0, while sheet 1 has a maker but no chosen
// model.
class CataloguePageStoreTest : public CataloguePageTest {
protected:
    QString modelFile() const { return modules() + "/Sun Works/L-1.dat"; }
    // The module file has no version line: cell type 0, Pm 180, seventeen blank lines, then photo
    // and memo. A store therefore has to change the layout as well as the values.
    void chooseModel()
    {
        writeFile(modelFile(), "0\r\n180\r\n" + QByteArray("\r\n").repeated(17) + "pic.jpg\r\nold memo\r\n");
        writeFile(powCons() + "/Grid Co/P-1.dat", QByteArray("\r\n").repeated(25));
        mainWindow();
        clickMaker(0, 1);
        clickModel(0, 1);
    }
};

TEST_F(CataloguePageStoreTest, StoreWritesTheCurrentLayoutAndSaysSaveOk)
{
    chooseModel();
    page().CmbCel.setListIndex(3);
    // The boxes go by index: 17 is Pm, 32 is K, 13 is PmTempCoef and 33 is the memo.
    page().TxtIn[17].setText("250");
    page().TxtIn[32].setText("0.002");
    page().TxtIn[13].setText("-0.45");
    page().TxtIn[33].setText(QString::fromUtf8("メモ\n\nend"));
    edited() = true;
    store(0);
    const QByteArray expected = "VER.8\r\n3\r\n250\r\n" + QByteArray("\r\n").repeated(16) + "0.002\r\n-0.45\r\n"
        + QByteArray("\r\n").repeated(4) + "pic.jpg\r\n\x83\x81\x83\x82\r\n\r\nend\r\n";
    EXPECT_EQ(readFile(modelFile()), expected);
    EXPECT_EQ(program().catalogue.ModuleCatalog.model(0, 0).Pm, "250");
    EXPECT_FALSE(edited());
    EXPECT_EQ(program().shell.MessText, "Save OK");
    // Success is told by the message window, not by a dialog that needs an answer.
    EXPECT_NE(program().windows.FrmMessWindow.loaded(), nullptr);
    EXPECT_TRUE(dialogs().log().empty());
}

TEST_F(CataloguePageStoreTest, APmCoefficientOfZeroOrMoreIsWarnedAboutAndStoredAsTyped)
{
    chooseModel();
    const struct {
        QString typed;
        bool warned;
    } cases[] = {{"0", true}, {"", true}, {"0.4", true}, {"-0.45", false}};
    // The warning does not stop the store. Empty text counts as zero and is warned about too, yet
    // it is stored empty rather than as 0. Clearing the log each round keeps an earlier warning
    // from satisfying the check.
    for (const auto& c : cases) {
        dialogs().clear();
        if (c.warned)
            dialogs().answer(Answer::Ok, program().langText(texts::PmTempCoefNotNegative));
        page().TxtIn[13].setText(c.typed);
        store(0);
        EXPECT_EQ(dialogs().texts().contains(program().langText(texts::PmTempCoefNotNegative)), c.warned)
            << c.typed.toStdString();
        EXPECT_EQ(program().catalogue.ModuleCatalog.model(0, 0).PmTempCoef, c.typed);
    }
}

TEST_F(CataloguePageStoreTest, StoringWithoutAChosenModelIsRefused)
{
    chooseModel();
    clickMaker(0, 1); // a maker click chooses no model
    const QByteArray before = readFile(modelFile());
    // Sheet 0 has just lost its model to the maker click, and sheet 1 has not had one chosen. The
    // edited mark goes in both cases, since there is no model the edits could belong to.
    for (int sheet : {0, 1}) {
        dialogs().clear();
        dialogs().answer(Answer::Ok, program().langText(texts::NoModelChosen));
        edited() = true;
        store(sheet);
        EXPECT_EQ(dialogs().log().at(0).icon, Icon::Warning);
        EXPECT_FALSE(edited());
    }
    EXPECT_EQ(readFile(modelFile()), before);
    // The message window that reports a successful save must not have been opened.
    EXPECT_EQ(program().windows.FrmMessWindow.loaded(), nullptr);
}

// The typed values stay, to be stored again.
TEST_F(CataloguePageStoreTest, AFailedWriteIsReportedWithItsCauseAndNothingChanges)
{
    chooseModel();
    // The file and the model are captured once for both cases, so the second also proves that the
    // first left nothing behind.
    const QByteArray before = readFile(modelFile());
    const catalogue::ModuleModel inMemory = program().catalogue.ModuleCatalog.model(0, 0);
    // Kept so that the full-disk case can lift the read-only state set by the case before it.
    const QFile::Permissions writable = QFile::permissions(modelFile());
    const struct {
        const char* what;
        QFile::Permissions permissions;
        // Ten bytes are used up by the first two lines, VER.8 and 0 with their line ends, so the
        // write breaks off in the middle of the record.
        rlim_t sizeLimit;
        QString shown;
    } cases[] = {
        {"read-only file", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther, RLIM_INFINITY,
         "ERROR No:70 Permission denied: " + modelFile()},
        {"full disk", writable, 10, "ERROR No:61 Disk full: " + modelFile()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs().clear();
        QFile::setPermissions(modelFile(), c.permissions);
        page().TxtIn[17].setText("999");
        // A negative coefficient keeps the warning away, which leaves the error as the single box
        // in the log.
        page().TxtIn[13].setText("-0.5");
        edited() = true;
        dialogs().answer(Answer::Ok, c.shown);
        // Starting from true makes sure that the false checked below was returned by the handler.
        bool stored = true;
        {
            // The limit applies to the whole process, so the inner block ends it as soon as the
            // store has returned.
            const FileSizeLimit limit(c.sizeLimit);
            asHandler([&] { stored = page().CmdModuleReg_Click(catalogue::CataloguePage::StoreModule); });
        }
        EXPECT_FALSE(stored);
        ASSERT_EQ(dialogs().log().size(), 1u);
        EXPECT_EQ(dialogs().log().at(0).title, "CmdModuleReg_Click");
        // Even a write that ran out of space part way must leave the old bytes in place.
        EXPECT_EQ(readFile(modelFile()), before);
        EXPECT_EQ(program().catalogue.ModuleCatalog.model(0, 0), inMemory);
        EXPECT_TRUE(edited());
        EXPECT_EQ(page().TxtIn[17].Text(), "999");
    }
}

// No rereads the catalogue, dropping in-memory edits.
TEST_F(CataloguePageStoreTest, TheSaveQuestionComesOnlyWithAChosenModel)
{
    chooseModel();
    const QString question = program().langText(texts::SaveQuestion);
    const struct {
        const char* action;
        bool onMaker;
    } actions[] = {{"model click", false}, {"maker click", true}};
    for (const auto& a : actions) {
        // The previous round ended on a maker click, which chose no model, so each round has to
        // choose one again.
        clickModel(0, 1);
        // The photo name is changed in memory alone while the file still says pic.jpg. Getting
        // pic.jpg back after No shows that the catalogue was read again.
        program().catalogue.ModuleCatalog.modelSlot(0, 0)->PhotoFile = "changed.jpg";
        edited() = true;
        dialogs().clear();
        dialogs().answer(Answer::No, question);
        a.onMaker ? clickMaker(0, 1) : clickModel(0, 1);
        EXPECT_EQ(dialogs().texts(), QStringList{question}) << a.action;
        EXPECT_EQ(program().catalogue.ModuleCatalog.model(0, 0).PhotoFile, "pic.jpg") << a.action;
        EXPECT_FALSE(edited()) << a.action;

        // Without a chosen model the mark just goes.
        clickMaker(0, 1);
        edited() = true;
        dialogs().clear();
        a.onMaker ? clickMaker(0, 1) : clickModel(0, 1);
        EXPECT_TRUE(dialogs().log().empty()) << a.action;
        EXPECT_FALSE(edited()) << a.action;
    }
}

TEST_F(CataloguePageStoreTest, LeavingASheetWithEditsAsksAboutItsModel)
{
    chooseModel();
    // The coefficient is made negative so that storing raises no warning on top of the save
    // question.
    page().TxtIn[17].setText("300");
    page().TxtIn[13].setText("-0.4");
    edited() = true;
    dialogs().answer(Answer::Yes, program().langText(texts::SaveQuestion));
    // Yes stores the module before the tab changes, and the change itself still goes through.
    asHandler([&] { page().SSTab2.setTab(1); });
    EXPECT_EQ(page().SSTab2.Tab(), 1);
    EXPECT_EQ(program().catalogue.ModuleCatalog.model(0, 0).Pm, "300");
    EXPECT_EQ(dialogs().texts(), QStringList{program().langText(texts::SaveQuestion)});

    // No model on the power-conditioner sheet.
    edited() = true;
    dialogs().clear();
    asHandler([&] { page().SSTab2.setTab(0); });
    EXPECT_TRUE(dialogs().log().empty());
    EXPECT_FALSE(edited());
}

TEST_F(CataloguePageTest, CaptionsComeFromTheTextTable)
{
    QDir().mkpath(modules());
    asHandler([&] { page().applyCaptions(); });
    // An expected caption of the form "text 181" stands for entry 181 of the text table used in
    // these tests.
    EXPECT_EQ(page().SSTab2.TabCaption(0), "text 181");
    EXPECT_EQ(page().SSTab2.TabCaption(1), "text 230");
    const struct {
        int button, text;
    } buttons[] = {{6, texts::ModuleNewMaker},      {4, texts::ModuleDeleteMaker}, {9, texts::ModuleNewModel},
                   {7, texts::ModuleDeleteModel},   {17, texts::ModuleDocuments},  {13, texts::PowConNewMaker},
                   {12, texts::PowConDeleteMaker},  {15, texts::PowConNewModel},   {14, texts::PowConDeleteModel},
                   {16, texts::PowConDocuments}};
    for (const auto& b : buttons)
        EXPECT_EQ(mainWindow().CmdBtn[b.button].Caption(), program().langText(b.text)) << b.button;
    // Labels 0 and 15 lie 186 below their text numbers, but 19 and 20 break that run with 208 and
    // 218, so both kinds are checked.
    EXPECT_EQ(page().LblModuleMess[0].Caption(), "text 186");
    EXPECT_EQ(page().LblModuleMess[15].Caption(), "text 201");
    EXPECT_EQ(page().LblModuleMess[19].Caption(), "text 208");
    EXPECT_EQ(page().LblModuleMess[20].Caption(), "text 218");
    EXPECT_EQ(page().LblPowConMess[23].Caption(), "text 258");
    EXPECT_EQ(page().CmdModuleReg[catalogue::CataloguePage::StorePowCon].Caption(), "text 262");
    EXPECT_EQ(page().MfgMakerList[1].TextMatrix(0, 0), "text 264");
    // Asserted first, because the checks below read entries 0 and 5 of the list.
    ASSERT_EQ(page().CmbCel.ListCount(), 6);
    EXPECT_EQ(page().CmbCel.List(0), program().langText(catalogue::CellTypeTexts[0]));
    EXPECT_EQ(page().CmbCel.List(5), program().langText(catalogue::CellTypeTexts[5]));
}

// Titled with the program's name, not the executable's.
TEST_F(CataloguePageTest, NewNamesAreAskedUnderTheProgramsTitle)
{
    writeFile(modules() + "/Sun Works/A-1.dat", moduleBytes("1"));
    mainWindow();
    // New model asks for a name only once a maker is chosen; without this click button 9 would
    // raise a different message.
    clickMaker(0, 1);
    for (int newMakerOrModel : {6, 9}) {
        dialogs().answerInput(std::nullopt);
        asHandler([&] { mainWindow().CmdBtn[newMakerOrModel].Click(); });
    }
    ASSERT_EQ(dialogs().log().size(), 2u);
    for (const auto& box : dialogs().log())
        EXPECT_EQ(box.title, services::ProgramTitle) << box.text.toStdString();
}
