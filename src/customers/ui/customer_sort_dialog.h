/*
 * Lets the user choose a sort key and a direction in two option groups, then start the sort or
 * leave through a two-button array; the main window opens the form modally.
 */
#pragma once
// FrmCustomerSort: the customer list's sort dialog.
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/option_button.h"

class Program;

namespace customers {

class FrmCustomerSort : public platform::ui::Form {
public:
    explicit FrmCustomerSort(Program& program);

    platform::ui::Frame FraObject{*this};
    platform::ui::Frame FraCondition{*this};
    platform::ui::ControlArray<platform::ui::OptionButton> Op1; // sort by
    platform::ui::ControlArray<platform::ui::OptionButton> Op2; // 0 ascending, 1 descending
    // The values are element numbers of CmdBtn, so they must stay in step with the index
    // CmdBtn_Click receives.
    enum Button : int { Sort = 0, Close = 1 };
    platform::ui::ControlArray<platform::ui::CommandButton> CmdBtn; // indexed by Button

    void Op1_Click(int index);
    void Op2_Click(int index);
    void CmdBtn_Click(int index);
    void LanguageInitial();

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, platform::ui::CloseReason reason) override;

private:
    void runSort();

    // Held by reference, so the program object must outlive this form.
    Program& program_;
};

} // namespace customers
