// The equipment sheet's design, twips. Every colour is set so
// it prints the same under any desktop scheme.
#include "report/print/ui/frm_print_report_page2.h"

#include "platform/print/printer.h"
#include "platform/ui/fonts.h"

namespace report::print {

using namespace platform::ui;

namespace {

// Groups 0 to 4 fill the left column and the next five the right. An eleventh group would land
// exactly on group 5.
constexpr int GroupsPerColumn = 5;
constexpr int GroupPitch = 2640;
// Not quite the groups' pitch.
constexpr int PowerConditionerTops[GroupsPerColumn] = {3630, 6255, 8910, 11550, 14190};

// A frame is 5475 wide, so the left column ends at 5535, 45 twips short of the right one.
int groupLeft(int group) { return group < GroupsPerColumn ? 60 : 5580; }
int groupSlot(int group) { return group % GroupsPerColumn; }

// Cell lower than a line: centred, loses leading not foot.
Label& oneLineCell(Label& label, int left, int top, int width, int height, Alignment alignment)
{
    sheetValue(label, left, top, width, height, alignment).setVerticallyCentred(true);
    return label;
}

// The default height of 195 is 15 more than the 180 pitch of the module rows, so stacked cells
// overlap slightly and leave no gap.
Label& numberCell(Label& label, int left, int top, int width, int height = 195)
{
    return oneLineCell(label, left, top, width, height, Alignment::Center);
}

Label& textCell(Label& label, int left, int top, int width, int height = 195)
{
    return oneLineCell(label, left, top, width, height, Alignment::Left);
}

// Between a box's name and the box.
constexpr int CaptionGap = 90;
// Works back from the box: a box at 4185 with a caption 2610 wide puts the caption at 4185 - 90 -
// 2610 = 1485. Both must have the same parent, and the box must already be placed. Callers place
// it inside the argument list, which is evaluated before this body runs.
void captionBefore(Label& caption, const Label& box, int width)
{
    sheetCaption(caption, box.Left() - CaptionGap - width, box.Top(), width, box.Height(), Alignment::Right)
        .setVerticallyCentred(true);
}

} // namespace

FrmPrintReportPage2::FrmPrintReportPage2(services::ProgramBasics& basics)
    : PageWindow(basics, {11340, 16125, platform::print::Portrait, 390,
                           QStringLiteral("Command1_Click")})
{
    designWindow();
    designArrayFrame();
    // The three frames of a group overlap from top to bottom, so they are created in that order
    // for each later one to cover the foot of the one before.
    for (int g = 0; g < customers::BlockCount; ++g) {
        designGroup(g);
        designCorrection(g);
        designPowerConditioner(g);
    }
}

void FrmPrintReportPage2::designWindow()
{
    // Holds until print resizes the client area to 11340 - 45 = 11295 by 15795. showLogo runs
    // before that, from fill, and so measures with this width.
    setClientSize(11250, 15795);
    Command1.Move(60, 60, 1455, 555);
    sheetCaption(LblReportTitle, 0, 450, 11265, 420, Alignment::Center).setFont(QString::fromLatin1(fonts::Gothic), 18, true);
    LblPrintDate.Move(9510, 690, 1620, 180);
    sheetCaption(LblPage, 10080, 15570, 1080, 180, Alignment::Right).setAutoSize(true);
    LblPage.setVisible(false);
}

void FrmPrintReportPage2::designArrayFrame()
{
    // Ends at 900 + 14655 = 15555, just above the page label at 15570.
    sheetFrame(FraArray, 60, 900, 11145, 14655);
    sheetCaption(LblRepoMess.add(0, FraArray), 210, 600, 2490, 180, Alignment::Right);
    numberCell(LblCalcPmMax, 2760, 570, 1755, 255);
    // Ends at 1365 within FraArray, clear of the first group frame at 1410.
    sheetFrame(FraRepoExt, 6090, 150, 4935, 1215);
    // Lines past the box are cut.
    sheetValue(LblExtData, 270, 210, 4575, 945).setWordWrap(true);
}

void FrmPrintReportPage2::designGroup(int g)
{
    // The next frame covers the last 75 twips.
    Frame& group = sheetFrame(FraGroup.add(g, FraArray), groupLeft(g), 1410 + GroupPitch * groupSlot(g), 5475, 1575);
    captionBefore(LblRepoMess.add(10 * g + 1, group), textCell(LblModuleMaker.add(g, group), 1380, 180, 1575), 1290);
    // Its caption starts at 4740 - 90 - 1605 = 3045, clear of the maker's box, which ends at 2955.
    const Label& stringPm = numberCell(LblStringTotalPm.add(g, group), 4740, 180, 645);
    captionBefore(LblStringPm.add(g, group), stringPm, 1605);
    Line& rule = Line1.add(g, group);
    // Runs between the foot of the top boxes at 375 and the headings at 390.
    rule.setPoints(150, 382, 5340, 382);
    rule.setBorderColor(SheetBlack);

    // Each heading as wide as its column.
    ControlArray<Label>* columns[] = {&LblModuleCode, &LblModuleCnt, &LblModuleCntH,
                                      &LblModulePm,   &LblModuleVoc, &LblModuleIsc};
    const int lefts[] = {300, 1845, 2370, 3195, 3900, 4605};
    const int widths[] = {1500, 480, 780, 660, 660, 660};
    // Column c takes heading 10g + 2 + c, so the order of columns, lefts and widths must match the
    // heading texts set in LanguageInitial.
    for (int c = 0; c < 6; ++c) {
        // A too-wide heading shrinks, never cut.
        sheetCaption(LblRepoMess.add(10 * g + 2 + c, group), lefts[c], 390, widths[c], 180, Alignment::Center)
            .setShrinkToFit(true);
        for (int j = 0; j < customers::RowsPerBlock; ++j) {
            // Headings end at 570, where row 0 starts. Row 4 starts at 1290 and ends at 1485,
            // still above the strip the next frame covers from 1500.
            Label& cell = columns[c]->add(customers::RowsPerBlock * g + j, group);
            const int top = 570 + 180 * j;
            if (c == 0)
                textCell(cell, lefts[c], top, widths[c]);
            else
                numberCell(cell, lefts[c], top, widths[c]);
        }
    }
}

// Pm coefficient over the right column, clear of the frame's
// caption; all above the power conditioner frame over its foot.
void FrmPrintReportPage2::designCorrection(int g)
{
    constexpr int RowHeight = 180;
    Frame& box = sheetFrame(FraPmCorrect.add(g, FraArray), groupLeft(g), 2910 + GroupPitch * groupSlot(g), 5475, 855);
    captionBefore(LblPmTempCorrectTitle.add(g, box), numberCell(LblPmTemp.add(g, box), 4185, 120, 1185, RowHeight),
                  2610);
    struct Coefficient {
        ControlArray<Label>* title;
        ControlArray<Label>* value;
        int valueLeft, top;
    };
    // Two pairs side by side, at 315 and 510, below the Pm coefficient that ends at 300. The lower
    // pair ends at 690; the power conditioner frame comes closest in slot 1, at 6255 - 5550 = 705,
    // so a taller row would slide under it.
    const Coefficient coefficients[] = {{&LblAlphaTitle, &LblAlpha, 1635, 315},
                                        {&LblBetaTitle, &LblBeta, 1635, 510},
                                        {&LblRsTitle, &LblRs, 4185, 315},
                                        {&LblKTitle, &LblK, 4185, 510}};
    for (const Coefficient& k : coefficients)
        captionBefore(k.title->add(g, box), numberCell(k.value->add(g, box), k.valueLeft, k.top, 1185, RowHeight),
                      1185);
}

void FrmPrintReportPage2::designPowerConditioner(int g)
{
    Frame& box = sheetFrame(FraPowCon.add(g, FraArray), groupLeft(g), PowerConditionerTops[groupSlot(g)], 5475, 435);
    constexpr int Top = 180;
    // Numbering goes on from designGroup's last heading, 10g + 7. The widths are tight: this
    // caption starts at 450 - 90 - 360 = 0, the frame's very edge.
    captionBefore(LblRepoMess.add(10 * g + 8, box), numberCell(LblPowConNo.add(g, box), 450, Top, 375), 360);
    captionBefore(LblRepoMess.add(10 * g + 9, box), textCell(LblPowConMaker.add(g, box), 1740, Top, 1515), 780);
    captionBefore(LblRepoMess.add(10 * g + 10, box), textCell(LblPowConSerial.add(g, box), 3960, Top, 1425), 525);
}

} // namespace report::print
