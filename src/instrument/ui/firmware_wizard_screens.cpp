/*
 * Lays out the wizard's question and closing screens and links them into one path. WMenuS leads to
 * WMenu1, WMenu2 and the transfer in WMenu3, which itself shows WMenu4; WMenu5 comes last.
 * Constructors place controls and attach click handlers, and Form_Load fills in the texts. A
 * refusal on WMenu1 or WMenu2 leaves the wizard before anything is transferred.
 */
#include "instrument/ui/firmware_wizard_screens.h"

#include "instrument/ui/firmware_wizard.h"
#include "instrument/ui/firmware_wizard_progress.h"
#include "program.h"

namespace instrument {

using namespace platform::ui;

namespace {

// Every screen's width; buttons sit on the last row.
constexpr int ScreenWidth = 6600, Margin = 120, ButtonWidth = 1680, ButtonHeight = 420;
// 6600 - 2 * 120 = 6360, the width between the two margins.
constexpr int InnerWidth = ScreenWidth - 2 * Margin;

// The first given is the rightmost.
void placeButtons(int top, std::initializer_list<CommandButton*> rightToLeft, int width = ButtonWidth)
{
    // With the default width the first button starts at 6600 - 120 - 1680 = 4800 and the second at
    // 4800 - 1800 = 3000. Callers therefore list the buttons from right to left.
    int left = ScreenWidth - Margin - width;
    for (CommandButton* button : rightToLeft) {
        button->Move(left, top, width, ButtonHeight);
        left -= width + Margin;
    }
}

// Headline fills 120 to 720 and Advice 840 to 2040, clear of the button row at 2760. The indexes
// must exist before Form_Load writes to them.
void addTwoPartMessage(ControlArray<TextBox>& messages, Container& screen)
{
    styleMessageBox(messages.add(WizardScreen::Headline, screen, TextLines::Multi), Margin, Margin, InnerWidth, 600);
    styleMessageBox(messages.add(WizardScreen::Advice, screen, TextLines::Multi), Margin, 840, InnerWidth, 1200);
}

} // namespace

WMenuS::WMenuS(Program& program) : WizardScreen(program, ScreenWidth, 3300)
{
    Frame1.Move(Margin, Margin, InnerWidth, 1320);
    // Positions inside Frame1 count from the frame, so a margin is taken off both sides of its
    // width again: 6360 - 240 = 6120.
    styleMessageBox(TxtTitle, Margin, 240, InnerWidth - 2 * Margin, 960);
    TxtTitle.setFont(TxtTitle.FontName(), 12, true);
    styleMessageBox(TxtMess, Margin, 1560, InnerWidth, 1080);
    // The wider button starts at 6600 - 120 - 2640 = 3840. The row ends at 2760 + 420 = 3180,
    // leaving one margin below it in a height of 3300.
    placeButtons(2760, {&CmdBtn}, 2640); // its caption is the longest of the wizard's
    CmdBtn.Click = {"CmdBtn_Click", [this] { CmdBtn_Click(); }};
}

void WMenuS::Form_Load()
{
    // Replaces the plain caption set by the WizardScreen constructor; the other screens keep that
    // one.
    setCaption(startScreenCaption(KVT_VERSION_MAJOR, KVT_VERSION_MINOR, KVT_VERSION_PATCH));
    showMessage(TxtTitle, 0);
    showMessage(TxtMess, 1);
    CmdBtn.setCaption(wizardText(program_, 2));
}

void WMenuS::CmdBtn_Click() { goOn(program_.windows.WMenu1.get()); }

WMenu1::WMenu1(Program& program) : WizardScreen(program, ScreenWidth, 3300)
{
    styleMessageBox(TxtMess, Margin, Margin, InnerWidth, 1080);
    // Indented to 360 and narrowed by the same 240, so the right edge stays at 6480, level with
    // the message box.
    OptSel.add(UpdateNow, *this).Move(360, 1320, InnerWidth - 240, 360);
    OptSel.add(NotThisTime, *this).Move(360, 1800, InnerWidth - 240, 360);
    placeButtons(2760, {&Command2, &Command1});
    Command1.Click = {"Command1_Click", [this] { Command1_Click(); }};
    Command2.Click = {"Command2_Click", [this] { Command2_Click(); }};
}

void WMenu1::Form_Load()
{
    showMessage(TxtMess, 3);
    OptSel[UpdateNow].setCaption(wizardText(program_, 4));
    OptSel[NotThisTime].setCaption(wizardText(program_, 5));
    Command1.setCaption(wizardText(program_, 6));
    Command2.setCaption(wizardText(program_, 7));
    // Preselects the update, so confirming without touching the options goes on to WMenu2.
    OptSel[UpdateNow].setValue(true);
}

void WMenu1::Command1_Click()
{
    // Choosing NotThisTime has the same effect as Command2: the link is closed and start-up goes
    // on.
    if (OptSel[UpdateNow].Value())
        goOn(program_.windows.WMenu2.get());
    else
        leave();
}

void WMenu1::Command2_Click() { leave(); }

WMenu2::WMenu2(Program& program) : WizardScreen(program, ScreenWidth, 3300)
{
    addTwoPartMessage(TxtMess, *this);
    placeButtons(2760, {&Command2, &Command1});
    Command1.Click = {"Command1_Click", [this] { Command1_Click(); }};
    Command2.Click = {"Command2_Click", [this] { Command2_Click(); }};
}

void WMenu2::Form_Load()
{
    showMessage(TxtMess[Headline], 8);
    showMessage(TxtMess[Advice], 9);
    Command1.setCaption(wizardText(program_, 10));
    Command2.setCaption(wizardText(program_, 11));
}

// Last step before the transfer, which WMenu3 starts by itself after its delay.
void WMenu2::Command1_Click() { goOn(program_.windows.WMenu3.get()); }

void WMenu2::Command2_Click() { leave(); }

WMenu4::WMenu4(Program& program) : WizardScreen(program, ScreenWidth, 3300)
{
    addTwoPartMessage(TxtMess, *this);
    placeButtons(2760, {&Command1});
    Command1.Click = {"Command1_Click", [this] { Command1_Click(); }};
}

void WMenu4::Form_Load()
{
    showMessage(TxtMess[Headline], 14);
    showMessage(TxtMess[Advice], 15);
    Command1.setCaption(wizardText(program_, 16));
}

void WMenu4::Command1_Click() { goOn(program_.windows.WMenu5.get()); }

WMenu5::WMenu5(Program& program) : WizardScreen(program, ScreenWidth, 2100)
{
    // This screen is lower: the box ends at 1320 and the button at 1560 + 420 = 1980, one margin
    // above the bottom at 2100.
    styleMessageBox(TxtMess, Margin, Margin, InnerWidth, 1200);
    placeButtons(1560, {&Command1});
    Command1.Click = {"Command1_Click", [this] { Command1_Click(); }};
}

void WMenu5::Form_Load()
{
    showMessage(TxtMess, 17);
    Command1.setCaption(wizardText(program_, 18));
}

void WMenu5::Command1_Click()
{
    // The normal end of the wizard. Only the flag needs clearing, because WMenu3 closed the link
    // after the transfer.
    program_.firmware.UpdateRunning = false;
    Unload();
}

} // namespace instrument
