#pragma once
// FrmPrintWave: the curve sheet, A4 landscape.
#include "report/print/ui/table_sheet_window.h"

namespace report::print {

class FrmPrintWave : public TableSheet {
public:
    explicit FrmPrintWave(services::ProgramBasics& basics);

    void LanguageInitial();
    void fill(const SheetInputs& inputs) override;
    QString sheetName() const override;

protected:
    void Form_Load() override;
};

} // namespace report::print
