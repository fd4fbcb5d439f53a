#pragma once
// The question screens of the firmware update wizard, shown one after another: WMenuS offers the
// update, WMenu1 asks whether to update, WMenu2 confirms it; after the transfer (WMenu3) WMenu4
// reports its end and WMenu5 closes the wizard.
#include "instrument/ui/firmware_wizard_screen.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/frame.h"
#include "platform/ui/option_button.h"

namespace instrument {

class WMenuS : public WizardScreen {
public:
    explicit WMenuS(Program& program);

    platform::ui::Frame Frame1{*this};
    platform::ui::TextBox TxtTitle{Frame1, platform::ui::TextLines::Multi};
    platform::ui::TextBox TxtMess{*this, platform::ui::TextLines::Multi};
    platform::ui::CommandButton CmdBtn{*this};

protected:
    void Form_Load() override;

private:
    void CmdBtn_Click();
};

class WMenu1 : public WizardScreen {
public:
    explicit WMenu1(Program& program);

    platform::ui::TextBox TxtMess{*this, platform::ui::TextLines::Multi};
    enum UpdateChoice : int { UpdateNow = 0, NotThisTime = 1 };
    platform::ui::ControlArray<platform::ui::OptionButton> OptSel; // indexed by UpdateChoice
    platform::ui::CommandButton Command1{*this};
    platform::ui::CommandButton Command2{*this};

protected:
    void Form_Load() override;

private:
    void Command1_Click();
    void Command2_Click();
};

class WMenu2 : public WizardScreen {
public:
    explicit WMenu2(Program& program);

    platform::ui::ControlArray<platform::ui::TextBox> TxtMess; // indexed by MessagePart
    platform::ui::CommandButton Command1{*this};
    platform::ui::CommandButton Command2{*this};

protected:
    void Form_Load() override;

private:
    void Command1_Click();
    void Command2_Click();
};

class WMenu4 : public WizardScreen {
public:
    explicit WMenu4(Program& program);

    platform::ui::ControlArray<platform::ui::TextBox> TxtMess; // indexed by MessagePart
    platform::ui::CommandButton Command1{*this};

protected:
    void Form_Load() override;

private:
    void Command1_Click();
};

class WMenu5 : public WizardScreen {
public:
    explicit WMenu5(Program& program);

    platform::ui::TextBox TxtMess{*this, platform::ui::TextLines::Multi};
    platform::ui::CommandButton Command1{*this};

protected:
    void Form_Load() override;

private:
    void Command1_Click();
};

} // namespace instrument
