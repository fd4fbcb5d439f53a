/*
 * Declares the window that shows the present data root and takes a new one. The two paths have
 * separate text boxes, so typing alters nothing until cmdOK_Click accepts the entry.
 */
#pragma once
// Another data root, used from the next start.
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

class Program;

namespace shell {

class FrmFolderList : public platform::ui::Form {
public:
    explicit FrmFolderList(Program& program);

    // These values index LblFolder; the constructor must add both labels before Form_Load sets
    // their captions.
    enum FolderCaption : int { CurrentFolderCaption = 0, NewFolderCaption = 1 };
    platform::ui::ControlArray<platform::ui::Label> LblFolder; // indexed by FolderCaption
    platform::ui::TextBox TxtDefaultFolder{*this};
    platform::ui::TextBox TxtFolderIn{*this};
    platform::ui::CommandButton CmdFolChange{*this};
    platform::ui::CommandButton cmdOK{*this};
    platform::ui::CommandButton cmdCancel{*this};

    void CmdFolChange_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, platform::ui::CloseReason reason) override;

private:
    void refuse(int text);
    void backToMainWindow();
    Program& program_;
};

} // namespace shell
