/*
 * Sets up the array layout window, connects its controls to their handlers, tracks whether the
 * user has edited anything and fills the maker lists. Construction runs in a fixed order: form
 * properties, the tabs with their groups, the controls outside them, then the handlers. Key
 * presses and other user edits both end in the ArraySetEdited mark. The customer page is reached
 * through two replaceable functions, so the window does not depend on the main window directly.
 */
#include "catalogue/ui/array_window.h"

#include "catalogue/customer_link.h"
#include "platform/ui/fonts.h"
#include "program.h"
#include "services/edit_keys.h"
#include "services/main_frame.h"

namespace catalogue {

using namespace platform::ui;

namespace {

// Only saving may load the main window.
FrmArraySet::CustomerPageLink throughMainWindow()
{
    return {[](Program& program, bool showMessage) {
                return program.windows.mainFrame().customerLink().saveCustomer(showMessage);
            },
            [](Program& program, const QString& text) {
                // With no main window loaded the total is dropped, not kept for later.
                if (services::MainFrame* main = program.windows.loadedMainFrame())
                    main->customerLink().showModulePmMax(text);
            }};
}

} // namespace

FrmArraySet::FrmArraySet(Program& program) : Form(program.runtime), customerPage(throughMainWindow()), program_(program)
{
    setBorderStyle(BorderStyle::FixedSingle);
    setStartUpPosition(StartUpPosition::CenterOwner);
    setClientSize(9090, 7035);
    setFont(fonts::Gothic, 9);
    // Lets Form_KeyDown see keys meant for the controls; the edit mark for typing depends on it.
    setKeyPreview(true);
    SSTab1.Move(120, 90, 8850, 5190);
    for (int g = 0; g < customers::BlockCount; ++g) {
        // Two digits with a leading zero: group 0 is captioned "01".
        SSTab1.setTabCaption(g, QStringLiteral("%1").arg(g + 1, 2, 10, QLatin1Char('0')));
        layOutGroup(g);
    }
    layOutOutside();
    connectHandlers();
}

void FrmArraySet::connectHandlers()
{
    // One handler serves a whole control array and gets the element's index: a row for the model
    // lists and count boxes, a group for the maker lists.
    CmbModSel.on(&ComboBox::Click, {"CmbModSel_Click", [this](int i) { CmbModSel_Click(i); }});
    TxtCnt.on(&TextBox::Change, {"TxtCnt_Change", [this](int i) { TxtCnt_Change(i); }});
    TxtCntH.on(&TextBox::Change, {"TxtCntH_Change", [this](int i) { TxtCntH_Change(i); }});
    CmbMaker.on(&ComboBox::Click, {"CmbMaker_Click", [this](int g) { CmbMaker_Click(g); }});
    CmbPowConMaker.on(&ComboBox::Click, {"CmbPowConMaker_Click", [this](int g) { CmbPowConMaker_Click(g); }});
    CmdBtn.on(&CommandButton::Click, {"CmdBtn_Click", [this](int index) { CmdBtn_Click(index); }});
    // Delete acts on key down, as soon as pressed.
    for (int i = 0; i < customers::RowCount; ++i)
        CmbModSel[i].KeyDown = {"CmbModSel_KeyDown", [this, i](int& keyCode, int) { CmbModSel_KeyDown(i, keyCode); }};
    // The index is captured by value, since the loop variable is gone when a key arrives. The
    // handlers take the key code by value too, so they cannot change or swallow the key.
    for (int g = 0; g < customers::BlockCount; ++g) {
        CmbMaker[g].KeyDown = {"CmbMaker_KeyDown", [this, g](int& keyCode, int) { CmbMaker_KeyDown(g, keyCode); }};
        CmbPowConMaker[g].KeyDown = {"CmbPowConMaker_KeyDown",
                                     [this, g](int& keyCode, int) { CmbPowConMaker_KeyDown(g, keyCode); }};
        CmbNoSel[g].KeyDown = {"CmbNoSel_KeyDown", [this, g](int& keyCode, int) { CmbNoSel_KeyDown(g, keyCode); }};
    }
    MnuCopyPaste.Click = {"MnuCopyPaste_Click", [this](int index) { MnuCopyPaste_Click(index); }};
    SSTab1.MouseDown = {"SSTab1_MouseDown", [this](int button, int shift) { SSTab1_MouseDown(button, shift); }};
    // Input-method text and mouse pastes are edits.
    UserEdited = [this] { ArraySetEdited = true; };
}

void FrmArraySet::Form_Load() { LanguageInitial(); }

void FrmArraySet::Form_KeyDown(int& keyCode, int shift)
{
    // Only sets the mark; a key that is no edit leaves an earlier mark standing.
    if (services::marksEdit(keyCode, shift))
        ArraySetEdited = true;
}

void FrmArraySet::fillMakerLists(Kind kind, const QStringList& makers)
{
    ControlArray<ComboBox>& lists = kind == Kind::Module ? CmbMaker : CmbPowConMaker;
    for (int g = 0; g < customers::BlockCount; ++g) {
        // Clearing first keeps a repeated call from listing makers twice. ArraySetEdited is not
        // touched here.
        lists[g].Clear();
        for (const QString& maker : makers)
            lists[g].AddItem(maker);
    }
}

} // namespace catalogue
