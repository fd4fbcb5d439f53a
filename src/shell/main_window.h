#pragma once
// FrmMain: the program's main window. Its frame lives here: load, initial state, the edit
// marking keys, the two ways to end with their save questions, and the shell's menu commands.
#include "platform/ui/form.h"

class Program;

namespace shell {

class FrmMain : public platform::ui::Form {
public:
    explicit FrmMain(Program& program);

    // Twips of the boxes pictures and catalogue photos are fitted into.
    int PicBoxWidth = 3200, PicBoxHeight = 2400;
    int PhotoBoxWidth = 4800, PhotoBoxHeight = 3600;

    void FormInitial();
    // The save questions of closing: customer edits, then catalogue edits. False when a save
    // was tried and failed, so whatever was about to end must not.
    bool askClosingSaveQuestions();
    // The End menu and the close box: the save questions, then the end question.
    void MnuEnd_Click();
    void MnuUpdateInternet_Click();
    void MnuSaveFolderSel_Click();
    void MnuBackup_Click();
    void MnuInport_Click();

    int currentPage() const { return currentPage_; }

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_QueryUnload(bool& cancel, platform::ui::CloseReason reason) override;

private:
    // Asks the end question after the save questions; true when the program is to end.
    bool confirmEnd();
    Program& program_;
    int currentPage_ = 0;
};

} // namespace shell
