// The report preview as loaded, and its captions.
#include "report_window_support.h"

#include "services/settings_store.h"
#include "text/core/text_numbers.h"

#include <map>

namespace {

using platform::ui::CheckBox;
using report::FrmReport;

// Leads from a header's index to the label array of the column below it. There is no 12, and a
// lookup with at() throws for an index that is missing, so a column added to a case must be
// entered here too.
const std::map<int, ReportWindowTest::Column> columnOfTitle{
    {0, &FrmReport::LblDate},  {1, &FrmReport::LblTime},      {2, &FrmReport::LblCode},
    {3, &FrmReport::LblPoint}, {4, &FrmReport::LblPm},        {5, &FrmReport::LblVoc},
    {6, &FrmReport::LblIsc},   {7, &FrmReport::LblCellT},     {8, &FrmReport::LblOutT},
    {9, &FrmReport::LblE},     {10, &FrmReport::LblDust},     {11, &FrmReport::LblDeg},
    {13, &FrmReport::LblCapa}, {14, &FrmReport::LblDataMeas}, {15, &FrmReport::LblDataJudge},
    {16, &FrmReport::LblFF},   {17, &FrmReport::LblVpm},      {18, &FrmReport::LblIpm},
    {19, &FrmReport::LblOhm}};

// One column set. The order of the shown columns matters, because the test adds up their widths to
// find where the next one starts.
struct LayoutCase {
    const char* modelCode; // "J" asks for column set B
    bool setA;
    std::vector<std::pair<int, int>> shown; // header, width; left to right
    std::vector<int> hidden;
};

class FrmReportLayoutTest : public ReportWindowTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(FrmReportLayoutTest, TheColumnsOfTheSetAreChainedFrom540To13935AndTheOthersHidden)
{
    const LayoutCase& c = GetParam();
    Records records = measurements(2);
    // Only the second record gets the case's model code; the first keeps its default. A single "J"
    // among the marked records is thus enough to bring up set B.
    records[1][MeasRecord::ModelCode] = c.modelCode;
    enter(records, {1, 2});
    // Stops here if entering the records chose the other set, since the positions below would then
    // be compared with the wrong columns.
    ASSERT_EQ(set().MeasLayoutA, c.setA);
    openReport();
    FrmReport& window = preview();

