// The make-report button.
#include "history/ui/data_view_page.h"

#include "platform/dialogs/dialogs.h"
#include "platform/error_box.h"
#include "program.h"
#include "report/ui/frm_report.h"
#include "services/core/program_identity.h"
#include "services/main_frame.h"
#include "text/core/text_numbers.h"

namespace history {

// Checks that the ticked measurements can go into a report, then hides the main window and opens
// the report form. Each failed check shows its own message and leaves everything as it was.
void DataViewPage::CmdReportMake_Click()
{
    platform::guarded(program_.dialogs(), QStringLiteral("CmdReportMake_Click"), [&] {
        const MeasSet& set = program_.history;
        const auto tell = [&](int text) {
            platform::dialogs::inform(program_.dialogs(), program_.langText(text), services::ProgramTitle,
                                      platform::dialogs::Icon::Information);
        };
        if (set.MeasCount <= 0)
            return tell(texts::NoMeasurementToReport);
        int measurements = 0;
        // Counting starts at 1 because element 0 is the combined row: marks 1, 1, 0, 1 give two
        // measurements, not three.
        for (int element = 1; element <= set.MeasCount; ++element)
            measurements += set.MeasSel[std::size_t(element)] == 1 ? 1 : 0;
        // A marked combined row comes on top.
        if (measurements > report::ReportRowLimit)
            return tell(texts::TooManyForReport);
        if (measurements == 0)
            return tell(texts::NoneTickedForReport);
        main_.Hide();
        // Stored before the form is unloaded and shown, so the new form finds the current count.
        program_.report.ReportSelCount = measurements;
        program_.windows.FrmReport.unload();
        program_.windows.FrmReport->Show();
    });
}

} // namespace history
