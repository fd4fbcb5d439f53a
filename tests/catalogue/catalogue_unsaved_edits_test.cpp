// Catalogue page edits not yet stored.
#include "catalogue/core/catalogue_files.h"
#include "catalogue_page_support.h"
#include "support/input_method.h"
#include "text/core/text_numbers.h"

#include <QDir>
#include <QImage>
#include <QMenu>
#include <QTest>

namespace {

using catalogue::PictureButton;
using platform::dialogs::Answer;
using platform::dialogs::Icon;
using platform::dialogs::ScriptedDialogs;

// Shared steps for edits made through the widgets themselves, so that the page's own handlers set
// the edited mark. Results are read back from the disk rather than from the page.
class CatalogueEditsTest : public CataloguePageTest {
protected:
    QString makerFolder() const { return modules() + "/Sun Works"; }
    QString modelFile() const { return makerFolder() + "/L-1.dat"; }
    QString powConFile() const { return powCons() + "/Grid Co/P-1.dat"; }
    QString text(int number) { return program().langText(number); }

    // Sun Works' L-1: cell type 0, Pm 180, no photo.
    void showModule(const QByteArray& bytes = moduleBytes("0"))
    {
        // Both files are in place before the grids are clicked, and the module ends up chosen on
        // sheet 0. Calling this again rewrites the files and repeats the clicks, which lets a test
        // loop over cases.
        writeFile(modelFile(), bytes);
        writeFile(powConFile(), QByteArray("\r\n").repeated(25));
        asHandler([&] {
            page().applyCaptions();
            page().SSTab2.setTab(0);
            mainWindow().SSTab.setTab(shell::PageCatalogue);
        });
        clickMaker(0, 1);
        clickModel(0, 1);
    }
    // Changing the sheet with edits pending on a chosen model raises the save question, so callers
    // clear the mark first or have nothing to save.
    void showSheet(int sheet)
    {
        asHandler([&] { page().SSTab2.setTab(sheet); });
        clickMaker(sheet, 1);
        clickModel(sheet, 1);
    }
    // Reads the folder afresh, so a value that was changed only in memory does not pass for a
    // stored one.
    catalogue::ModuleModel storedModule() const { return catalogue::readModuleCatalog(dataRoot()).table.model(0, 0); }

    QString picture(const QString& name)
    {
        // The picture is saved outside the catalogue folders, as a file that the user would pick.
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::green);
        const QString file = home() + "/" + name;
        EXPECT_TRUE(image.save(file));
        return file;
    }
    void registerPhoto(int sheet)
    {
        // The file dialog opens during the click, so its answer has to be queued beforehand.
        dialogs().answerFile(picture("panel.png"));
        const int button = sheet == 0 ? PictureButton::ModulePhoto : PictureButton::PowConPhoto;
        asHandler([&] { page().CmdPicReg[button].Click(); });
    }
    // As the user does: keys, a list choice, a press.
    void type(int box, const QString& keys)
    {
        // The box is emptied first because the keys add to what it holds; the keys themselves then
        // pass through the box's own input handling.
        page().TxtIn[box].setText({});
        QTest::keyClicks(page().TxtIn[box].widget(), keys);
    }
    // One step down from cell type 0 selects 1, the value that the tests expect to find stored.
    void chooseNextCellType() { QTest::keyClick(page().CmbCel.widget(), Qt::Key_Down); }
    void pressOnPhoto(int sheet, Qt::MouseButton button)
    {
        QTest::mousePress(page().ImgModule[sheet].widget(), button);
        QTest::mouseRelease(page().ImgModule[sheet].widget(), button);
    }
    bool popupShown() { return mainWindow().MnuPicDel.menu()->isVisible(); }
};

// Each with answers that end it unchanged.
struct Command {
    const char* name;
    int button; // the main window's button; -1 for the import menu
    // A plain function pointer allows no captures, so the dialogs and the program are handed in.
    void (*cancel)(ScriptedDialogs& dialogs, Program& program);
};

// The order counts: a later test picks the maker deletion as element 1 and the import as element
// 4.
const Command commands[] = {
    {"NewMaker", 6, [](ScriptedDialogs& d, Program&) { d.answerInput(std::nullopt); }},
    {"DeleteMaker", 4,
     [](ScriptedDialogs& d, Program& p) { d.answer(Answer::No, p.langText(texts::DeleteModuleMakerQuestion)); }},
    {"NewModel", 9, [](ScriptedDialogs& d, Program&) { d.answerInput(std::nullopt); }},
    {"DeleteModel", 7,
     [](ScriptedDialogs& d, Program& p) { d.answer(Answer::No, p.langText(texts::DeleteModuleModelQuestion)); }},
    {"Import", -1, [](ScriptedDialogs& d, Program&) { d.answerFolder(std::nullopt); }},
};

