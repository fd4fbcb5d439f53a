/*
 * Builds the customer page's controls, places them, wires their events to the page's handlers and
 * fills in captions in the current language. The constructor adds the controls to their arrays
 * first, because layOut() and connectHandlers() then index into those arrays. Captions come
 * separately, through applyCaptions(), which the constructor does not call. Some buttons stand in
 * this page's frames but belong to the main window's CmdBtn array, so the page reaches them
 * through main_. The rest names the texts to be saved, works out the customer's folder and words
 * the warnings for refused saves.
 */
#include "customers/core/customer_save_checks.h"
#include "customers/ui/customer_page.h"

#include "customers/customer_files.h"
#include "customers/ui/customer_page_mouse.h"
#include "customers/core/customer_sort.h"
#include "customers/core/memo_box.h"
#include "platform/error_box.h"
#include "platform/ui/colour.h"
#include "program.h"
#include "services/messages.h"
#include "services/main_frame.h"
#include "text/core/text_numbers.h"

namespace customers {

using namespace platform::ui;
using catalogue::PictureButton;
using services::MainButton;

namespace {

// The list's buttons, left to right.
constexpr int ListButtons[] = {MainButton::NewCustomer, MainButton::SaveCustomer, MainButton::SortCustomers,
                               MainButton::DeleteCustomer};

// Pale red ground for the three identifying boxes: the management number, the customer's name and
// the history's name.
constexpr std::uint32_t KeyBoxColour = rgb(255, 240, 240);

} // namespace

// Members are built in the header's declaration order, so the frames there must stay ahead of the
// controls placed inside them. The cast on FraWork makes FraMakers a child of that frame; with a
// plain Frame argument, overload resolution would prefer the copy constructor.
CustomerPage::CustomerPage(Program& program, services::MainFrame& main, Container& page)
    : FraData(page), FraList(page), FraSiteDate(page), FraWork(page), FraMakers(static_cast<Container&>(FraWork)), MfgUserList(page),
      LblModulePmMax(FraSiteDate), LblDate(FraWork), LblMeasDataPm(FraWork), LblMeasDataVoc(FraWork),
      LblMeasDataIsc(FraWork), LblPage(FraWork), LblTotalPage(FraWork), LblPageCaption(FraWork), LblPageOf(FraWork),
      CmdDelete(FraWork), program_(program), main_(main), mouse_(std::make_unique<PageMouse>(main))
{
    // Only box 10, the customer's memo, takes several lines; boxes 0 to 9 are single-line fields.
    for (int i = 0; i <= 10; ++i)
        TxtIn.add(i, FraData, i == 10 ? TextLines::Multi : TextLines::Single);
    TxtIn.add(HistoryNameBox, FraWork);
    TxtIn.add(HistoryMemoBox, FraWork, TextLines::Multi);
    // Both memos share one length limit, set on the box so that typing cannot go past it.
    for (int memo : {UserMemoBox, HistoryMemoBox})
        TxtIn[memo].setMaxLength(int(MemoBoxLimit));
    for (int i = 0; i <= 10; ++i)
        LblUserMess.add(i, FraData);
    LblUserMess.add(ArrayTotalCaption, FraSiteDate);
    for (int i :
         {HistoryNameCaption, TotalPmCaption, TotalVocCaption, TotalIscCaption, HistoryMemoCaption, DateCaption})
        LblUserMess.add(i, FraWork);
    // The three contractor headings sit inside FraMakers, above the rows of boxes created next.
    for (int i : {CompanyCaption, TelCaption, ChargeCaption})
        LblUserMess.add(i, FraMakers);
    for (int row = 0; row < ContractorRows; ++row) {
        TxtCompanyName.add(row, FraMakers);
        TxtCompanyTel.add(row, FraMakers);
        TxtCompanyCharge.add(row, FraMakers);
    }
    CmdScl.add(PreviousPage, FraWork).setCaption(QStringLiteral("\u25B2"));
    CmdScl.add(NextPage, FraWork).setCaption(QStringLiteral("\u25BC"));
    ImgPic.add(ChosenPicture, FraWork);
    // Slots count from 0 but their buttons are labelled from 1, so slot 0 reads "1".
    for (int k = 0; k < PictureSlots; ++k)
        OpPicSel.add(k, FraWork).setCaption(QString::number(k + 1));
    CmdPicReg.add(PictureButton::Customer, FraWork);
    // The array is the main window's, the parent is this page's frame: the button appears here
    // while its index stays in the range all MainButton values share.
    for (int index : ListButtons)
        main.CmdBtn.add(index, FraList);
    for (int index : {MainButton::ArrayWindow, MainButton::CustomerDocuments})
        main.CmdBtn.add(index, FraSiteDate);
    for (int i : {ManageNoBox, NameBox, HistoryNameBox})
        TxtIn[i].setBackColor(KeyBoxColour);
    // Both calls look up controls by index, so they have to follow the last add().
    layOut();
    connectHandlers();
}

// Defined here and not in the header, where PageMouse is only declared: destroying the unique_ptr
// needs the complete type.
CustomerPage::~CustomerPage() = default;

// The catalogue's way into the same save as the page's own button, so it gets the same false when
// the save is refused or fails.
bool CustomerPage::saveCustomer(bool showMessage) { return CmdBtn0_Click(showMessage); }

void CustomerPage::showModulePmMax(const QString& text) { LblModulePmMax.setCaption(text); }

void CustomerPage::registerPhoto(int index) { CmdPicReg_Click(index); }

// Runs the list's click handler directly, so the customer is reopened by the same path as when the
// user clicks the row.
void CustomerPage::reopenChosenCustomer() { MfgUserList_Click(); }

// Positions count from the holding container's corner, not the page's: LblDate at 660 lies inside
// FraWork, which itself starts at 5970. Units are twips, as are PicBoxWidth and PicBoxHeight.
void CustomerPage::layOut()
{
    // Memo box: three whole lines in either language's font.
    FraData.Move(120, 420, 7300, 4650);
    // Rows are 345 apart. Box 10 starts at 270 + 3450 = 3720 and, being 840 high, ends at 4560,
    // just inside the frame's 4650.
    for (int i = 0; i <= 10; ++i) {
        LblUserMess[i].Move(120, 300 + 345 * i, 1800, 300);
        TxtIn[i].Move(1980, 270 + 345 * i, 5160, i == 10 ? 840 : 300);
    }
    FraList.Move(7560, 420, 7560, 780);
    // Left edges fall at 120, 1980, 3840 and 5700; the last button ends at 7440 in a frame 7560
    // wide. A fifth button would need a new spacing.
    for (int k = 0; k < 4; ++k)
        main_.CmdBtn[ListButtons[k]].Move(120 + 1860 * k, 270, 1740, 390);
    MfgUserList.Move(7560, 1260, 7560, 3810);
    FraSiteDate.Move(120, 5130, 7300, 780);
    LblUserMess[ArrayTotalCaption].Move(120, 330, 2400, 300);
    LblModulePmMax.Move(2580, 330, 1000, 300);
    main_.CmdBtn[MainButton::ArrayWindow].Move(3640, 270, 2460, 390);
    main_.CmdBtn[MainButton::CustomerDocuments].Move(6160, 270, 1140, 390);
    FraWork.Move(120, 5970, 15000, 3960);
    LblUserMess[HistoryNameCaption].Move(120, 300, 1500, 300);
    TxtIn[HistoryNameBox].Move(1680, 270, 3240, 300);
    LblUserMess[DateCaption].Move(120, 660, 1500, 300);
    LblDate.Move(1680, 660, 1500, 300);
    // The order must match TotalPmCaption, TotalVocCaption and TotalIscCaption, whose consecutive
    // values let the loop pair caption and figure by k.
    Label* totals[] = {&LblMeasDataPm, &LblMeasDataVoc, &LblMeasDataIsc};
    for (int k = 0; k < 3; ++k) {
        LblUserMess[TotalPmCaption + k].Move(120, 1020 + 360 * k, 1500, 300);
        totals[k]->Move(1680, 1020 + 360 * k, 1500, 300);
    }
    LblUserMess[HistoryMemoCaption].Move(120, 2100, 1500, 300);
    TxtIn[HistoryMemoBox].Move(1680, 2100, 3240, 1680);
    FraMakers.Move(5040, 300, 6000, 2460);
    // Shared by headings and boxes so that they line up. Each column starts 60 after the one
    // before ends: 120 + 2460 = 2580, then 2640.
    const int columns[] = {120, 2640, 4260};
    const int widths[] = {2460, 1560, 1620};
    for (int k = 0; k < 3; ++k)
        LblUserMess[CompanyCaption + k].Move(columns[k], 330, widths[k], 300);
    for (int row = 0; row < ContractorRows; ++row) {
        TxtCompanyName[row].Move(columns[0], 660 + 345 * row, widths[0], 300);
        TxtCompanyTel[row].Move(columns[1], 660 + 345 * row, widths[1], 300);
        TxtCompanyCharge[row].Move(columns[2], 660 + 345 * row, widths[2], 300);
    }
    CmdScl[PreviousPage].Move(5040, 3000, 600, 390);
    CmdScl[NextPage].Move(5700, 3000, 600, 390);
    LblPageCaption.Move(6360, 3060, 660, 300);
    LblPage.Move(7080, 3060, 480, 300);
    LblPageOf.Move(7620, 3060, 360, 300);
    LblTotalPage.Move(8040, 3060, 480, 300);
    CmdDelete.Move(8940, 3000, 2100, 390);
    ImgPic[ChosenPicture].Move(11400, 300, main_.PicBoxWidth, main_.PicBoxHeight);
    for (int k = 0; k < PictureSlots; ++k)
        OpPicSel[k].Move(11400 + 540 * k, 2760, 480, 300);
    CmdPicReg[PictureButton::Customer].Move(11400, 3180, 3200, 390);
}

// The handlers capture this, so they hold only while the page lives at the same address. Some are
// wrapped in guarded() here; others, such as CmdScl_Click and CmdDelete_Click, do that in their
// own bodies.
void CustomerPage::connectHandlers()
{
    auto& dialogs = program_.dialogs();
    MfgUserList.Click = {"MfgUserList_Click", [this] { MfgUserList_Click(); }};
    MfgUserList.MouseMove = {"MfgUserList_MouseMove",
                             [this](int button, int shift, float x, float y) { MfgUserList_MouseMove(button, shift, x, y); }};
    // Rows are compared on whichever column is the grid's current one, so that column must be set
    // before a sort runs. SortContition is read afresh at each comparison.
    MfgUserList.Compare = [this](int row1, int row2) {
        return platform::guarded(program_.dialogs(), QStringLiteral("MfgUserList_Compare"), 0, [&] {
            const int col = MfgUserList.Col();
            return compareListTexts(MfgUserList.TextMatrix(row1, col), MfgUserList.TextMatrix(row2, col),
                                    program_.shell.SortContition);
        });
    };
    CmdScl.on(&CommandButton::Click, {"CmdScl_Click", [this](int index) { CmdScl_Click(index); }});
    CmdDelete.Click = {"CmdDelete_Click", [this] { CmdDelete_Click(); }};
    CmdPicReg.on(&CommandButton::Click, {"CmdPicReg_Click", [this](int index) { CmdPicReg_Click(index); }});
    OpPicSel.on(&OptionButton::Click, {"OpPicSel_Click", [this](int index) {
                    platform::guarded(program_.dialogs(), QStringLiteral("OpPicSel_Click"),
                                      [&] { OpPicSel_Click(index); });
                }});
    // The press handler receives only the mouse button, so each lambda carries its own copy of k
    // to tell which option was pressed.
    for (int k = 0; k < PictureSlots; ++k)
        mouse_->onPress(OpPicSel[k].widget(), "OpPicSel_MouseDown", [this, k](int button) { optionPressed(k, button); });
    for (int i : {CompanyCaption, TelCaption, ChargeCaption})
        mouse_->onPress(LblUserMess[i].widget(), "LblUserMess_MouseDown", [this](int button) { contractorHeaderPressed(button); });
    // Focus and keys both mark the name as edited. The key is needed too, because settling a name
    // clears the mark, and that can happen while the cursor stays in the box.
    mouse_->onFocusIn(TxtIn[HistoryNameBox].widget(), "TxtIn_GotFocus", [this] { historyNameEntered(); });
    TxtIn[HistoryNameBox].LostFocus = {"TxtIn_LostFocus", [this] { historyNameLeft(); }};
    TxtIn[HistoryNameBox].KeyDown = {"TxtIn_KeyDown", [this](int&, int) { historyNameEntered(); }};
    // These two menus belong to the main window but act on this page's picture and contractor
    // boxes, so their handlers are set from here.
    main_.MnuPicDelete.Click = {"MnuPicDelete_Click", [this, &dialogs] {
                                    platform::guarded(dialogs, QStringLiteral("MnuPicDelete_Click"),
                                                      [&] { MnuPicDelete_Click(); });
                                }};
    main_.MnuCopyPaste.Click = {"MnuCopyPaste_Click", [this, &dialogs](int index) {
                                    platform::guarded(dialogs, QStringLiteral("MnuCopyPaste_Click"),
                                                      [&] { MnuCopyPaste_Click(index); });
                                }};
}

// Writes only captions and the list's heading row, never an input box, so it can run again without
// touching what the user has typed.
void CustomerPage::applyCaptions()
{
    const auto text = [this](int number) { return program_.langText(number); };
    FraData.setCaption(text(texts::FrameData));
    // The eleven field texts must be numbered consecutively in box order: box 3 takes
    // FieldCaptions + 3. boxCaption() relies on the same numbering.
    for (int i = 0; i <= 10; ++i)
        LblUserMess[i].setCaption(text(texts::FieldCaptions + i));
    const std::pair<int, int> buttons[] = {{MainButton::NewCustomer, texts::NewCustomer},
                                           {MainButton::SaveCustomer, texts::SaveCustomer},
                                           {MainButton::SortCustomers, texts::SortList},
                                           {MainButton::DeleteCustomer, texts::DeleteCustomer},
                                           {MainButton::ArrayWindow, texts::ArrayWindow},
                                           {MainButton::CustomerDocuments, texts::CustomerDocuments}};
    for (const auto& [index, number] : buttons)
        main_.CmdBtn[index].setCaption(text(number));
    FraSiteDate.setCaption(text(texts::FrameSite));
    LblUserMess[ArrayTotalCaption].setCaption(text(texts::ArrayTotal));
    FraWork.setCaption(text(texts::FrameWork));
    CmdDelete.setCaption(text(texts::DeleteHistory));
    const std::pair<int, int> history[] = {
        {HistoryNameCaption, texts::HistoryName}, {DateCaption, texts::MeasurementDate},
        {TotalPmCaption, texts::TotalPm},         {TotalVocCaption, texts::TotalVoc},
        {TotalIscCaption, texts::TotalIsc},       {HistoryMemoCaption, texts::HistoryMemo},
        {CompanyCaption, texts::ContractorCompany}, {TelCaption, texts::ContractorTel},
        {ChargeCaption, texts::ContractorCharge}};
    for (const auto& [index, number] : history)
        LblUserMess[index].setCaption(text(number));
    LblPageCaption.setCaption(text(texts::PageCaption));
    LblPageOf.setCaption(text(texts::PageOf));
    CmdPicReg[PictureButton::Customer].setCaption(text(texts::RegisterPicture));
    FraMakers.setCaption(text(texts::FrameContractors));
    FraList.setCaption(text(texts::FrameList));
    // Bounded by the grid's own column count as well, since it may have fewer columns than there
    // are headings.
    for (int col = 0; col < ListColumns && col < MfgUserList.Cols(); ++col)
        MfgUserList.setTextMatrix(0, col, text(texts::ListHeaders + col));
}

QString CustomerPage::pageName(int slot) const
{
    return program_.langText(texts::PageCaption) + u' ' + QString::number(slot + 1);
}

QString CustomerPage::boxCaption(int box) const { return program_.langText(texts::FieldCaptions + box); }

// Named as shown; a history's carry its page.
std::vector<NamedText> CustomerPage::textsToSave() const
{
    // Customer fields are read from the boxes but histories from memory, so edits to the shown
    // history are included only if MeasDataMemoryMove() ran beforehand.
    const auto& state = program_.customers;
    const auto text = [this](int number) { return program_.langText(number); };
    std::vector<NamedText> texts;
    for (int i = 0; i <= 10; ++i)
        texts.push_back({boxCaption(i), TxtIn[i].Text()});
    for (int slot = 0; slot < HistorySlots; ++slot) {
        const WorkHistory& history = state.WorkHistoryList[std::size_t(slot)];
        // A slot without a title counts as holding no history, and its memo and contractors are
        // left out.
        if (history.Title.isEmpty())
            continue;
        const QString page = QStringLiteral(" (") + pageName(slot) + u')';
        texts.push_back({text(texts::HistoryName) + page, history.Title});
        texts.push_back({text(texts::HistoryMemo) + page, history.Memo});
        const ContractorRec& contractors = state.ContractorList[std::size_t(slot)];
        for (int row = 0; row < ContractorRows; ++row) {
            // For row 0 of slot 2 this gives " 1 (Page 3)" after the column's caption, when the
            // page caption is "Page".
            const QString place = u' ' + QString::number(row + 1) + page;
            texts.push_back({text(texts::ContractorCompany) + place, contractors.CompanyName[row]});
            texts.push_back({text(texts::ContractorTel) + place, contractors.Tel[row]});
            texts.push_back({text(texts::ContractorCharge) + place, contractors.Charge[row]});
        }
    }
    return texts;
}

CustomerPlace CustomerPage::place() const
{
    // The folder names in the tree depend on the language texts, so the place is built anew on
    // each call and not kept.
    return {program_.shell.SaveFolder, TreeNames::fromTexts(program_.lang)};
}

QString CustomerPage::customerFolder() const
{
    return place().customer(program_.customers.CurUserFolder);
}

void CustomerPage::warn(int text, const QString& detail)
{
    services::showTextAbout(program_, text, platform::dialogs::Icon::Warning, detail);
}

void CustomerPage::warn(const BoxRefusal& refusal)
{
    // Pages come first, then the broken rule on a line of its own; a rule of 0 means there is none
    // to show.
    services::showText(program_, refusal.text, platform::dialogs::Icon::Warning,
                       refusalPlaces(refusal.historySlots, {})
                           + (refusal.rule ? u'\n' + program_.langText(refusal.rule) : QString()));
}

void CustomerPage::warn(const Refusal& refusal)
{
    services::showText(program_, refusal.text, platform::dialogs::Icon::Warning,
                       refusalPlaces(refusal.historySlots, refusal.subject));
}

// Gives an empty text when there are neither pages nor a subject, so callers pass the result on
// without checking.
QString CustomerPage::refusalPlaces(const std::vector<int>& historySlots, const QString& subject) const
{
    QString places;
    // Message boxes break at spaces; keep "[Page 3]" whole.
    for (const int slot : historySlots)
        places += QStringLiteral("   [") + pageName(slot).replace(u' ', QChar::Nbsp) + u']';
    if (!subject.isEmpty())
        places += QStringLiteral("   [") + subject + u']';
    return places;
}

} // namespace customers
