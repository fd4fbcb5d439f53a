/*
 * Declares the screens before and after the transfer, all built on WizardScreen. Controls are
 * members constructed with their container, and control arrays get their elements in the
 * constructors. Texts wait for Form_Load, since they depend on the family flag that start-up sets
 * before it shows the first screen. The private click handlers choose the next screen or end the
 * wizard.
 */
#pragma once
// The firmware wizard's question screens, shown in turn.
#include "instrument/ui/firmware_wizard_screen.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/frame.h"
#include "platform/ui/option_button.h"

namespace instrument {

// Offers the update.
class WMenuS : public WizardScreen {
public:
    explicit WMenuS(Program& program);

    // Must stay declared before TxtTitle: members are constructed in declaration order, and
    // TxtTitle takes this frame as its container.
    platform::ui::Frame Frame1{*this};
    platform::ui::TextBox TxtTitle{Frame1, platform::ui::TextLines::Multi};
    platform::ui::TextBox TxtMess{*this, platform::ui::TextLines::Multi};
    platform::ui::CommandButton CmdBtn{*this};

protected:
    void Form_Load() override;

private:
    void CmdBtn_Click();
};

// Asks whether to update.
class WMenu1 : public WizardScreen {
public:
    explicit WMenu1(Program& program);

    platform::ui::TextBox TxtMess{*this, platform::ui::TextLines::Multi};
    // The values are the indexes under which the constructor adds the options, so Command1_Click
    // can read the choice by name.
    enum UpdateChoice : int { UpdateNow = 0, NotThisTime = 1 };
    platform::ui::ControlArray<platform::ui::OptionButton> OptSel; // indexed by UpdateChoice
    platform::ui::CommandButton Command1{*this};
    // Leaves the wizard whatever option is selected.
    platform::ui::CommandButton Command2{*this};

protected:
    void Form_Load() override;

private:
    void Command1_Click();
    void Command2_Click();
};

// Confirms the update; WMenu3 then runs the transfer.
class WMenu2 : public WizardScreen {
public:
    explicit WMenu2(Program& program);

    platform::ui::ControlArray<platform::ui::TextBox> TxtMess; // indexed by MessagePart
    platform::ui::CommandButton Command1{*this};
    // The last refusal offered before the transfer; once WMenu3 is sending, its close box is
    // refused.
    platform::ui::CommandButton Command2{*this};

protected:
    void Form_Load() override;

private:
    void Command1_Click();
    void Command2_Click();
};

// Reports the transfer's end.
class WMenu4 : public WizardScreen {
public:
    explicit WMenu4(Program& program);

    platform::ui::ControlArray<platform::ui::TextBox> TxtMess; // indexed by MessagePart
    // The only button, leading on to WMenu5. Closing the window instead ends the wizard at once.
    platform::ui::CommandButton Command1{*this};

protected:
    void Form_Load() override;

private:
    void Command1_Click();
};

// Closes the wizard.
class WMenu5 : public WizardScreen {
public:
    explicit WMenu5(Program& program);

    platform::ui::TextBox TxtMess{*this, platform::ui::TextLines::Multi};
    platform::ui::CommandButton Command1{*this};

protected:
    void Form_Load() override;

private:
    // Clears UpdateRunning, on which start-up's wait depends.
    void Command1_Click();
};

} // namespace instrument