// The three ways of editing differ in which control sets the edited mark: an entry box, the photo
// button or the cell type list.
enum class Edit { TypedPm, RegisteredPhoto, ChosenCellType };

// Makes an edit, runs a command and looks the edit up on disk, so that commands and edits can be
// combined freely.
class CommandTest : public CatalogueEditsTest {
protected:
    void run(const Command& command)
    {
        asHandler([&] {
            if (command.button < 0)
                mainWindow().MnuInport_Click();
            else
                mainWindow().CmdBtn[command.button].Click();
        });
    }
    void make(Edit edit)
    {
        switch (edit) {
        case Edit::TypedPm: return type(17, "250");
        case Edit::RegisteredPhoto: return registerPhoto(0);
        case Edit::ChosenCellType: return chooseNextCellType();
        }
    }
    // The photo is picked as panel.png but is expected under the name panel.jpg. The other values
    // follow from make(): 250 as typed, and cell type 1 after one key press.
    bool stored(Edit edit)
    {
        const catalogue::ModuleModel model = storedModule();
        switch (edit) {
        case Edit::TypedPm: return model.Pm == "250";
        case Edit::RegisteredPhoto: return model.PhotoFile == "panel.jpg";
        case Edit::ChosenCellType: return model.CellType == "1";
        }
        return false;
    }
};

// Five commands and three edits give fifteen cases.
class EditBeforeACommandTest : public CommandTest, public testing::WithParamInterface<std::tuple<Command, Edit>> {};

TEST_P(EditBeforeACommandTest, IsAskedAboutFirstAndYesStoresIt)
{
    const auto& [command, edit] = GetParam();
    showModule();
    make(edit);
    ASSERT_TRUE(edited());
    // Registering a photo has already logged a file dialog; without clearing it, the save question
    // would not be the first entry.
    dialogs().clear();
    // The answers are queued in the order the boxes must come: the save question, then whatever
    // the command itself asks.
    dialogs().answer(Answer::Yes, text(texts::SaveQuestion));
    command.cancel(dialogs(), program());
    run(command);
    EXPECT_EQ(dialogs().texts().value(0), text(texts::SaveQuestion));
    // The command is cancelled afterwards, so the stored value can only come from answering Yes.
    EXPECT_TRUE(stored(edit));
    EXPECT_FALSE(edited());
}

