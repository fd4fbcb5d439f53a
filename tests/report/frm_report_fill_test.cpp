// The preview's site and equipment tabs as filled.
#include "report_window_support.h"

namespace {

using report::FrmReport;

// The fixture stores a customer with two histories, "roof" and "yard", and enters the data view
// with the second one chosen. Tests change stored data through the edit callback, or change the
// program's state between entering and opening the report.
class FrmReportFillTest : public ReportWindowTest {
protected:
    // The 2 is the history's place counted from 1, while the list index of the same history is 1.
    QString yardFolder() const { return historyFolder("0001", "Alpha", 2, "yard"); }

    // The second history, "yard", is the one entered.
    void enterYard(const std::function<void(customers::CustomerState&)>& edit = [](customers::CustomerState&) {})
    {
        storeCustomerWith({"roof", "yard"}, edit);
        // One measurement for roof and two for yard: the count of 2 asserted below therefore
        // proves that yard's data was read and not roof's.
        writeHistory(folder(), measurements(1), {1});
        writeHistory(yardFolder(), measurements(2), {1, 2});
        enterDataView("0001", 1);
        // Asserted here, since the later checks would compare the wrong history if another entry
        // were chosen.
        ASSERT_EQ(page().CmbHistorySel[0].ListIndex(), 1);
        ASSERT_EQ(set().MeasCount, 2);
    }
};

TEST_F(FrmReportFillTest, TheCustomerTheChosenHistoryAndItsFiveContractorsAreShownAsStored)
{
    enterYard([](customers::CustomerState& stored) {
        // Eleven values are stored, but only the first ten have a label to compare with; the last
        // one says so itself.
        stored.CurUser = {"0001",      "Alpha",  "Arufa",    "Alpha site", "123-4567", "1 Main St, Springfield",
                          "011-1111", "022-2222", "a@b.example", "2025/01/02", "not shown"};
        // Roof gets a date, a memo and a contractor of its own, so a preview that took the first
        // history would show different texts and fail.
        stored.WorkHistoryList[0].Date = "2025/06/01";
        stored.WorkHistoryList[0].Memo = "roof memo";
        stored.WorkHistoryList[1].Date = "2025/07/01";
        stored.WorkHistoryList[1].Memo = "yard memo\r\nsecond line";
        stored.ContractorList[0].CompanyName[0] = "Roofers";
        // Each row gets its own texts, such as "Company 3" and "03-000" for n = 2, so swapped rows
        // or columns would show.
        for (int n = 0; n < customers::ContractorRows; ++n) {
            stored.ContractorList[1].CompanyName[std::size_t(n)] = QStringLiteral("Company %1").arg(n + 1);
            stored.ContractorList[1].Tel[std::size_t(n)] = QStringLiteral("0%1-000").arg(n + 1);
            stored.ContractorList[1].Charge[std::size_t(n)] = QStringLiteral("Person %1").arg(n + 1);
        }
    });
    openReport();
    FrmReport& w = preview();
    const QString customer[] = {"0001",     "Alpha",    "Arufa",       "Alpha site", "123-4567",
                                "1 Main St, Springfield", "011-1111", "022-2222", "a@b.example", "2025/01/02"};
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(w.LblData[k].Caption(), customer[k]) << k;
    // Labels 10, 11 and 15 take the date, name and memo of the chosen history; the ten before them
    // belong to the customer.
    EXPECT_EQ(w.LblData[10].Caption(), "2025/07/01");
    EXPECT_EQ(w.LblData[11].Caption(), "yard");
    // Compared with the memo the program holds after loading, so the test does not depend on how
    // the line break came through the file. The next line makes sure that both are not simply
    // empty.
    EXPECT_EQ(w.LblData[15].Caption(), program().customers.WorkHistoryList[1].Memo);
    EXPECT_TRUE(w.LblData[15].Caption().startsWith("yard memo"));
    for (int n = 0; n < customers::ContractorRows; ++n) {
        EXPECT_EQ(w.LblCompanyName[n].Caption(), QStringLiteral("Company %1").arg(n + 1)) << n;
        EXPECT_EQ(w.LblCompanyTel[n].Caption(), QStringLiteral("0%1-000").arg(n + 1)) << n;
        EXPECT_EQ(w.LblCompanyCharge[n].Caption(), QStringLiteral("Person %1").arg(n + 1)) << n;
    }
}

// The history list emptied under the open preview.
TEST_F(FrmReportFillTest, WithNoHistoryChosenTheHistoryBoxesStayEmptyAndTheRestIsFilled)
{
    enterYard([](customers::CustomerState& stored) {
        stored.WorkHistoryList[1].Date = "2025/07/01";
        stored.ContractorList[1].CompanyName[0] = "Company 1";
    });
    const QString picture = path(QStringLiteral("pictures/site.png"));
    writePicture(picture, 240, 180);
    // Set in the program's state after entering, so the path reaches the preview without being
    // stored first.
    program().customers.WorkHistoryList[1].Picture[0] = picture;
    openReport();
    FrmReport& w = preview();
    // The picture must be there first; otherwise the null picture expected at the end would prove
    // nothing.
    ASSERT_FALSE(w.ImgPic[0].Picture().isNull());

    // The preview was filled when it opened, so it has to be filled again after the list is
    // emptied.
    asHandler([&] {
        page().CmbHistorySel[0].Clear();
        w.DataView();
    });
    for (int k : {10, 11, 15})
        EXPECT_EQ(w.LblData[k].Caption(), "") << k;
    // Contractors and pictures belong to a history, so they go blank along with the date, name and
    // memo.
    EXPECT_EQ(w.LblCompanyName[0].Caption(), "");
    EXPECT_TRUE(w.ImgPic[0].Picture().isNull());
    // The customer, the table and the equipment do not depend on the history list and keep their
    // contents.
    EXPECT_EQ(w.LblData[1].Caption(), "Alpha");
    EXPECT_EQ(w.LblDate[1].Caption(), "25/06/30");
    EXPECT_EQ(w.LblData[12].Caption(), "201");
    EXPECT_TRUE(dialogs().log().empty());
}

TEST_F(FrmReportFillTest, TheEquipmentIsShownAsStoredAndOnlyNonZeroStringTotals)
{
    // The values go to group index 3 and row index 17 rather than to the first ones, so that an
    // index fixed at 0 or off by one is caught.
    enterYard([](customers::CustomerState& stored) {
        customers::ArrayLayout& array = stored.CurArray;
        array.PmMaxText = "5000";
        array.ExDataText = "Meter: M-1";
        array.Maker[3] = "Maker 4";
        array.Row[17] = {"MX-17", "010", "02", "250.0", "37.50", "8.90"};
        array.Tail[3] = {"G4", "Inverters", "PC-4"};
    });
    // A reference into the live state. The changes below must come before openReport, which fills
    // the labels from it.
    customers::ArrayLayout& array = program().customers.CurArray;
    // Unsaved, as the layout window leaves them.
    const QString totals[] = {"0", "0.0", "", "x", "12.5", "007"};
    for (int g = 0; g < 6; ++g)
        array.StringTotalPm[std::size_t(g)] = totals[g];
    array.PmTempCoef[3] = "-0.40";
    array.Alpha[3] = "0.050";
    array.Beta[3] = "-0.30";
    array.Rs[3] = "0.60";
    array.K[3] = "0.0020";
    openReport();
    FrmReport& w = preview();

    EXPECT_EQ(w.LblMeasPmMax.Caption(), "5000");
    EXPECT_EQ(w.LblExtData.Caption(), "Meter: M-1");
    EXPECT_EQ(w.LblSrMaker[3].Caption(), "Maker 4");
    // Group 0 was not edited and keeps the maker it was stored with, so the change to group 3 did
    // not spill over.
    EXPECT_EQ(w.LblSrMaker[0].Caption(), "Sunrise");
    // Pairs each label array with the text expected in its row 17, in the order of the fields
    // stored above.
    const std::pair<Labels*, QString> row17[] = {{&w.LblSerial, "MX-17"}, {&w.LblCnt, "010"},
                                                            {&w.LblCntH, "02"},      {&w.LblSrPm, "250.0"},
                                                            {&w.LblSrVoc, "37.50"},  {&w.LblSrIsc, "8.90"}};
    for (const auto& [column, text] : row17)
        EXPECT_EQ((*column)[17].Caption(), text);
    // The neighbouring row stays blank, so row 17 was not shifted by one.
    EXPECT_EQ(w.LblSerial[16].Caption(), "");
    EXPECT_EQ(w.LblPowConNo[3].Caption(), "G4");
    EXPECT_EQ(w.LblPowConMaker[3].Caption(), "Inverters");
    EXPECT_EQ(w.LblPowConSerial[3].Caption(), "PC-4");
    EXPECT_EQ(w.LblPmTemp[3].Caption(), "-0.40");
    EXPECT_EQ(w.LblAlpha[3].Caption(), "0.050");
    EXPECT_EQ(w.LblBeta[3].Caption(), "-0.30");
    EXPECT_EQ(w.LblRs[3].Caption(), "0.60");
    EXPECT_EQ(w.LblK[3].Caption(), "0.0020");
    // Zero in either spelling, an empty text and a text that is no number are left blank. Other
    // totals keep their stored spelling: "007" is shown as "007" and not as 7.
    const QString shownTotals[] = {"", "", "", "", "12.5", "007"};
    for (int g = 0; g < 6; ++g)
        EXPECT_EQ(w.LblStringTotalPm[g].Caption(), shownTotals[g]) << g;
}

// One picture file and the size its box must end up with. The width doubles as a code for the
// kinds of file that give no picture; those leave the box at its full 3600 x 2700.
struct PreviewPictureCase {
    const char* name;
    int width, height;           // pixels; 0 no file, -1 no picture, -2 cut off
    int shownWidth, shownHeight; // twips
};

class FrmReportPictureTest : public FrmReportFillTest, public testing::WithParamInterface<PreviewPictureCase> {};

// 15 twips a pixel; the box is 240 x 180 pixels. Fitted
// from its top left, proportions kept, never enlarged.
TEST_P(FrmReportPictureTest, SitePicturesAreFittedIntoTheirBoxes)
{
    const PreviewPictureCase& c = GetParam();
    enterYard();
    QString picture = path(QStringLiteral("pictures/site.jpg"));
    // A width of 0 matches none of these branches, so nothing is written and the path names a file
    // that does not exist.
    if (c.width > 0)
        writePicture(picture, c.width, c.height);
    else if (c.width == -1)
        writeFile(picture, "not a picture");
    else if (c.width == -2) {
        // A complete picture is written first, then cut to 60 bytes, so the file begins like a
        // real JPEG but has no image to decode.
        writePicture(picture, 480, 360);
        writeFile(picture, readFile(picture).left(60)); // header only
    }
    // The same file goes into each picture slot, so the four boxes must all come out alike.
    for (int n = 0; n < report::SitePictures; ++n)
        program().customers.WorkHistoryList[1].Picture[std::size_t(n)] = picture;
    openReport();
    FrmReport& w = preview();

    // Top left corners in twips. The boxes lie 3600 apart across and 2700 apart down, exactly one
    // full box, and the corner stays put when a picture makes its box smaller.
    const QPoint corners[] = {{6390, 840}, {9990, 840}, {6390, 3540}, {9990, 3540}};
    for (int n = 0; n < report::SitePictures; ++n) {
        SCOPED_TRACE(n);
        const platform::ui::Image& box = w.ImgPic[n];
        EXPECT_TRUE(box.Visible());
        EXPECT_EQ(QPoint(box.Left(), box.Top()), corners[n]);
        EXPECT_EQ(box.Width(), c.shownWidth);
        EXPECT_EQ(box.Height(), c.shownHeight);
        // The picture itself is scaled to the shown size, not just its box: 3600 x 1350 twips at
        // 15 a pixel is 240 x 90 pixels.
        if (c.width > 0)
            EXPECT_EQ(box.Picture().size(), QSize(qRound(c.shownWidth / 15.0), qRound(c.shownHeight / 15.0)));
        else
            EXPECT_TRUE(box.Picture().isNull());
    }
    // The rest is filled whatever the pictures were.
    EXPECT_EQ(w.LblData[11].Caption(), "yard");
    EXPECT_EQ(w.LblDate[1].Caption(), "25/06/30");
    EXPECT_EQ(w.LblData[12].Caption(), "201");
    EXPECT_TRUE(w.LblMeasMachine.Visible());
    EXPECT_TRUE(dialogs().log().empty());
}

// The tighter side decides the scale. A 160 x 270 picture must come down to 180 high, a factor of
// 2/3, which makes it 106.67 x 180 pixels or 1600 x 2700 twips. A 120 x 90 picture fits as it is
// and stays at 1800 x 1350.
INSTANTIATE_TEST_SUITE_P(
    Sizes, FrmReportPictureTest,
    testing::Values(PreviewPictureCase{"twice as wide as the box", 480, 180, 3600, 1350},
                    PreviewPictureCase{"as wide and one and a half times as high", 240, 270, 2400, 2700},
                    PreviewPictureCase{"two thirds as wide and one and a half times as high", 160, 270, 1600, 2700},
                    PreviewPictureCase{"half as wide and half as high", 120, 90, 1800, 1350},
                    PreviewPictureCase{"the box's size", 240, 180, 3600, 2700},
                    PreviewPictureCase{"missing", 0, 0, 3600, 2700},
                    PreviewPictureCase{"no picture", -1, 0, 3600, 2700},
                    PreviewPictureCase{"a picture cut off after its header", -2, 0, 3600, 2700}),
    caseName<PreviewPictureCase>);

TEST_F(FrmReportFillTest, AHugePictureIsDecodedAtTheSizeItIsShown)
{
    const QString picture = path(QStringLiteral("pictures/huge.jpg"));
    writeHugeJpeg(picture);
    enterYard();
    // Set after entering, like the other pictures, and before the preview is opened.
    program().customers.WorkHistoryList[1].Picture[0] = picture;
    openReport();
    const platform::ui::Image& box = preview().ImgPic[0];
    EXPECT_EQ(box.Width(), 3600);
    EXPECT_EQ(box.Height(), 2700);
    // The picture held is only as large as the box, 3600 / 15 by 2700 / 15 pixels. Its sides are
    // as 4 to 3, like the box, so it fills the box completely.
    EXPECT_EQ(box.Picture().size(), QSize(240, 180));
    EXPECT_EQ(preview().LblData[12].Caption(), "201");
}

} // namespace