    // Running left edge in twips. The first column starts at 540, the next at 540 + 840 = 1380 and
    // the one after at 2220, without gaps.
    int left = 540;
    for (const auto& [title, width] : c.shown) {
        SCOPED_TRACE(testing::Message() << "header " << title);
        const platform::ui::Label& header = window.LblTitle[title];
        EXPECT_TRUE(header.Visible());
        EXPECT_EQ(header.Left(), left);
        EXPECT_EQ(header.Width(), width);
        EXPECT_EQ(header.Top(), 6420);
        EXPECT_EQ(header.Height(), 195);
        for (int row = 0; row < report::TableRows; ++row) {
            // The map gives a pointer to a member of the form, which is applied to this window to
            // reach the column's label in the given row.
            const platform::ui::Label& label = (window.*columnOfTitle.at(title))[row];
            EXPECT_TRUE(label.Visible()) << row;
            EXPECT_EQ(label.Left(), left) << row;
            EXPECT_EQ(label.Width(), width) << row;
            // The rows start where the header ends, 6420 + 195 = 6615, and follow each other every
            // 210 twips.
            EXPECT_EQ(label.Top(), 6615 + 210 * row) << row;
            EXPECT_EQ(label.Height(), 210) << row;
        }
        left += width;
    }
    // The widths of either set add up to 13395, so both tables end at 540 + 13395 = 13935. A width
    // changed in one column has to be made up for in another.
    EXPECT_EQ(left, 13935);
    // The row formula in plain numbers: 6615 + 210 * 9 = 8505.
    EXPECT_EQ(window.LblDate[9].Top(), 8505);
    // Hidden columns lose their header as well as their cells; a leftover label would lie over the
    // columns shown.
    for (const int title : c.hidden) {
        EXPECT_FALSE(window.LblTitle[title].Visible()) << title;
        for (int row = 0; row < report::TableRows; ++row)
            EXPECT_FALSE((window.*columnOfTitle.at(title))[row].Visible()) << title << ' ' << row;
    }
}

// Set B drops headers 8, 10 and 11 (870 + 480 + 810 = 2160) and takes in 17, 18 and 19 (750 + 750
// + 660 = 2160), which is why the total width stays the same.
INSTANTIATE_TEST_SUITE_P(
    ColumnSets, FrmReportLayoutTest,
    testing::Values(LayoutCase{"0", true,
                               {{0, 840}, {1, 840}, {2, 960}, {3, 1305}, {4, 750}, {5, 750}, {6, 750}, {16, 690},
                                {7, 885}, {8, 870}, {9, 855}, {10, 480}, {11, 810}, {13, 810}, {14, 750}, {15, 1050}},
                               {17, 18, 19}},
                    LayoutCase{"J", false,
                               {{0, 840}, {1, 840}, {2, 960}, {3, 1305}, {4, 750}, {5, 750}, {6, 750}, {17, 750},
                                {18, 750}, {16, 690}, {7, 885}, {9, 855}, {19, 660}, {13, 810}, {14, 750}, {15, 1050}},
                               {8, 10, 11}}));

using FrmReportLoadTest = ReportWindowTest;

TEST_F(FrmReportLoadTest, OpensAtTheTopLeftOnTheTableTabWithTheFirstStringGroups)
{
    enterMarked(3);
    // Tabs chosen before must not carry over.
    openReport();
    // Tabs are moved away from their starting values and the preview is closed, so the next
    // opening has to set them itself.
    asHandler([&] {
        preview().SSTab1.setTab(2);
        preview().SSTab2.setTab(1);
        preview().CmdBack_Click();
    });
    openReport();
    FrmReport& window = preview();
    EXPECT_EQ(window.Left(), 0);
    EXPECT_EQ(window.Top(), 0);
    // Index 1 is the table tab, the middle one of the three.
    EXPECT_EQ(window.SSTab1.Tab(), 1);
    EXPECT_EQ(window.SSTab2.Tab(), 0);
    EXPECT_TRUE(showsBuiltInLogo());
    EXPECT_EQ(window.Image1[0].Width(), 2250);
    expectLogoPlaced();
}

TEST_F(FrmReportLoadTest, ThePvColumnIsShownOnlyWhileTheDataViewShowsPvCurves)
{
    enterMarked(3);
    // The grayed state is tried too: it counts as not checked, and the PV column stays hidden.
    for (const int value : {CheckBox::Unchecked, CheckBox::Checked, CheckBox::Grayed}) {
        SCOPED_TRACE(value);
        // Set while the preview is closed, so that the opening right after it reads the new value.
        asHandler([&] { page().ChkPV_VIEW.setValue(value); });
        openReport();
        FrmReport& window = preview();
        const bool shown = value == CheckBox::Checked;
        EXPECT_EQ(window.LblWaveTitle[1].Visible(), shown);
        // The IV column does not depend on the box and stays visible in all three states.
        EXPECT_TRUE(window.LblWaveTitle[0].Visible());
        for (int row = 0; row < report::TableRows; ++row) {
            EXPECT_EQ(window.PicPV[row].Visible(), shown) << row;
            EXPECT_TRUE(window.PicIV[row].Visible()) << row;
        }
        // Closed at the end of each pass, so the next value meets a freshly opened preview.
        asHandler([&] { window.CmdBack_Click(); });
    }
}

TEST_F(FrmReportLoadTest, AStoredLogoPictureIsShownAndPlacedByItsWidth)
{
    const QString logo = path("logo.png");
    writePicture(logo, 250, 40);
    // The setting must be stored before the preview opens, because the logo is taken from it at
    // that point.
    storeLogo(logo);
    enterMarked(3);
    openReport();
    FrmReport& window = preview();
    EXPECT_EQ(window.Image1[0].Picture().size(), QSize(250, 40));
    // 250 pixels at 15 twips each give 3750.
    EXPECT_EQ(window.Image1[0].Width(), 3750);
    expectLogoPlaced();
}

// Silently; the setting is kept.
TEST_F(FrmReportLoadTest, AMissingOrCorruptStoredLogoKeepsTheBuiltInOne)
{
    // The name ends in .jpg but the content is text, so only decoding can find out that it is no
    // picture.
    const QString corrupt = path("logo.jpg");
    writeFile(corrupt, "not a picture");
    // Fifteen measurements are more than the table can show at once, which gives the scroll bar
    // something to do in the check below.
    enterMarked(15);
    for (const QString& logo : {path("gone.png"), corrupt}) {
        SCOPED_TRACE(logo.toStdString());
        storeLogo(logo);
        openReport();
        FrmReport& window = preview();
        EXPECT_TRUE(showsBuiltInLogo());
        expectLogoPlaced();
        // Falling back to the built-in logo does not clear the setting, so the stored path is
        // still there if the file comes back.
        EXPECT_EQ(storedLogo(), logo);
        EXPECT_TRUE(window.VScroll1.Enabled());
        // 15 measurements less the 10 rows in view leave 5 steps. A working bar and the right tab
        // show that loading went on after the logo had failed.
        EXPECT_EQ(window.VScroll1.Max(), 5);
        EXPECT_EQ(window.SSTab1.Tab(), 1);
        EXPECT_TRUE(dialogs().log().empty());
        asHandler([&] { window.CmdBack_Click(); });
    }
}

class FrmReportCaptionTest : public ReportWindowTest {};

TEST_F(FrmReportCaptionTest, EveryCaptionIsItsNumberedText)
{
    enterMarked(2);
    // Texts are replaced by their numbers before the preview opens, as the captions are set then.
    // Number 480, for one, reads "T480", so two texts with the same wording cannot be mistaken for
    // each other.
    numberTexts();
    openReport();
    FrmReport& w = preview();

    // A caption as shown and the number of the text it should be. All are collected first and
    // compared in one loop at the end.
    struct Caption {
        QString shown;
        int text;
    };
    std::vector<Caption> captions{{w.Caption(), texts::ReportWindowTitle},
                                  {w.Command1[FrmReport::StandardPrint].Caption(), texts::StandardPrint},
                                  {w.Command1[FrmReport::DetailedPrint].Caption(), texts::DetailedPrint},
                                  {w.SSTab1.TabCaption(0), texts::SiteTab},
                                  {w.SSTab1.TabCaption(1), texts::TableTab},
                                  {w.SSTab1.TabCaption(2), texts::EquipmentTab},
                                  {w.LblRepoMess[19].Caption(), texts::ArrayPmMax},
                                  {w.LblJudgeView.Caption(), texts::Judgement},
                                  {w.LblReportTitle.Caption(), texts::ReportTitle},
                                  {w.LblWaveTitle[0].Caption(), texts::IvColumn},
                                  {w.LblWaveTitle[1].Caption(), texts::PvColumn},
                                  {w.CmdBack.Caption(), texts::BackToMain},
                                  {w.CmdWavePrint.Caption(), texts::CurveSheet},
                                  {w.MnuPicDelete.Caption(), texts::MenuDelete},
                                  {w.LblMeasType.Caption(), texts::ViewNameMeasured},
                                  {w.FraData.Caption(), texts::ReportCustomerFrame},
                                  {w.FraJob.Caption(), texts::ReportHistoryFrame},
                                  {w.FraMakers.Caption(), texts::ContractorFrame},
                                  {w.FraArray.Caption(), texts::ReportArrayFrame},
                                  {w.FraRepoExt.Caption(), texts::ReportOtherEquipmentFrame}};
    // The numbers run along with the labels but skip one twice: labels 0 to 9 are 435 to 444,
    // labels 10 to 15 are 446 to 451 and labels 16 to 18 are 453 to 455. Label 19 is in the list
    // above.
    for (int k = 0; k < 10; ++k)
        captions.push_back({w.LblRepoMess[k].Caption(), 435 + k});
    for (int k = 10; k < 16; ++k)
        captions.push_back({w.LblRepoMess[k].Caption(), 436 + k});
    for (int k = 16; k < 19; ++k)
        captions.push_back({w.LblRepoMess[k].Caption(), 437 + k});
    // The ten labels of a group, in label order. They are listed because the numbers do not run on
    // evenly: 300 sits between 483 and 484.
    const int groupTexts[] = {481, 482, 483, 300, 484, 485, 486, 488, 489, 490};
    // Each group owns ten labels from 20 on, so label k of group g has index 20 + 10 * g + k; the
    // first label of group 1 is 30.
    for (int g = 0; g < report::Groups; ++g)
        for (int k = 0; k < 10; ++k)
            captions.push_back({w.LblRepoMess[20 + 10 * g + k].Caption(), groupTexts[k]});
    for (int g = 0; g < report::Groups; ++g) {
        const std::pair<QString, int> group[] = {
            {w.FraPowConGroup[g].Caption(), texts::ReportPowerConditionerFrame},
            {w.LblStringPm[g].Caption(), texts::ReportStringPm},
            {w.FraPmCorrect[g].Caption(), texts::GroupCoefficientFrame},
            {w.LblPmTempCorrectTitle[g].Caption(), texts::ReportPmTempCoef},
            {w.LblAlphaTitle[g].Caption(), texts::Alpha},
            {w.LblBetaTitle[g].Caption(), texts::Beta},
            {w.LblRsTitle[g].Caption(), texts::Rs},
            {w.LblKTitle[g].Caption(), texts::K},
            {w.FraGroup[g].Caption(), texts::GroupModuleFrame}};
        for (const auto& [shown, number] : group)
            captions.push_back({shown, number});
    }
    // These numbers are the preview's own: header 0 is 457 here and 405 on the curve sheet.
    // Headers 17 to 19 do follow the language here, unlike on that sheet.
    const std::pair<int, int> titles[] = {{0, 457},  {1, 458},  {2, 459},  {3, 460},  {4, 461},  {5, 462},  {6, 463},
                                          {7, 465},  {8, 466},  {9, 467},  {10, 474}, {11, 475}, {13, 492}, {14, 496},
                                          {15, 497}, {16, 507}, {17, 706}, {18, 707}, {19, 172}};
    for (const auto& [title, number] : titles)
        captions.push_back({w.LblTitle[title].Caption(), number});
    // The index in the message is the place in the order of collecting, which leads back to the
    // block that added the caption.
    for (std::size_t i = 0; i < captions.size(); ++i)
        EXPECT_EQ(captions[i].shown, T(captions[i].text)) << "caption " << i;

    // Numbered once; frames say what they hold.
    for (int g = 0; g < report::Groups; ++g)
        EXPECT_EQ(w.FraStringSel[g].Caption(), QStringLiteral("%1 T480").arg(g + 1, 2, 10, QChar('0')));
    // The number is padded with zeros to two digits, so the first group reads "01 T480" while the
    // tenth needs no padding.
    EXPECT_EQ(w.FraStringSel[9].Caption(), "10 T480");
    // Group tabs: numbers in every language.
    EXPECT_EQ(w.SSTab2.TabCaption(0), "01-05");
    EXPECT_EQ(w.SSTab2.TabCaption(1), "06-10");
}

TEST_F(FrmReportCaptionTest, TheMeasurementTypeNamesTheDataViewsTab)
{
    enterMarked(2);
    numberTexts();
    const std::pair<int, int> views[] = {
        {history::Normalised, texts::ViewNameNormalised},
        {history::Standard, texts::ViewNameStc},
        {history::Measured, texts::ViewNameMeasured}};
    for (const auto& [view, number] : views) {
        asHandler([&] { page().SSTab3.setTab(view); });
        // Makes sure that the page took the tab; otherwise the caption would be checked against
        // the wrong view.
        ASSERT_EQ(page().SSTab3.Tab(), view);
        openReport();
        EXPECT_EQ(preview().LblMeasType.Caption(), T(number)) << view;
        // The preview is closed before the next tab is chosen, so the caption comes from a new
        // opening each time.
        asHandler([&] { preview().CmdBack_Click(); });
    }
}

} // namespace
