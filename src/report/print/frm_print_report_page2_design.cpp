// Where the controls of the equipment sheet stand, in twips of their container. Every colour is
// set here: the sheet must print the same whatever the desktop's scheme.
#include "report/print/frm_print_report_page2.h"

#include "platform/print/printer.h"
#include "platform/ui/fonts.h"
#include "program.h"
#include "report/print/sheet_look.h"

namespace report::print {

using namespace platform::ui;

namespace {

constexpr int GroupsPerColumn = 5;
// The distance from one group's top to the next in the same column. Group 7 is slot 2 of the right
// column: left 5580, top 1410 + 2 x 2640 = 6690.
constexpr int GroupPitch = 2640;
// The power conditioners do not follow the groups' pitch exactly.
constexpr int PowerConditionerTops[GroupsPerColumn] = {3630, 6255, 8910, 11550, 14190};

// The first five groups stand in the left column, later ones in the right. The frames are 5475
// wide, so a left one ends at 5535, just short of 5580.
int groupLeft(int group) { return group < GroupsPerColumn ? 60 : 5580; }
int groupSlot(int group) { return group % GroupsPerColumn; }

// One line in a cell lower than the font's line: centred, it loses its leading, not its foot.
Label& oneLineCell(Label& label, int left, int top, int width, int height, Alignment alignment)
{
    sheetValue(label, left, top, width, height, alignment).setVerticallyCentred(true);
    return label;
}

// The default height of 195 is 15 twips more than the 180 between the rows of a group, so stacked
// cells overlap slightly and leave no gap.
Label& numberCell(Label& label, int left, int top, int width, int height = 195)
{
    return oneLineCell(label, left, top, width, height, Alignment::Center);
}

Label& textCell(Label& label, int left, int top, int width, int height = 195)
{
    return oneLineCell(label, left, top, width, height, Alignment::Left);
}

} // namespace

// The control arrays get their elements here. LanguageInitial only looks them up by index, so
// every block must be designed before the sheet loads.
FrmPrintReportPage2::FrmPrintReportPage2(Program& program)
    : PageWindow(program, {QStringLiteral("Report page 2"), 11340, 16125, platform::print::Portrait, 390,
                           QStringLiteral("Command1_Click")})
{
    designWindow();
    designArrayFrame();
    for (int g = 0; g < customers::BlockCount; ++g) {
        designGroup(g);
        designCorrection(g);
        designPowerConditioner(g);
    }
}

void FrmPrintReportPage2::designWindow()
{
    setClientSize(11250, 15795);
    Command1.Move(60, 60, 1455, 555);
    sheetCaption(LblReportTitle, 0, 510, 11265, 360, Alignment::Center).setFont(QString::fromLatin1(fonts::Gothic), 18, true);
    LblPrintDate.Move(9510, 690, 1620, 180);
    sheetCaption(LblPage, 10080, 15570, 1080, 180, Alignment::Right).setAutoSize(true);
    LblPage.setVisible(false);
}

void FrmPrintReportPage2::designArrayFrame()
{
    // Reaches from 900 to 15555, just above the page label at 15570. What stands in it must end
    // within its height of 14655: the lowest power conditioner ends at 14190 + 435 = 14625, which
    // leaves 30 twips.
    sheetFrame(FraArray, 60, 900, 11145, 14655);
    sheetCaption(LblRepoMess.add(0, FraArray), 210, 600, 2490, 180, Alignment::Right);
    numberCell(LblCalcPmMax, 2760, 570, 1755, 255);
    // Ends at 150 + 1215 = 1365, above the first group of the right column at 1410.
    sheetFrame(FraRepoExt, 6090, 150, 4935, 1215);
    // Several lines, cut at the box.
    sheetValue(LblExtData, 270, 210, 4575, 945).setWordWrap(true);
}

// Takes the caption elements 10g + 1 to 10g + 7; designPowerConditioner adds 10g + 8 to 10g + 10.
// Both must keep to the order in which LanguageInitial writes the texts.
void FrmPrintReportPage2::designGroup(int g)
{
    Frame& group = sheetFrame(FraGroup.add(g, FraArray), groupLeft(g), 1410 + GroupPitch * groupSlot(g), 5475, 1575);
    sheetCaption(LblRepoMess.add(10 * g + 1, group), 90, 150, 1575, 180, Alignment::Right);
    textCell(LblModuleMaker.add(g, group), 1680, 120, 1575);
    sheetCaption(LblStringPm.add(g, group), 3300, 150, 1440, 180, Alignment::Left);
    numberCell(LblStringTotalPm.add(g, group), 4740, 120, 645);
    Line& rule = Line1.add(g, group);
    rule.setPoints(150, 360, 5340, 360);
    rule.setBorderColor(SheetBlack);

    // The model's column, then the counts, Pm, Voc and Isc.
    ControlArray<Label>* columns[] = {&LblModuleCode, &LblModuleCnt, &LblModuleCntH,
                                      &LblModulePm,   &LblModuleVoc, &LblModuleIsc};
    // These lists and columns run in parallel, one entry per column, so a column is added or moved
    // in all of them together.
    const int headingLefts[] = {990, 2415, 2895, 3360, 3990, 4620};
    const int cellLefts[] = {990, 2400, 2880, 3360, 3990, 4620};
    const int widths[] = {1365, 435, 435, 585, 585, 585};
    for (int c = 0; c < 6; ++c) {
        // A language's heading wider than its column is drawn smaller rather than cut.
        sheetCaption(LblRepoMess.add(10 * g + 2 + c, group), headingLefts[c], 390, widths[c], 180, Alignment::Center)
            .setShrinkToFit(true);
        // One array per column holds the rows of all groups end to end. With five rows a block,
        // row 1 of group 2 would be element 5 x 2 + 1 = 11.
        for (int j = 0; j < customers::RowsPerBlock; ++j) {
            Label& cell = columns[c]->add(customers::RowsPerBlock * g + j, group);
            // Five rows end at 570 + 4 x 180 + 195 = 1485, inside the group's height of 1575; a
            // sixth would end at 1665, past it.
            const int top = 570 + 180 * j;
            if (c == 0)
                textCell(cell, cellLefts[c], top, widths[c]);
            else
                numberCell(cell, cellLefts[c], top, widths[c]);
        }
    }
}

// Stands 1500 below the top of its group and follows the same pitch, so the two keep their
// distance in every slot.
void FrmPrintReportPage2::designCorrection(int g)
{
    Frame& box = sheetFrame(FraPmCorrect.add(g, FraArray), groupLeft(g), 2910 + GroupPitch * groupSlot(g), 5475, 855);
    sheetCaption(LblPmTempCorrectTitle.add(g, box), 810, 150, 2040, 180, Alignment::Right);
    numberCell(LblPmTemp.add(g, box), 2940, 150, 1185);
    struct Coefficient {
        ControlArray<Label>* title;
        ControlArray<Label>* value;
        int titleLeft, valueLeft, titleTop, valueTop;
    };
    // Two columns of two: Alpha over Beta on the left, Rs over K on the right. Each value starts
    // 60 past the end of its title, as 390 + 1230 = 1620 against 1680.
    const Coefficient coefficients[] = {{&LblAlphaTitle, &LblAlpha, 390, 1680, 360, 330},
                                        {&LblBetaTitle, &LblBeta, 390, 1680, 510, 510},
                                        {&LblRsTitle, &LblRs, 2910, 4200, 360, 330},
                                        {&LblKTitle, &LblK, 2910, 4200, 510, 510}};
    for (const Coefficient& k : coefficients) {
        sheetCaption(k.title->add(g, box), k.titleLeft, k.titleTop, 1230, 180, Alignment::Right);
        numberCell(k.value->add(g, box), k.valueLeft, k.valueTop, 1185);
    }
}

// The top comes from PowerConditionerTops, not from GroupPitch, so a change of pitch needs those
// five tops changed as well. Group 6 is slot 1 and stands at 6255.
void FrmPrintReportPage2::designPowerConditioner(int g)
{
    Frame& box = sheetFrame(FraPowCon.add(g, FraArray), groupLeft(g), PowerConditionerTops[groupSlot(g)], 5475, 435);
    constexpr int Top = 180;
    sheetCaption(LblRepoMess.add(10 * g + 8, box), g == 4 ? 90 : 60, Top, 270, 180, Alignment::Right);
    numberCell(LblPowConNo.add(g, box), 330, Top, 375);
    sheetCaption(LblRepoMess.add(10 * g + 9, box), 750, Top, 720, 180, Alignment::Right);
    textCell(LblPowConMaker.add(g, box), 1470, Top, 1575);
    sheetCaption(LblRepoMess.add(10 * g + 10, box), 3090, Top, 720, 180, Alignment::Right);
    // The last cell of the row ends at 3810 + 1575 = 5385, inside the frame's width of 5475.
    textCell(LblPowConSerial.add(g, box), 3810, Top, 1575);
}

} // namespace report::print
