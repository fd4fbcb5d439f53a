// Where the controls of the report preview stand at design, in twips of their container. The
// pages of a tab control place their controls from the control's top left corner, strip included.
#include "report/frm_report.h"

#include "platform/ui/colour.h"
#include "platform/ui/fonts.h"
#include "program.h"
#include "report/built_in_logo.h"
#include "report/preview_columns.h"
#include "report/table_cell.h"

namespace report {

using namespace platform::ui;

namespace {

constexpr double TableFontPoints = 8.25;
constexpr std::uint32_t ValueBack = rgb(255, 255, 255);
constexpr std::uint32_t HeaderBack = rgb(0xC0, 0xC0, 0xC0);
constexpr std::uint32_t JudgeNoteBack = 0xFFFFC0; // &H00BBGGRR: pale cyan

// A field's value: white, framed, one line.
Label& valueLabel(Label& label, int left, int top, int width, int height = 255)
{
    label.Move(left, top, width, height);
    label.setBackColor(ValueBack);
    label.setBorder(true);
    return label;
}

Label& nameLabel(Label& label, int left, int top, int width, int height = 255)
{
    label.Move(left, top, width, height);
    label.setTransparent(true);
    return label;
}

// One font size for the cells of both the measurement table and the equipment blocks.
Label& tableLabel(Label& label, std::uint32_t back) { return tableCell(label, TableFontPoints, back); }

Label& headerLabel(Label& label) { return tableLabel(label, HeaderBack); }

} // namespace

// Creates and places the controls first, then connects their events. Handlers of control arrays
// receive the index of the element that fired, so one handler serves the whole array.
FrmReport::FrmReport(Program& program) : Form(program.runtime), program_(program)
{
    designWindow();
    designSiteTab();
    designTableTab();
    designEquipmentTab();
    VScroll1.Change = [this] { VScroll1_Change(); };
    CmdBack.Click = [this] { CmdBack_Click(); };
    Command1.on(&CommandButton::Click, [this](int index) { Command1_Click(index); });
    CmdWavePrint.Click = [this] { CmdWavePrint_Click(); };
    Image1.on(&Image::DblClick, [this](int index) { Image1_DblClick(index); });
    Image1.on(&Image::MouseDown, [this](int index, int button, int shift) { Image1_MouseDown(index, button, shift); });
    MnuPicDelete.Click = [this] { MnuPicDelete_Click(); };
    PicPV.on(&PictureBox::DblClick, [this](int index) { PicPV_DblClick(index); });
    PicIV.on(&PictureBox::DblClick, [this](int index) { PicIV_DblClick(index); });
}

void FrmReport::designWindow()
{
    setFont(QString::fromLatin1(fonts::Gothic), 9);
    setClientSize(14265, 10110);
    setBorderStyle(BorderStyle::Sizable);
    Command1.add(0, *this).Move(120, 60, 1455, 375);
    Command1.add(1, *this).Move(120, 420, 1455, 375);
    CmdWavePrint.Move(120, 840, 1455, 375);
    CmdBack.Move(1620, 840, 1455, 375);
    LblReportTitle.Move(0, 540, 14175, 360);
    LblReportTitle.setFont(QString::fromLatin1(fonts::Gothic), 18, true);
    LblReportTitle.setAlignment(Alignment::Center);
    LblReportTitle.setTransparent(true);
    LblMeasMachine.Move(8910, 930, 5265, 255);
    LblMeasMachine.setAlignment(Alignment::Right);
    LblMeasMachine.setTransparent(true);
    // Both images get the same place and the same built-in logo, but Image2 is hidden below. The
    // mouse handlers are connected to Image1 alone.
    for (Image* logo : {&Image2, &Image1.add(0, *this)}) {
        logo->Move(11910, 60, 2250, 450);
        logo->setPicture(builtInLogo());
    }
    Image2.setVisible(false);
    SSTab1.Move(30, 1260, 14205, 8835);
    MnuPicDeleteMenu.setVisible(false);
}

void FrmReport::designSiteTab()
{
    FraData.Move(300, 750, 6015, 3465);
    FraJob.Move(300, 4680, 6015, 3645);
    // One index runs through both frames: the customer fields lie in FraData, the rest in FraJob,
    // where the tops start again. Label 10 is at 300 in its frame, label 12 at 920.
    for (int k = 0; k < DataLabels; ++k) {
        const bool customer = k < CustomerFields;
        Frame& frame = customer ? FraData : FraJob;
        const int top = 300 + 310 * (customer ? k : k - CustomerFields);
        nameLabel(LblRepoMess.add(k, frame), 150, top + 30, 1650);
        // The memo takes the rest of its frame, over several lines.
        const int height = k == 15 ? 3645 - top - 150 : 255;
        // Besides the memo, label 5 wraps too: it is the address in the order of customerFields.
        valueLabel(LblData.add(k, frame), 1830, top, 4035, height).setWordWrap(k == 15 || k == 5);
    }

    FraMakers.Move(6420, 6330, 7185, 2025);
    // Shared by the heads and the rows beneath them, so a column keeps its line. Each column
    // starts 45 after the one before it ends.
    const int lefts[] = {60, 4290, 5730};
    const int widths[] = {4185, 1395, 1395};
    for (int c = 0; c < 3; ++c)
        nameLabel(LblRepoMess.add(16 + c, FraMakers), lefts[c], 210, widths[c], 240).setAlignment(Alignment::Center);
    for (int k = 0; k < customers::ContractorRows; ++k) {
        const int top = 450 + 300 * k;
        valueLabel(LblCompanyName.add(k, FraMakers), lefts[0], top, widths[0]);
        valueLabel(LblCompanyTel.add(k, FraMakers), lefts[1], top, widths[1]);
        valueLabel(LblCompanyCharge.add(k, FraMakers), lefts[2], top, widths[2]);
    }

    // Two by two with no gap: 6390 + 3600 = 9990 across and 840 + 2700 = 3540 down.
    const int pictureLefts[] = {6390, 9990, 6390, 9990};
    const int pictureTops[] = {840, 840, 3540, 3540};
    for (int n = 0; n < SitePictures; ++n)
        ImgPic.add(n, SSTab1.page(0)).Move(pictureLefts[n], pictureTops[n], 3600, 2700);
}

void FrmReport::designTableTab()
{
    Container& page = SSTab1.page(1);
    PicWave.Move(180, 420, 13815, 5745);
    PicWave.setBackColor(rgb(255, 255, 255));
    PicWave.setBorder(true);
    LblMeasType.Move(120, 120, 1980, 180);
    LblMeasType.setTransparent(true);
    tableLabel(LblJudgeView, JudgeNoteBack).Move(11325, 6180, 2595, 225);
    // The PV head, index 1, stands left of the IV head, index 0. The swatches below keep these
    // lefts, and the second column ends at 540, where TableLeft starts the table.
    headerLabel(LblWaveTitle.add(1, page)).Move(60, 6420, 240, 195);
    headerLabel(LblWaveTitle.add(0, page)).Move(300, 6420, 240, 195);
    for (int i = 0; i < TableRows; ++i) {
        for (auto [swatches, left] : {std::pair{&PicPV, 60}, std::pair{&PicIV, 300}}) {
            PictureBox& swatch = swatches->add(i, page);
            // The first row starts right under the heads, at 6420 + 195 = 6615, and row 3 is at
            // 7245.
            swatch.Move(left, 6615 + 210 * i, 240, 210);
            swatch.setBorder(true);
            swatch.setBackColor(ValueBack);
        }
    }
    // The load sizes and places every header and cell it shows.
    for (int c = 0; c < ReportColumns; ++c) {
        headerLabel(LblTitle.add(tableTitle(ReportColumn(c)), page));
        for (int i = 0; i < TableRows; ++i)
            tableLabel(tableColumn(ReportColumn(c)).add(i, page), ValueBack);
    }
    // As tall as the head and ten rows: 195 + 10 * 210 = 2295.
    VScroll1.Move(13950, 6420, 195, 2295);
    VScroll1.setMin(0);
    VScroll1.setSmallChange(1);
    // A click beside the thumb moves as far as one on an arrow, a single step.
    VScroll1.setLargeChange(1);
}

void FrmReport::designEquipmentTab()
{
    FraArray.Move(90, 360, 13935, 8415);
    nameLabel(LblRepoMess.add(19, FraArray), 300, 750, 3700);
    // The font is set on the label that valueLabel returns, so this one value is larger than the
    // others.
    valueLabel(LblMeasPmMax, 4050, 690, 2175, 315).setFont(QString::fromLatin1(fonts::Gothic), 14.25, false);
    LblMeasPmMax.setVerticallyCentred(true);
    FraRepoExt.Move(7830, 120, 4935, 1005);
    valueLabel(LblExtData, 180, 180, 4575, 765).setWordWrap(true);
    SSTab2.Move(300, 1140, 13275, 7245);
    // The captions match the split in designGroup, five groups to a page.
    SSTab2.setTabCaption(0, QStringLiteral("01-05"));
    SSTab2.setTabCaption(1, QStringLiteral("06-10"));
    for (int g = 0; g < Groups; ++g)
        designGroup(g);
}

// Builds one group's block: the modules and the coefficients inside an outer frame, and the power
// conditioner in a frame of its own below. Each label index is derived from g, so a group must be
// designed just once.
void FrmReport::designGroup(int g)
{
    Container& page = SSTab2.page(g / 5);
    // Three blocks in the upper row and two in the lower. Group 8 is on page 1 in slot 3, so its
    // left is 150 and it sits 3420 lower.
    const int slot = g % 5;
    const int left = 150 + 4320 * (slot % 3);
    const int lowerRow = 3420 * (slot / 3);
    Frame& outer = FraStringSel.add(g, page);
    outer.Move(left, 360 + lowerRow, 4275, 2805);

    Frame& rows = FraGroup.add(g, outer);
    rows.Move(60, 180, 4155, 2055);
    // The ten labels of a group start at 20 + 10 * g, clear of 0 to 19 used elsewhere in the
    // window. LanguageInitial relies on the same sum.
    nameLabel(LblRepoMess.add(20 + 10 * g, rows), 90, 210, 1200, 195);
    tableLabel(LblSrMaker.add(g, rows), ValueBack).Move(1320, 195, 2265, 195);
    nameLabel(LblStringPm.add(g, rows), 1320, 390, 1590, 195).setAlignment(Alignment::Right);
    tableLabel(LblStringTotalPm.add(g, rows), ValueBack).Move(2940, 390, 645, 195);
    // Each left is the one before plus its width, such as 90 + 1365 = 1455, so the cells touch. A
    // changed width means moving the lefts after it.
    const int lefts[] = {90, 1455, 1890, 2325, 2910, 3495};
    const int widths[] = {1365, 435, 435, 585, 585, 585};
    // The order must match texts::GroupColumns, which captions the heads by the same position.
    ControlArray<Label>* columns[] = {&LblSerial, &LblCnt, &LblCntH, &LblSrPm, &LblSrVoc, &LblSrIsc};
    for (int c = 0; c < 6; ++c) {
        headerLabel(LblRepoMess.add(21 + 10 * g + c, rows)).Move(lefts[c], 600, widths[c], 180);
        // The rows of all groups share one array per column, so row j of group g is at
        // RowsPerBlock * g + j.
        for (int j = 0; j < customers::RowsPerBlock; ++j)
            tableLabel(columns[c]->add(customers::RowsPerBlock * g + j, rows), ValueBack).Move(lefts[c], 780 + 195 * j, widths[c], 195);
    }

    Frame& coefficients = FraPmCorrect.add(g, outer);
    coefficients.Move(60, 1980, 4155, 795);
    // Titles and values are paired by position, so both lists and the widths need the same order.
    ControlArray<Label>* titles[] = {&LblPmTempCorrectTitle, &LblAlphaTitle, &LblBetaTitle, &LblRsTitle, &LblKTitle};
    ControlArray<Label>* values[] = {&LblPmTemp, &LblAlpha, &LblBeta, &LblRs, &LblK};
    const int coefficientWidths[] = {1335, 675, 675, 675, 675};
    // x must grow before k does, so that it moves by the width of the column just placed: 60,
    // 1395, 2070, 2745, 3420.
    for (int k = 0, x = 60; k < 5; x += coefficientWidths[k], ++k) {
        headerLabel(titles[k]->add(g, coefficients)).Move(x, 240, coefficientWidths[k], 195);
        tableLabel(values[k]->add(g, coefficients), ValueBack).Move(x, 435, coefficientWidths[k], 210);
    }

    // This frame's parent is the page, not the outer frame, so it needs the block's left and row
    // offset again.
    Frame& powerConditioner = FraPowConGroup.add(g, page);
    powerConditioner.Move(left, 3120 + lowerRow, 4275, 675);
    ControlArray<Label>* tail[] = {&LblPowConNo, &LblPowConMaker, &LblPowConSerial};
    const int tailLefts[] = {90, 1020, 2610};
    const int tailWidths[] = {900, 1560, 1575};
    for (int k = 0; k < 3; ++k) {
        // Heads 27 to 29 of the group's ten, captioned from texts::PowerConditionerFields in this
        // order.
        headerLabel(LblRepoMess.add(27 + 10 * g + k, powerConditioner))
            .Move(tailLefts[k], 225, tailWidths[k], 195);
        tableLabel(tail[k]->add(g, powerConditioner), ValueBack).Move(tailLefts[k], 420, tailWidths[k], 210);
    }
}

ControlArray<Label>& FrmReport::tableColumn(ReportColumn column)
{
    // Position is the ReportColumn value, so the order must follow the enum, with LblFF after the
    // judgement columns. A column added to the enum but not here would leave a null pointer, which
    // is dereferenced below.
    ControlArray<Label>* columns[ReportColumns] = {&LblDate, &LblTime,  &LblCode,     &LblPoint,     &LblPm,
                                                   &LblVoc,  &LblIsc,   &LblCellT,    &LblOutT,      &LblE,
                                                   &LblDust, &LblDeg,   &LblCapa,     &LblDataMeas,  &LblDataJudge,
                                                   &LblFF,   &LblVpm,   &LblIpm,      &LblOhm};
    return *columns[column];
}

} // namespace report
