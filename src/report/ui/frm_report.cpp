// The preview's load, its scroll bar and how it closes.
#include "report/ui/frm_report.h"

#include "platform/error_box.h"
#include "program.h"
#include "report/core/preview_columns.h"
#include "report/core/report_sources.h"
#include "services/main_frame.h"

namespace report {

using namespace platform::ui;

namespace {

// At 15 twips a pixel, a box of 240 x 180 pixels.
constexpr int PictureBoxWidth = 3600, PictureBoxHeight = 2700;
constexpr int HeaderTop = 6420;

} // namespace

// The order matters: the box sizes come before emptyLabels, which applies them to the site
// pictures, and the top row is reset before DataView fills the table from it. Emptying also has to
// precede DataView, or it would wipe what was just filled.
void FrmReport::Form_Load()
{
    platform::guarded(program_.dialogs(), QStringLiteral("Form_Load"), [&] {
        PicBoxWidth = PictureBoxWidth;
        PicBoxHeight = PictureBoxHeight;
        LanguageInitial();
        emptyLabels();
        layOutTable(program_.history.MeasLayoutA);
        ReportTopRow = 0;
        DataView();
        showStoredLogo();
        placeLogo();
        Move(0, 0);
        setUpScrollBar();
        // The P-V heading and its swatches are switched together, so neither stands without the
        // other.
        const bool pvColumn = program_.dataView.pvCurves;
        LblWaveTitle[PvTitle].setVisible(pvColumn);
        for (int i = 0; i < TableRows; ++i)
            PicPV[i].setVisible(pvColumn);
        SSTab1.setTab(1);
    });
}

void FrmReport::emptyLabels()
{
    for (int k = 0; k < DataLabels; ++k)
        LblData[k].setCaption({});
    for (int n = 0; n < SitePictures; ++n) {
        ImgPic[n].setPicture(QPixmap());
        ImgPic[n].setWidth(PicBoxWidth);
        ImgPic[n].setHeight(PicBoxHeight);
    }
    customers::clearArrayLayout(arrayLayoutLabels());
    PicWave.drawing().Cls();
    emptyTableRows();
    LblExtData.setCaption({});
    for (int k = 0; k < customers::ContractorRows; ++k)
        for (auto* column : {&LblCompanyName, &LblCompanyTel, &LblCompanyCharge})
            (*column)[k].setCaption({});
}

// Hides the columns the chosen set lacks, then places the others side by side. Nothing here makes
// a hidden column visible again, so a second call with the other set would not bring its columns
// back.
void FrmReport::layOutTable(bool columnSetA)
{
    for (ReportColumn hidden : hiddenColumns(columnSetA)) {
        LblTitle[tableTitle(hidden)].setVisible(false);
        for (int i = 0; i < TableRows; ++i)
            tableColumn(hidden)[i].setVisible(false);
    }
    int left = TableLeft;
    for (const TableColumn& shown : previewColumns(columnSetA)) {
        Label& header = LblTitle[tableTitle(shown.column)];
        header.Move(left, HeaderTop, shown.width, 195);
        // Tops are built from the heights read back from the labels, so the rows adjoin whatever
        // height a label really takes. With 195 and 210 kept, the first rows start at 6615 and
        // 6825.
        int top = HeaderTop + header.Height();
        for (int i = 0; i < TableRows; ++i) {
            Label& cell = tableColumn(shown.column)[i];
            cell.Move(left, top, shown.width, 210);
            top += cell.Height();
        }
        left += shown.width;
    }
}

// Again on show: only then does the frame count.
void FrmReport::Form_Activate() { placeLogo(); }

// A listed combined row takes a scroll position too.
void FrmReport::setUpScrollBar()
{
    const int rowsListed = int(listedRecords(program_.history).size());
    if (rowsListed > TableRows) {
        // The maximum is the number of rows that do not fit: 13 listed rows give 3, and at that
        // position the table ends with the last one. With ten rows or fewer there is nothing to
        // scroll.
        VScroll1.setMax(rowsListed - TableRows);
        VScroll1.setEnabled(true);
    } else {
        VScroll1.setEnabled(false);
    }
}

void FrmReport::VScroll1_Change()
{
    // Scrolling would refill the table under a running print, so the new position is not taken
    // over.
    if (printing_)
        return;
    platform::guarded(program_.dialogs(), QStringLiteral("VScroll1_Change"), [&] {
        ReportTopRow = VScroll1.Value();
        DataView();
    });
}

void FrmReport::CmdBack_Click()
{
    if (printing_)
        return;
    // Shown here because closing by code does not bring the main frame back in Form_QueryUnload,
    // unlike the close box.
    program_.windows.mainFrame().Show();
    Unload();
}

// Decides by reason what a close means. The close box returns to the main frame, closing by code
// just lets the window go, and a close from the system or the owner ends the program. Only the
// first two are held back during a print; the other two go through even then.
void FrmReport::Form_QueryUnload(bool& cancel, CloseReason reason)
{
    // A running print still reads the preview.
    if (printing_ && (reason == CloseReason::CloseBox || reason == CloseReason::Code)) {
        cancel = true;
        return;
    }
    switch (reason) {
    case CloseReason::CloseBox:
        program_.windows.mainFrame().Show();
        break;
    case CloseReason::Code:
        break;
    case CloseReason::System:
    case CloseReason::Owner:
        program_.end();
    }
}

} // namespace report