const char* editName(Edit edit)
{
    switch (edit) {
    case Edit::TypedPm: return "TypedPm";
    case Edit::RegisteredPhoto: return "RegisteredPhoto";
    case Edit::ChosenCellType: return "ChosenCellType";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(Commands, EditBeforeACommandTest,
                         testing::Combine(testing::ValuesIn(commands),
                                          testing::Values(Edit::TypedPm, Edit::RegisteredPhoto, Edit::ChosenCellType)),
                         [](const testing::TestParamInfo<std::tuple<Command, Edit>>& info) {
                             // Joins both parts into a test name such as NewMaker_TypedPm.
                             return std::string(std::get<0>(info.param).name) + '_' + editName(std::get<1>(info.param));
                         });

// Takes just the command as its parameter, since the tests make their own edits.
class EditBeforeACancelledCommandTest : public CommandTest, public testing::WithParamInterface<Command> {};

// No stores nothing; the command changes nothing.
TEST_P(EditBeforeACancelledCommandTest, StaysOnScreenAfterNo)
{
    showModule();
    type(17, "250");
    const QByteArray before = readFile(modelFile());
    dialogs().answer(Answer::No, text(texts::SaveQuestion));
    // The command still runs after No, so its cancelling answer is needed here as well.
    GetParam().cancel(dialogs(), program());
    run(GetParam());
    EXPECT_EQ(dialogs().texts().value(0), text(texts::SaveQuestion));
    // A grid click answered with No rereads the catalogue, but a cancelled command must leave the
    // typed text where it is.
    EXPECT_EQ(page().TxtIn[17].Text(), "250");
    EXPECT_EQ(readFile(modelFile()), before);
}

// The command asks nothing; the edits stay marked.
TEST_P(EditBeforeACancelledCommandTest, ThatCannotBeStoredStopsTheCommand)
{
    showModule();
    type(17, "250");
    // The accented letter does not exist in code page 932, which makes the store refuse the whole
    // record, including the valid Pm.
    page().TxtIn[33].setText(QStringLiteral("café"));
    const QByteArray before = readFile(modelFile());
    // No answer is queued for the command. Two boxes in the log, the question and the refusal,
    // show that it was not reached.
    dialogs().answer(Answer::Yes, text(texts::SaveQuestion)).answer(Answer::Ok, text(texts::UnwritableText));
    run(GetParam());
    EXPECT_EQ(dialogs().log().size(), 2u);
    EXPECT_EQ(readFile(modelFile()), before);
    EXPECT_TRUE(edited());
    EXPECT_EQ(page().TxtIn[17].Text(), "250");
    EXPECT_EQ(page().TxtIn[33].Text(), QStringLiteral("café"));
}

INSTANTIATE_TEST_SUITE_P(Commands, EditBeforeACancelledCommandTest, testing::ValuesIn(commands),
                         [](const testing::TestParamInfo<Command>& info) { return std::string(info.param.name); });

// Listing chooses no model: old photo and cell type go.
TEST_F(CommandTest, NoModelLooksChosenAfterTheCatalogueIsListedAgain)
{
    // Listed after Sun Works, which is deleted next.
    const QString source = path("elsewhere/MODULE_DATA");
    // Sorting after Sun Works keeps row 1 pointing at Sun Works once the import has added this
    // maker.
    writeFile(source + "/Zed Maker/X-1.dat", moduleBytes("2"));
    QDir().mkpath(makerFolder() + "/Photos");
    QImage(40, 20, QImage::Format_RGB32).save(makerFolder() + "/Photos/p.png");
    // The import runs first, so Zed Maker is still in the catalogue when the second case deletes
    // Sun Works.
    const struct {
        const char* name;
        Command command;
        std::function<void()> answers;
    } cases[] = {
        {"import", commands[4],
         [&] {
             // The import asks for a folder, then whether to merge, and finally reports that it is
             // done.
             dialogs().answerFolder(source)
                 .answer(Answer::Yes, text(texts::MergeQuestion))
                 .answer(Answer::Ok, text(texts::ImportDone));
         }},
        {"delete maker", commands[1],
         [&] {
             // Deleting a maker that still has models takes three confirmations, asked in this
             // order.
             for (int question :
                  {texts::DeleteModuleMakerQuestion, texts::DeleteModuleMakerModels, texts::DeleteModuleMakerFinal})
                 dialogs().answer(Answer::Yes, text(question));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A photo and a cell type other than 0 are shown first; the two assertions make sure there
        // is something for the new listing to clear.
        showModule(moduleBytes("3", "p.png"));
        ASSERT_FALSE(page().ImgModule[0].Picture().isNull());
        ASSERT_EQ(page().CmbCel.ListIndex(), 3);
        c.answers();
        run(c.command);
        EXPECT_EQ(program().catalogue.ModuleModelCur, -1);
        EXPECT_TRUE(page().ImgModule[0].Picture().isNull());
        EXPECT_TRUE(program().catalogue.CatalogPhotoPath[0].isEmpty());
        // The list must show no choice at all, because 0 would look like a real cell type.
        EXPECT_EQ(page().CmbCel.ListIndex(), -1);
        EXPECT_TRUE(page().TxtIn[17].Text().isEmpty());
    }
}

// The cell type

TEST_F(CatalogueEditsTest, ACellTypeChosenInTheListIsAnEditAndShowingOneIsNot)
{
    showModule();
    // Showing a model also sets the list, and that must not count as an edit.
    EXPECT_FALSE(edited());
    chooseNextCellType();
    EXPECT_TRUE(edited());
    // The click on the same model asks first, stores the new cell type and then shows the model
    // again, so the list stands at 1.
    dialogs().answer(Answer::Yes, text(texts::SaveQuestion));
    clickModel(0, 1);
    EXPECT_EQ(storedModule().CellType, "1");
    EXPECT_EQ(page().CmbCel.ListIndex(), 1);
}

TEST_F(CatalogueEditsTest, APowerConditionerMakerLeavesTheModuleSheetsCellType)
{
    showModule(moduleBytes("3"));
    asHandler([&] { page().SSTab2.setTab(1); });
    // This click chooses a maker on sheet 1, and the cell type list belongs to sheet 0.
    clickMaker(1, 1);
    asHandler([&] { page().SSTab2.setTab(0); });
    EXPECT_EQ(page().CmbCel.ListIndex(), 3);
    // Had the list been reset by the other sheet, this store would write the wrong cell type over
    // the 3 in the file.
    store(0);
    EXPECT_EQ(storedModule().CellType, "3");
}

// Photos

class PhotoRemovalTest : public CatalogueEditsTest, public testing::WithParamInterface<int> {};

// Only the reference goes, not the photo's copy;
// an unstored photo goes alike.
TEST_P(PhotoRemovalTest, TheRightButtonOnAPhotoOffersToRemoveIt)
{
    // Runs once for each sheet and follows one photo from the empty box through registration and
    // removal to the stored file.
    const int sheet = GetParam();
    showModule();
    showSheet(sheet);
    pressOnPhoto(sheet, Qt::RightButton);
    EXPECT_FALSE(popupShown()) << "no photo";
    registerPhoto(sheet);
    // The path is noted now because removal empties it, and the copy has to be looked for
    // afterwards.
    const QString copy = program().catalogue.CatalogPhotoPath[std::size_t(sheet)];
    ASSERT_FALSE(copy.isEmpty());
    pressOnPhoto(sheet, Qt::LeftButton);
    EXPECT_FALSE(popupShown()) << "left button";
    pressOnPhoto(sheet, Qt::RightButton);
    EXPECT_TRUE(popupShown());
    // An open menu would make the later check for a hidden one fail.
    mainWindow().MnuPicDel.menu()->hide();

    // Registering the photo has set the mark; clearing it shows that the removal sets it again by
    // itself.
    edited() = false;
    asHandler([&] { mainWindow().MnuPicDelete.Click(); });
    const platform::ui::Image& box = page().ImgModule[sheet];
    EXPECT_TRUE(box.Picture().isNull());
    // The 64 x 48 photo had taken less room than the box, which must return to its full size
    // without one.
    EXPECT_EQ(box.Width(), 4800);
    EXPECT_EQ(box.Height(), 3600);
    EXPECT_TRUE(program().catalogue.CatalogPhotoPath[std::size_t(sheet)].isEmpty());
    EXPECT_TRUE(edited());
    EXPECT_TRUE(QFile::exists(copy));
    pressOnPhoto(sheet, Qt::RightButton);
    EXPECT_FALSE(popupShown()) << "removed";

    store(sheet);
    // Looks in the files of the sheet under test, so an empty name here means that the removal was
    // stored.
    const auto photoOnDisk = [&] {
        return sheet == 0 ? storedModule().PhotoFile
                          : catalogue::readPowConCatalog(dataRoot()).table.model(0, 0).PhotoFile;
    };
    EXPECT_TRUE(photoOnDisk().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sheets, PhotoRemovalTest, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 0 ? "Modules" : "PowerConditioners");
                         });

// Text the files cannot hold

// Refused as typed by the box; set otherwise, by the
// store, which names the entry and writes nothing.
TEST_F(CatalogueEditsTest, AnEntryWithTextCodePage932CannotHoldIsNotStored)
{
    showModule();
    // The caption is the number of the text that names the entry; the refusal has to end with that
    // text in brackets.
    const struct {
        int sheet, box, caption;
        QString typed;
    } cases[] = {
        {0, 33, 201, QStringLiteral("café")},          {0, 17, 187, QStringLiteral("Müllerstraße")},
        {0, 13, 218, QStringLiteral("-0.4 é")},        {0, 29, 205, QStringLiteral("0.05 €")},
        {1, 34, 236, QStringLiteral("Müllerstraße")}, {1, 57, 261, QStringLiteral("café\nline")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        showSheet(c.sheet);
        const QString file = c.sheet == 0 ? modelFile() : powConFile();
        const QByteArray before = readFile(file);
        // Setting the text directly gets past the filter that the box applies to typed characters,
        // so the store has to catch it.
        page().TxtIn[c.box].setText(c.typed);
        dialogs().clear();
        dialogs().answer(Answer::Ok, text(texts::UnwritableText));
        bool stored = true;
        asHandler([&] { stored = page().CmdModuleReg_Click(c.sheet); });
        EXPECT_FALSE(stored);
        ASSERT_EQ(dialogs().log().size(), 1u);
        EXPECT_TRUE(dialogs().log()[0].text.endsWith("[" + text(c.caption) + "]"));
        EXPECT_EQ(dialogs().log()[0].icon, Icon::Warning);
        EXPECT_EQ(readFile(file), before);
        EXPECT_TRUE(edited());
        EXPECT_EQ(page().TxtIn[c.box].Text(), c.typed);
        // Emptying the box and dropping the mark lets the next round change sheets without a save
        // question.
        page().TxtIn[c.box].setText({});
        edited() = false;
    }
    EXPECT_NE(program().shell.MessText, "Save OK");

    // Kana, circled digits, wave dash: code page 932.
    showSheet(0);
    page().TxtIn[33].setText(QStringLiteral("メモ①～"));
    store(0);
    EXPECT_EQ(storedModule().Memo, QStringLiteral("メモ①～"));
}

// Number entries

// Typed text stays; file values are taken as they
// are; an entry may stay empty.
TEST_F(CatalogueEditsTest, ANumberEntryThatHoldsNoNumberIsNotStored)
{
    // The coefficient from the file is no plain number, yet it must survive the successful store
    // at the end, because only changed entries are checked.
    showModule(moduleBytes("0", {}, "-0.4 per degree"));
    // Pm and entry 31 take no sign, so -180 is refused for Pm; the other boxes take a single
    // leading sign. Exponents, decimal commas, trailing units, doubled signs and the letter O in
    // place of a zero are refused as well.
    const struct {
        int sheet, box, caption;
        const char* typed;
        int refusal;
    } cases[] = {
        {0, 17, 187, "abc", texts::NotANumber},
        {0, 17, 187, "1O", texts::NotANumber},
        {0, 17, 187, "-180", texts::NotANumber},
        {0, 17, 187, "1e3", texts::NotANumber},
        {0, 29, 205, "0.05A", texts::NotASignedNumber},
        {0, 30, 206, "-0,3", texts::NotASignedNumber},
        {0, 31, 207, "0.5 ohm", texts::NotANumber},
        {0, 32, 208, "+-0.002", texts::NotASignedNumber},
        {0, 13, 218, "abc", texts::NotASignedNumber},
        {0, 13, 218, "--0.4", texts::NotASignedNumber},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        showSheet(c.sheet);
        const QString file = c.sheet == 0 ? modelFile() : powConFile();
        const QByteArray before = readFile(file);
        // Kept to be put back after the refusal; for box 13 this is the file's own text, which the
        // final store must accept.
        const QString kept = page().TxtIn[c.box].Text();
        page().TxtIn[c.box].setText(c.typed);
        dialogs().clear();
        dialogs().answer(Answer::Ok, text(c.refusal) + "   [" + text(c.caption) + "]");
        bool stored = true;
        asHandler([&] { stored = page().CmdModuleReg_Click(c.sheet); });
        EXPECT_FALSE(stored);
        // The queued answer names both the refusal and the entry, so nothing pending means that
        // exactly this box appeared.
        EXPECT_FALSE(dialogs().pending());
        ASSERT_EQ(dialogs().log().size(), 1u);
        EXPECT_EQ(dialogs().log()[0].icon, Icon::Warning);
        EXPECT_EQ(readFile(file), before);
        EXPECT_TRUE(edited());
        EXPECT_EQ(page().TxtIn[c.box].Text(), c.typed);
        page().TxtIn[c.box].setText(kept);
        edited() = false;
    }

    showSheet(0);
    dialogs().clear();
    // These are the accepted forms: a decimal point, an empty entry, and a leading minus or plus.
    // The plus is stored as typed.
    page().TxtIn[17].setText("250.5");
    page().TxtIn[18].setText("");
    page().TxtIn[29].setText("-0.05");
    page().TxtIn[32].setText("+0.002");
    store(0);
    EXPECT_TRUE(dialogs().log().empty());
    EXPECT_EQ(storedModule().Pm, "250.5");
    EXPECT_EQ(storedModule().Alpha, "-0.05");
    EXPECT_EQ(storedModule().K, "+0.002");
    EXPECT_EQ(storedModule().PmTempCoef, "-0.4 per degree");
}

// Nothing computes with sizes, mass, cell counts, Voc
// or power-conditioner entries: stored as typed, as
// the Windows program does.
TEST_F(CatalogueEditsTest, OnlyEntriesTheProgramComputesWithTakeDigitsHalfWidth)
{
    showModule();
    using M = catalogue::ModuleModel;
    using P = catalogue::PowConModel;
    // Full-width digits, points and signs, and the minus sign U+2212, become their half-width
    // forms in the first five entries, which are used in calculations. In the other entries the
    // same characters, and even words, stay as they are.
    const struct {
        int sheet, box, field;
        const char *typed, *stored;
    } cases[] = {
        {0, 17, M::PmField, "\uFF12\uFF15\uFF10", "250"},
        {0, 29, M::AlphaField, "\uFF10\uFF0E\uFF10\uFF15", "0.05"},
        {0, 30, M::BetaField, "\uFF0D\uFF10\uFF0E\uFF13", "-0.3"},
        {0, 32, M::KField, "\uFF0B\uFF10\uFF0E\uFF10\uFF10\uFF12", "+0.002"},
        {0, 13, M::PmTempCoefField, "\u2212\uFF10\uFF0E\uFF14", "-0.4"},
        {0, 59, M::MassField, "\uFF11\uFF12", "\uFF11\uFF12"},
        {0, 20, M::VocField, "\uFF13\uFF17\uFF0E\uFF15", "\uFF13\uFF17\uFF0E\uFF15"},
        {0, 24, M::WidthField, "1,200", "1,200"},
        {0, 27, M::CellsHField, "6.5", "6.5"},
        {1, 53, P::MassField, "\uFF11\uFF12", "\uFF11\uFF12"},
        {1, 60, P::InputCircuitsField, "two", "two"},
        {1, 34, P::RatedInputVoltageField, "250V", "250V"},
        {1, 46, P::NoiseField, "\uFF14\uFF10dB", "\uFF14\uFF10dB"},
    };
    // All entries of one sheet are filled before a single store, so they are also checked together
    // in one file.
    for (int sheet : {0, 1}) {
        showSheet(sheet);
        for (const auto& c : cases) {
            if (c.sheet != sheet)
                continue;
            SCOPED_TRACE(c.typed);
            page().TxtIn[c.box].setText({});
            // Full-width text comes from an input method as a finished piece rather than as single
            // key presses, so it is committed that way here.
            commitTyped(page().TxtIn[c.box].widget(), QString::fromUtf8(c.typed));
            // The conversion must show in the box at once, before anything is stored.
            EXPECT_EQ(page().TxtIn[c.box].Text(), QString::fromUtf8(c.stored));
        }
        dialogs().clear();
        store(sheet);
        EXPECT_TRUE(dialogs().log().empty());
        const catalogue::ModuleModel module = storedModule();
        const catalogue::PowConModel powCon = catalogue::readPowConCatalog(dataRoot()).table.model(0, 0);
        for (const auto& c : cases)
            if (c.sheet == sheet)
                EXPECT_EQ(sheet == 0 ? module.field(c.field) : powCon.field(c.field), QString::fromUtf8(c.stored))
                    << c.typed;
    }
}

TEST_F(CatalogueEditsTest, ARefusedNumberIsAskedForInSingleByteCharacters)
{
    showModule();
    const QString languages[][2] = {{"English.txt", "single-byte"},
                                    {"Japanese.txt", QString::fromUtf8("\u534A\u89D2")}}; // half-width
    for (const auto& [file, word] : languages) {
        SCOPED_TRACE(file.toStdString());
        // Languages are looked up by file name, so the test does not depend on their order; the
        // position found is what the switch below needs.
        const auto language = std::find_if(program().lang.LangList.begin(), program().lang.LangList.end(),
                                           [&](const auto& entry) { return entry.file == file; });
        ASSERT_NE(language, program().lang.LangList.end());
        text::LanguageRead(program(), int(language - program().lang.LangList.begin()));
        page().TxtIn[17].setText("1O");
        dialogs().clear();
        // The caption is read from the label after the switch, so the expected text is in the new
        // language.
        dialogs().answer(Answer::Ok, text(texts::NotANumber) + "   [" + page().LblModuleMess[1].Caption() + "]");
        store(0);
        EXPECT_FALSE(dialogs().pending());
        ASSERT_EQ(dialogs().log().size(), 1u);
        // The expected message above comes from the same text table as the one shown, so this
        // check is what pins down the wording itself.
        EXPECT_TRUE(dialogs().log()[0].text.contains(word));
        EXPECT_EQ(storedModule().Pm, "180");
    }
}

} // namespace
