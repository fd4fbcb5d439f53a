// The preview's design, in twips of each container.
// Tab pages count from the tab control's top left.
#include "report/ui/frm_report.h"

#include "platform/ui/colour.h"
#include "platform/ui/fonts.h"
#include "program.h"
#include "report/core/preview_columns.h"
#include "report/report_pictures.h"
#include "report/table_cell.h"

namespace report {

using namespace platform::ui;

namespace {

constexpr double TableFontPoints = 8.25;
constexpr std::uint32_t ValueBack = rgb(255, 255, 255);
constexpr std::uint32_t HeaderBack = rgb(0xC0, 0xC0, 0xC0);
constexpr std::uint32_t JudgeNoteBack = 0xFFFFC0; // &H00BBGGRR: pale cyan
// One line of Japanese text plus border.
constexpr int Cell = 225;

// One line, a pixel clear of the border each side.
Label& valueLabel(Label& label, int left, int top, int width, int height = 255)
{
    label.Move(left, top, width, height);
    label.setBackColor(ValueBack);
    label.setBorder(true);
    label.setVerticallyCentred(true);
    return label;
}

// Transparent, so the frame behind shows through. Like the other helpers it returns the label,
// which lets callers chain a Move, font or alignment.
Label& nameLabel(Label& label, int left, int top, int width, int height = 255)
{
    label.Move(left, top, width, height);
    label.setTransparent(true);
    return label;
}

// The common look of table cells. It sets no position, so the caller has to move the label itself
// or leave that to the load.
Label& tableLabel(Label& label, std::uint32_t back) { return tableCell(label, TableFontPoints, back); }

Label& headerLabel(Label& label) { return tableLabel(label, HeaderBack); }

// Takes the table font from tableLabel, then turns off the border and background. These calls must
// come after tableLabel, or its cell style would win.
Label& captionLabel(Label& label, int left, int top, int width)
{
    tableLabel(label, ValueBack).Move(left, top, width, Cell);
    label.setBorder(false);
    label.setTransparent(true);
    label.setAlignment(Alignment::Left);
    return label;
}
} // namespace

// The controls are built first and the handlers attached afterwards. Array elements exist only
// once the four design calls have run, and everything that later fills the preview indexes them
// without checking. No captions are set here; LanguageInitial does that.
FrmReport::FrmReport(Program& program)
    : Form(program.runtime), program_(program), chart_({program, program.history, program.plot, program.dataView})
{
    designWindow();
    designSiteTab();
    designTableTab();
    designEquipmentTab();
    VScroll1.Change = {"VScroll1_Change", [this] { VScroll1_Change(); }};
    CmdBack.Click = {"CmdBack_Click", [this] { CmdBack_Click(); }};
    Command1.on(&CommandButton::Click, {"Command1_Click", [this](int index) { Command1_Click(index); }});
    CmdWavePrint.Click = {"CmdWavePrint_Click", [this] { CmdWavePrint_Click(); }};
    Image1.on(&Image::DblClick, {"Image1_DblClick", [this](int index) { Image1_DblClick(index); }});
    Image1.on(&Image::MouseDown, {"Image1_MouseDown",
                                  [this](int index, int button, int shift) { Image1_MouseDown(index, button, shift); }});
    MnuPicDelete.Click = {"MnuPicDelete_Click", [this] { MnuPicDelete_Click(); }};
    PicPV.on(&PictureBox::DblClick, {"PicPV_DblClick", [this](int index) { PicPV_DblClick(index); }});
    PicIV.on(&PictureBox::DblClick, {"PicIV_DblClick", [this](int index) { PicIV_DblClick(index); }});
}

void FrmReport::designWindow()
{
    setFont(QString::fromLatin1(fonts::Gothic), 9);
    setClientSize(14265, 10110);
    setBorderStyle(BorderStyle::Sizable);
    Command1.add(StandardPrint, *this).Move(120, 60, 1455, 375);
    Command1.add(DetailedPrint, *this).Move(120, 420, 1455, 375);
    CmdWavePrint.Move(120, 840, 1455, 375);
    CmdBack.Move(1620, 840, 1455, 375);
    LblReportTitle.Move(0, 540, 14175, 360);
    LblReportTitle.setFont(QString::fromLatin1(fonts::Gothic), 18, true);
    LblReportTitle.setAlignment(Alignment::Center);
    LblReportTitle.setTransparent(true);
    // Wide enough that many models stay whole: smaller,
    // or on two lines.
    const int lineLeft = CmdBack.Left() + CmdBack.Width() + 150;
    // Starts right of the Back button, at 1620 + 1455 + 150 = 3225, and ends at the title's right
    // edge, 14175. Its top at 930 lies just below the title, which ends at 900.
    LblMeasMachine.Move(lineLeft, 930, LblReportTitle.Width() - lineLeft, 255);
    LblMeasMachine.setAlignment(Alignment::Right);
    LblMeasMachine.setTransparent(true);
    LblMeasMachine.setWordWrap(true);
    LblMeasMachine.setShrinkToFit(true);
    // Both images get the same place and the built-in picture. Image2 stays hidden and keeps that
    // picture, so the logo commands can put it back into Image1 after another logo was shown.
    for (Image* logo : {&Image2, &Image1.add(0, *this)}) {
        logo->Move(11910, 60, 2250, 450);
        logo->setPicture(builtInLogo());
    }
    Image2.setVisible(false);
    SSTab1.Move(30, 1260, 14205, 8835);
    // The menu is hidden as a menu heading and only opened as a popup over the logo.
    MnuPicDeleteMenu.setVisible(false);
}

void FrmReport::designSiteTab()
{
    // Two address lines, as page 1; longer shrinks.
    constexpr int AddressField = 5, MemoField = 15, FieldPitch = 310, AddressHeight = 450;
    FraData.Move(300, 750, 6015, 3465 + AddressHeight - 255);
    FraJob.Move(300, 4680, 6015, 3645);
    // One index runs through both frames: the first CustomerFields labels go into FraData, the
    // others into FraJob, where the rows start again from the top.
    for (int k = 0; k < DataLabels; ++k) {
        const bool customer = k < CustomerFields;
        Frame& frame = customer ? FraData : FraJob;
        // The address box is 195 higher than a normal one, so the customer rows after it move down
        // by that much. A customer row at k = 6 starts at 300 + 310 * 6 + 195 = 2355, clear of the
        // address, which ends at 2300. FraData is made higher by the same 195.
        const int below = customer && k > AddressField ? AddressHeight - 255 : 0;
        const int top = 300 + FieldPitch * (customer ? k : k - CustomerFields) + below;
        nameLabel(LblRepoMess.add(k, frame), 150, top + 30, 1650);
        // The memo fills the rest of its frame.
        const int height = k == MemoField ? 3645 - top - 150 : k == AddressField ? AddressHeight : 255;
        Label& value = valueLabel(LblData.add(k, frame), 1830, top, 4035, height);
        // Memo and address both wrap. The memo starts at the top of its box because it can run to
        // many lines, and only the address shrinks to fit.
        value.setWordWrap(k == MemoField || k == AddressField);
        value.setVerticallyCentred(k != MemoField);
        value.setShrinkToFit(k == AddressField);
    }

    FraMakers.Move(6420, 6330, 7185, 2025);
    // Shared by the headings and the three value columns below them, so each heading keeps the
    // left edge and width of its column.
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

    // A two by two block without gaps: 6390 + 3600 = 9990 across and 840 + 2700 = 3540 down. The
    // lower row ends at 6240, above the contractor frame at 6330.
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
    // The view's name clears the centred chart title in
    // either language; a longer one shrinks, never cut.
    LblMeasType.Move(120, 120, 4500, 210);
    LblMeasType.setTransparent(true);
    LblMeasType.setShrinkToFit(true);
    tableLabel(LblJudgeView, JudgeNoteBack).Move(11325, 6180, 2595, 225);
    // Title 1 stands over the PicPV swatches at 60 and title 0 over the PicIV swatches at 300.
    // Both end at 6420 + 195 = 6615, where the first swatch row begins.
    headerLabel(LblWaveTitle.add(1, page)).Move(60, 6420, 240, 195);
    headerLabel(LblWaveTitle.add(0, page)).Move(300, 6420, 240, 195);
    // Both swatches of a row share the index i, which is also the row index of the table labels,
    // so one row number reaches the whole line.
    for (int i = 0; i < TableRows; ++i) {
        for (auto [swatches, left] : {std::pair{&PicPV, 60}, std::pair{&PicIV, 300}}) {
            PictureBox& swatch = swatches->add(i, page);
            swatch.Move(left, 6615 + 210 * i, 240, 210);
            swatch.setBorder(true);
            swatch.setBackColor(ValueBack);
        }
    }
    // The load sizes and places them.
    for (int c = 0; c < ReportColumns; ++c) {
        // The title's index comes from tableTitle and need not equal the column number. The cells
        // are added through tableColumn, so every column has TableRows labels before
        // emptyTableRows or fillRow indexes them.
        headerLabel(LblTitle.add(tableTitle(ReportColumn(c)), page));
        for (int i = 0; i < TableRows; ++i)
            tableLabel(tableColumn(ReportColumn(c)).add(i, page), ValueBack).setShrinkToFit(c != Point); // the point is cut instead
    }
    VScroll1.Move(13950, 6420, 195, 2295);
    VScroll1.setMin(0);
    VScroll1.setSmallChange(1);
    VScroll1.setLargeChange(1);
}

namespace {

// Five groups a page, three above, two below; combined Pm
// and other equipment take the sixth place on both pages.
constexpr int GroupWidth = 4320, GroupTop = 360, GroupPitch = 3885;
// Places count from 0, three to a row, so place 5 is column 5 % 3 = 2 in row 5 / 3 = 1, the lower
// right. The five groups of a page use places 0 to 4.
constexpr int GroupsLeft = 150, SixthPlace = 5;

} // namespace

void FrmReport::designEquipmentTab()
{
    FraArray.Move(90, 360, 13935, 8415);
    SSTab2.Move(300, 225, 13275, 8160);
    // These captions are digits only, so they are set once here and LanguageInitial leaves them
    // alone.
    SSTab2.setTabCaption(0, QStringLiteral("01-05"));
    SSTab2.setTabCaption(1, QStringLiteral("06-10"));
    for (int g = 0; g < Groups; ++g)
        designGroup(g);

    // These controls belong to FraArray, not to a tab page, so the tab control's own position is
    // added to the place on the page. That gives left 300 + 150 + 4320 * 2 + 90 = 9180 and top 225
    // + 360 + 3885 + 60 = 4530.
    const int left = SSTab2.Left() + GroupsLeft + GroupWidth * (SixthPlace % 3) + 90;
    const int top = SSTab2.Top() + GroupTop + GroupPitch * (SixthPlace / 3) + 60;
    nameLabel(LblRepoMess.add(19, FraArray), left, top, 4095);
    valueLabel(LblMeasPmMax, left, top + 300, 2175, 375).setFont(QString::fromLatin1(fonts::Gothic), 14.25, false);
    FraRepoExt.Move(left, top + 840, 4095, 1500);
    valueLabel(LblExtData, 120, 240, 3855, 1140).setWordWrap(true);
    LblExtData.setVerticallyCentred(false);
    // Over the group tabs' empty place, which would hide them.
    for (Control* shown : std::initializer_list<Control*>{&LblRepoMess[19], &LblMeasPmMax, &FraRepoExt})
        shown->ZOrder();
}

// Columns fit headings in either language.
void FrmReport::designGroup(int g)
{
    // Five groups fill a page. Group g = 9 goes to page 1, slot 4, which is column 1 in row 1:
    // left 150 + 4320 = 4470 and top 360 + 3885 = 4245.
    Container& page = SSTab2.page(g / 5);
    const int slot = g % 5;
    const int left = GroupsLeft + GroupWidth * (slot % 3);
    const int top = GroupTop + GroupPitch * (slot / 3);
    Frame& outer = FraStringSel.add(g, page);

    Frame& modules = FraGroup.add(g, outer);
    // Below the frame's edge, which would cross a caption.
    modules.Move(45, 180, 4185, 2085);
    // First of the group's ten labels in LblRepoMess. The headings below take 21 to 26 and the
    // power conditioner 27 to 29, each plus 10 * g; LanguageInitial depends on this numbering.
    nameLabel(LblRepoMess.add(20 + 10 * g, modules), 90, 225, 1200, Cell);
    tableLabel(LblSrMaker.add(g, modules), ValueBack).Move(1320, 225, 2820, Cell);
    nameLabel(LblStringPm.add(g, modules), 1320, 465, 2040, Cell).setAlignment(Alignment::Right);
    tableLabel(LblStringTotalPm.add(g, modules), ValueBack).Move(3450, 465, 690, Cell);
    // Each column begins where the one before ends: 45 + 1185 = 1230, 1230 + 450 = 1680, and so on
    // up to 3570 + 570 = 4140. That is also the right edge of the maker and total boxes above, so
    // a changed width means moving the lefts after it.
    const int lefts[] = {45, 1230, 1680, 2460, 3000, 3570};
    const int widths[] = {1185, 450, 780, 540, 570, 570};
    ControlArray<Label>* columns[] = {&LblSerial, &LblCnt, &LblCntH, &LblSrPm, &LblSrVoc, &LblSrIsc};
    for (int c = 0; c < 6; ++c) {
        headerLabel(LblRepoMess.add(21 + 10 * g + c, modules)).Move(lefts[c], 705, widths[c], Cell);
        // The module labels of all groups lie in one flat array per column, RowsPerBlock to a
        // group. The heading takes the line at 705, so row j = 0 starts at 930.
        for (int j = 0; j < customers::RowsPerBlock; ++j)
            tableLabel(columns[c]->add(customers::RowsPerBlock * g + j, modules), ValueBack)
                .Move(lefts[c], 705 + Cell * (j + 1), widths[c], Cell);
    }

    // Two rows of headings over values.
    Frame& coefficients = FraPmCorrect.add(g, outer);
    coefficients.Move(45, 2265, 4185, 1125);
    // Pairs a heading with its value, which is placed directly below it at the same left and
    // width.
    struct Coefficient {
        ControlArray<Label>* title;
        ControlArray<Label>* value;
        int left, top, width;
    };
    // Both rows span 45 to 4140. A heading at 195 has its value at 420, which ends at 645, exactly
    // where the second row's headings start.
    const Coefficient coefficientCells[] = {{&LblPmTempCorrectTitle, &LblPmTemp, 45, 195, 1725},
                                            {&LblAlphaTitle, &LblAlpha, 1770, 195, 1185},
                                            {&LblBetaTitle, &LblBeta, 2955, 195, 1185},
                                            {&LblRsTitle, &LblRs, 45, 645, 2040},
                                            {&LblKTitle, &LblK, 2085, 645, 2055}};
    for (const Coefficient& cell : coefficientCells) {
        headerLabel(cell.title->add(g, coefficients)).Move(cell.left, cell.top, cell.width, Cell);
        tableLabel(cell.value->add(g, coefficients), ValueBack).Move(cell.left, cell.top + Cell, cell.width, Cell);
    }
    outer.Move(left, top, 4275, 3420);

    // The power conditioner on one line.
    Frame& powerConditioner = FraPowConGroup.add(g, page);
    // Uses the outer frame's height, so that frame must have been moved first. The two heights,
    // 3420 + 465, add up to GroupPitch, 3885; making either frame higher would run into the group
    // below.
    powerConditioner.Move(left, top + outer.Height(), 4275, 465);
    ControlArray<Label>* tail[] = {&LblPowConNo, &LblPowConMaker, &LblPowConSerial};
    const int captionWidths[] = {450, 720, 450};
    const int boxWidths[] = {345, 1050, 870};
    // x advances before k, so the step uses the widths of the pair just placed. It runs 90, 990,
    // 2865, and the last box ends at 2865 + 450 + 45 + 870 = 4230, inside the frame's 4275.
    for (int k = 0, x = 90; k < 3; x += captionWidths[k] + 45 + boxWidths[k] + 60, ++k) {
        captionLabel(LblRepoMess.add(27 + 10 * g + k, powerConditioner), x, 210, captionWidths[k]);
        tableLabel(tail[k]->add(g, powerConditioner), ValueBack)
            .Move(x + captionWidths[k] + 45, 210, boxWidths[k], Cell);
    }
}

// Maps a column number to its label array. The list must follow the order of ReportColumn, since
// an exchanged pair would still compile and show values under the wrong titles. The column must be
// below ReportColumns; there is no check.
ControlArray<Label>& FrmReport::tableColumn(ReportColumn column)
{
    ControlArray<Label>* columns[ReportColumns] = {&LblDate, &LblTime,  &LblCode,     &LblPoint,     &LblPm,
                                                   &LblVoc,  &LblIsc,   &LblCellT,    &LblOutT,      &LblE,
                                                   &LblDust, &LblDeg,   &LblCapa,     &LblDataMeas,  &LblDataJudge,
                                                   &LblFF,   &LblVpm,   &LblIpm,      &LblOhm};
    return *columns[column];
}

} // namespace report
