// The curve sheet. Nothing of customer or history, so it prints
// in full whichever history is chosen.
#include "report/print/ui/frm_print_wave.h"

#include "platform/error_box.h"
#include "platform/print/printer.h"
#include "report/core/preview_columns.h"
#include "report/report_pictures.h"
#include "services/core/program_identity.h"
#include "text/core/text_numbers.h"

namespace report::print {

// The empty error title makes print use the program's title. All rectangles and points here are
// twips, which TableSheet uses to place the shared controls.
FrmPrintWave::FrmPrintWave(services::ProgramBasics& basics)
    : TableSheet(basics, {15990, 11010, platform::print::Landscape, 340, QString()},
                 {.title = {2190, 900, 11265, 420},
                  .instruments = {2340, 1320, 5835, 225},
                  .chart = {2340, 1560, 11055, 4635},
                  .judgementNote = {11370, 6210},
                  .table = {2730, 6420},
                  .parked = {9135, 2040},
                  .legendLeft = 2340})
{
    // setPageSize takes the frame off again, so the client area is exactly 13500 by 10680. print
    // later widens it to 15990 - 45 = 15945 and keeps the height.
    setPageSize(13500 + PageFrameWidth, 10680 + PageFrameHeight);
    Command1.Move(2610, 540, 1455, 555);
    Image1[Logo].Move(11160, 510, 2250, 450);
    // Stands in the logo's place until fill shows the one from the inputs; showLogo keeps the top
    // set above.
    Image1[Logo].setPicture(builtInLogo());
    LblPrintDate.Move(11700, 1260, 1620, 180);
}

void FrmPrintWave::Form_Load()
{
    // Outside the guard below because LanguageInitial brings its own.
    LanguageInitial();
    platform::guarded(basics_.dialogs(), services::ProgramTitle, [&] { loadChart(); });
}

void FrmPrintWave::LanguageInitial()
{
    platform::guarded(basics_.dialogs(), services::ProgramTitle, [&] {
        // Must come first: it captions every column from the language texts, and the three lines
        // after it overwrite theirs.
        captionTable();
        // The same in every language.
        LblTitle[tableTitle(Vpm)].setCaption(QStringLiteral("Vpm(V)"));
        LblTitle[tableTitle(Ipm)].setCaption(QStringLiteral("Ipm(A)"));
        LblTitle[tableTitle(Resistance)].setCaption(QStringLiteral("\u03a9"));
    });
}

QString FrmPrintWave::sheetName() const { return basics_.langText(texts::SheetName); }

void FrmPrintWave::fill(const SheetInputs& inputs)
{
    platform::guarded(basics_.dialogs(), services::ProgramTitle, [&] { fillTableAndChart(inputs); });
}

} // namespace report::print
