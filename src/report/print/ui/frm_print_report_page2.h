/*
 * Holds the controls of a one-page sheet that shows string groups in repeated blocks, each with
 * its modules, its correction coefficients and its power conditioner. The constructor creates and
 * places them through the design methods, Form_Load captions and clears them, and fill writes the
 * values when PageWindow::print asks for it. Control arrays tie the steps together: design,
 * captions and fill must agree on the same element numbers.
 */
#pragma once
// FrmPrintReportPage2: the equipment sheet, A4 portrait.
#include "customers/array_layout_labels.h"
#include "platform/ui/control_array.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/line.h"
#include "report/print/ui/page_window.h"

namespace report::print {

class FrmPrintReportPage2 : public PageWindow {
public:
    explicit FrmPrintReportPage2(services::ProgramBasics& basics);

    platform::ui::Label LblReportTitle{*this};
    platform::ui::Frame FraArray{*this};
    platform::ui::Label LblCalcPmMax{FraArray};
    // The cast picks the constructor that takes a parent; a plain FraArray, itself a Frame, would
    // select copying instead. FraArray must stay declared above the controls built on it.
    platform::ui::Frame FraRepoExt{static_cast<platform::ui::Container&>(FraArray)};
    platform::ui::Label LblExtData{FraRepoExt};
    platform::ui::Label LblPage{*this}; // shown only by the print routine

    // Element g: string group g.
    platform::ui::ControlArray<platform::ui::Frame> FraGroup, FraPmCorrect, FraPowCon;
    platform::ui::ControlArray<platform::ui::Line> Line1;
    platform::ui::ControlArray<platform::ui::Label> LblModuleMaker, LblStringPm, LblStringTotalPm;
    platform::ui::ControlArray<platform::ui::Label> LblPowConNo, LblPowConMaker, LblPowConSerial;
    platform::ui::ControlArray<platform::ui::Label> LblPmTemp, LblAlpha, LblBeta, LblRs, LblK;
    platform::ui::ControlArray<platform::ui::Label> LblPmTempCorrectTitle, LblAlphaTitle, LblBetaTitle, LblRsTitle,
        LblKTitle;
    // Element 5g + j: module row j of string group g.
    platform::ui::ControlArray<platform::ui::Label> LblModuleCode, LblModuleCnt, LblModuleCntH, LblModulePm,
        LblModuleVoc, LblModuleIsc;
    // Ten per string group from 10g + FirstGroupName.
    enum FieldName : int { CombinedPmName = 0, FirstGroupName = 1 };
    // Element 0 sits on FraArray, 10g + 1 to 10g + 7 on FraGroup, and 10g + 8 to 10g + 10 on
    // FraPowCon.
    platform::ui::ControlArray<platform::ui::Label> LblRepoMess; // indexed by FieldName

    void LanguageInitial();
    void fill(const SheetInputs& inputs) override;
    QString sheetName() const override;

protected:
    void Form_Load() override;
    // Makes print show the page label just before the sheet is drawn.
    platform::ui::Label* pageLabel() override { return &LblPage; }

private:
    void designWindow();
    void designArrayFrame();
    void designGroup(int group);
    void designCorrection(int group);
    void designPowerConditioner(int group);

    customers::ArrayLayoutLabels arrayLayoutLabels();
};

} // namespace report::print
