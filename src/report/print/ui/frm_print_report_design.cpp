// Page 1's design, twips. Labels start empty: one the load
// does not reach prints nothing.
#include "report/print/ui/frm_print_report.h"

#include "platform/print/printer.h"
#include "platform/ui/fonts.h"
#include "report/report_pictures.h"

namespace report::print {

using namespace platform::ui;

namespace {

const QString Gothic = QString::fromLatin1(fonts::Gothic);

// Shrinks where a language's words are wider.
Label& fieldName(Label& label, int left, int top, int width, int height)
{
    sheetCaption(label, left, top, width, height).setShrinkToFit(true);
    return label;
}

// LblData(i) within its frame.
struct ValueRow {
    int left, top, width, height;
};
// The position in this array is the ReportField index. Rows 0 to 9 are measured from FraData and
// rows 10 to 15 from FraJob, which is why the tops start again at 240.
constexpr ValueRow ValueRows[] = {
    {1050, 240, 4635, 225},  {1050, 495, 4635, 225},  {1050, 750, 4635, 225},  {1050, 1005, 4635, 225},
    {1050, 1260, 1755, 225}, {1050, 1515, 4635, 405}, {1050, 1950, 1755, 225}, {3930, 1950, 1755, 225},
    {1050, 2205, 4635, 225}, {1050, 2460, 1755, 225}, {1260, 240, 1755, 255},  {1260, 510, 4425, 255},
    {1920, 840, 1755, 225},  {1920, 1095, 1755, 225}, {1920, 1350, 1755, 255}, {1260, 1680, 4425, 855},
};
constexpr int CustomerRows = 10;
// Under the stamp boxes; the memo spans both.
constexpr int PictureLefts[] = {6000, 8610};
// The left column ends at 8565, 45 twips short of the right one, which ends at 11175, level with
// the chart's right edge.
constexpr int PictureColumnWidth = 2565;
// Positions in ValueRows; a row inserted before them shifts these and CustomerRows.
constexpr int AddressRow = 5, SecondPhoneRow = 7, MemoRow = 15;
constexpr int FieldNameGap = 60; // between a field's name and its box

} // namespace

// The lower blocks stack closely: the chart ends at 11235, the judgement note starts at 11250 and
// the table at 11460, and the table's header and 20 rows end at 15555, just above the page number
// at 15570. The parked columns lie over the chart until layOutSheetTable moves or hides them.
FrmPrintReport::FrmPrintReport(services::ProgramBasics& basics)
    : TableSheet(basics, {11340, 16125, platform::print::Portrait, 340, QString()},
                 {.title = {0, 480, 11265, 420},
                  .instruments = {150, 900, 5835, 225},
                  .chart = {180, 6600, 10995, 4635},
                  .judgementNote = {9150, 11250},
                  .table = {510, 11460},
                  .parked = {8895, 7080},
                  .legendLeft = 120})
{
    setPageSize(11340, 16125);
    designHeading();
    designBlocks();
    sheetCaption(LblPage, 10110, 15570, 1080, 180, Alignment::Right).setAutoSize(true);
    // Starts hidden; the base class can reach it through pageLabel().
    LblPage.setVisible(false);
}

void FrmPrintReport::designHeading()
{
    Command1.Move(420, 60, 1455, 555);
    Image1[0].Move(8970, 30, 2250, 450);
    Image1[0].setPicture(builtInLogo());
    LblPrintDate.Move(9510, 780, 1620, 180);
    // Over the picture columns, edge to edge.
    for (int k = 0; k < 2; ++k) {
        // The heading ends at 1215 and the stamp box starts at 1200, so their frames overlap
        // instead of leaving a gap.
        sheetValue(LblStamp.add(k, *this), PictureLefts[k], 1020, PictureColumnWidth, 195).setAlignment(Alignment::Center);
        sheetValue(Label1.add(k, *this), PictureLefts[k], 1200, PictureColumnWidth, 855);
    }
}

void FrmPrintReport::designBlocks()
{
    sheetFrame(FraData, 180, 1140, 5775, 2805);
    sheetFrame(FraJob, 180, 3960, 5775, 2625);
    for (int i = 0; i < int(std::size(ValueRows)); ++i) {
        const ValueRow& row = ValueRows[i];
        Frame& frame = i < CustomerRows ? FraData : FraJob;
        // The second phone shares a line with row 6, whose box ends at 2805, so its name starts to
        // the right of that.
        const int captionLeft = i == SecondPhoneRow ? 3000 : 120;
        // The name gets the room up to 60 twips before its box: 1050 - 60 - 120 = 870 for row 0,
        // and 1740 for the totals, whose boxes start at 1920.
        const int captionWidth = row.left - FieldNameGap - captionLeft;
        fieldName(LblRepoMess.add(i, frame), captionLeft, row.top + 30, captionWidth, 180);
        Label& value = sheetValue(LblData.add(i, frame), row.left, row.top, row.width, row.height);
        // Shrinks rather than lose its end.
        const bool block = i == AddressRow || i == MemoRow;
        value.setWordWrap(block);
        value.setShrinkToFit(block);
    }
    // The lines part the totals from their neighbours: 780 lies between the title box, ending at
    // 765, and the first total at 840; 1620 lies between the last total, ending at 1605, and the
    // memo at 1680.
    for (auto [line, y] : {std::pair{&Line3, 780}, std::pair{&Line4, 1620}}) {
        line->setPoints(5670, y, 60, y);
        line->setBorderColor(SheetBlack);
    }
    const int pictureTops[] = {2100, 2100, 4020, 4020};
    // Pictures run left to right, then down: n = 2 is at the left, at 4020, where the upper row
    // ends. The load and the fill index ImgPic up to customers::PictureSlots, so no fewer may be
    // made here.
    for (int n = 0; n < 4; ++n) {
        Image& picture = ImgPic.add(n, *this);
        picture.setStretch(true);
        picture.Move(PictureLefts[n % 2], pictureTops[n], PictureColumnWidth, 1920);
    }
    Shape2.Move(6000, 6000, 5175, 555);
    Shape2.setBorderColor(SheetBlack);
    sheetCaption(LblMemo, 6090, 6060, 2000, 180).setFont(Gothic, 8.25, false);
}

} // namespace report::print
