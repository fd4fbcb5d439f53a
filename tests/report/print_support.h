/*
 * Gives the report tests a fixture that prints from an open preview, with the clock set to one
 * known date. A test enters its records and opens the preview, then either runs a print command as
 * a handler or loads a sheet window and fills it without printing. Both ways work through the
 * preview, so it has to be open first.
 */
#pragma once
// Sheets printed from a preview on 5 March 2024.
#include "report/print/ui/frm_print_report.h"
#include "report/print/ui/frm_print_report_page2.h"
#include "report/print/ui/frm_print_wave.h"
#include "report_window_support.h"
#include "text/language_files.h"

#include <QDateTime>
#include <QFile>

class PrintTest : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        setNow(QDateTime(QDate(2024, 3, 5), QTime(10, 15, 0)));
    }

    void useShippedLanguage(const QString& file)
    {
        QFile in(QStringLiteral(KVT_SOURCE_DIR) + "/LANGUAGE/" + file);
        // A failure here ends only this helper; the calling test goes on.
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QStringList texts = text::languageLines(in.readAll());
        // Texts missing at the end of the file are set to empty strings.
        for (int n = 2; n < text::TextTable::Size; ++n)
            program().lang.LangText.set(n, texts.value(n));
    }

    // `count` marked, texts read "TN", the preview open.
    void openPreview(int count = 3)
    {
        enterMarked(count);
        numberTexts();
        openReport();
    }

    void print(int index)
    {
        asHandler([&] { preview().Command1_Click(index); });
    }

    void printCurveSheet()
    {
        asHandler([&] { preview().CmdWavePrint_Click(); });
    }

    // What a print would hand the sheets now.
    report::print::SheetInputs sheetInputs() { return preview().sheetInputs(); }

    // As a print does, without printing.
    template <class Sheet>
    Sheet& loadSheet(platform::ui::WindowSlot<Sheet>& slot)
    {
        // Starts from a new window each time, so a reference from an earlier load of the same
        // sheet is no longer valid.
        slot.unload();
        Sheet& sheet = slot.get();
        sheet.fill(sheetInputs());
        return sheet;
    }
    report::print::FrmPrintReport& loadPage1() { return loadSheet(program().windows.FrmPrintReport); }
    report::print::FrmPrintReportPage2& loadPage2() { return loadSheet(program().windows.FrmPrintReportPage2); }
    report::print::FrmPrintWave& loadCurveSheet() { return loadSheet(program().windows.FrmPrintWave); }
};
