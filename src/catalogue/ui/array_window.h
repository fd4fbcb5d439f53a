#pragma once
// FrmArraySet: the array layout of the open customer's site. Ten string groups, one per tab,
// each with a module maker, five module rows (model, series and parallel counts, the model's Pm,
// Voc and Isc), the group's correction coefficients and a power conditioner; outside the tabs
// the rated total and a free text on other equipment. The window holds the editing copy of
// `CurArray`; choosing a model in a group's first row writes that group's coefficients into
// `CurArray` at once. Loaded hidden for the whole run; leaving it hides it.
#include "catalogue/core/array_layout_logic.h"
#include "catalogue/core/catalogue_model.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/menu.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <functional>

class Program;

namespace catalogue {

class FrmArraySet : public platform::ui::Form {
public:
    explicit FrmArraySet(Program& program);

    // Group g is tab g; row i = 5g + r is row r of group g.
    platform::ui::TabControl SSTab1{*this, customers::BlockCount};
    platform::ui::ControlArray<platform::ui::Frame> FraStringSel, FraArrayModule, Frame1, FraCorrect, FraArrayPowCon;
    platform::ui::ControlArray<platform::ui::ComboBox> CmbMaker, CmbModSel, CmbNoSel, CmbPowConMaker, CmbPowConSerial;
    platform::ui::ControlArray<platform::ui::TextBox> TxtCnt, TxtCntH;
    platform::ui::ControlArray<platform::ui::Label> LblPm, LblVoc, LblIsc, LblStringTotalPm, LblStringPm;
    platform::ui::ControlArray<platform::ui::Label> LblPmTemp, LblAlpha, LblBeta, LblRs, LblK;
    platform::ui::ControlArray<platform::ui::Label> LblPmTempCorrectTitle, LblAlphaTitle, LblBetaTitle, LblRsTitle, LblKTitle;
    enum ArrayCaption : int { TotalPmCaption = 0 }; // then group g's, 10g + 1 to 10g + 10
    platform::ui::ControlArray<platform::ui::Label> LblArrayMess; // indexed by ArrayCaption
    platform::ui::Frame FraArrayExt{*this};
    platform::ui::TextBox TxtExData{FraArrayExt, platform::ui::TextLines::Multi};
    platform::ui::Label LblTotalPm{*this};
    enum Button : int { Save = 0, Cancel = 1 };
    platform::ui::ControlArray<platform::ui::CommandButton> CmdBtn; // indexed by Button
    platform::ui::MenuItem MnuCopyPasteMenu{*this, QStringLiteral("CopyPaste")};
    enum CopyPasteItem : int { Copy = 0, Paste = 1 }; // the group on show
    platform::ui::MenuArray MnuCopyPaste{MnuCopyPasteMenu, QString()}; // indexed by CopyPasteItem

    // What the window asks of the customer page; the main window's customer link answers (tests
    // listen here).
    struct CustomerPageLink {
        std::function<bool(Program&, bool showMessage)> saveCustomer;
        std::function<void(Program&, const QString&)> setModulePmMax;
    };
    CustomerPageLink customerPage;

    // Unsaved edits: set by an edit key, by text the user puts into a box and by a paste,
    // cleared only when the save question is asked.
    bool ArraySetEdited = false;
    // Set while the window shows the customer's stored layout: a stored row is the customer's
    // own and stays as it is, even where its model would be refused as a new choice.
    bool showingStored = false;

    // The maker lists of every group offer these makers (the catalogue reader's refill); the
    // choices are dropped.
    void fillMakerLists(Kind kind, const QStringList& makers);

    // The row's model to no choice, then its counts and values emptied.
    void emptyRow(int row);
    void setCoefficientLabels(int group, const ModuleModel& model);
    // The group totals and the overall total from the rows as they stand.
    void recomputeTotals();

    void CmbMaker_Click(int group);
    void CmbPowConMaker_Click(int group);
    void CmdBtn_Click(int index);
    void MnuCopyPaste_Click(int index);
    void SSTab1_MouseDown(int button, int shift);
    void LanguageInitial();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_QueryUnload(bool& cancel, platform::ui::CloseReason reason) override;

private:
    void layOutGroup(int group);
    void layOutRows(int group);
    void layOutCoefficients(int group);
    void layOutPowerConditioner(int group);
    void layOutOutside();
    void connectHandlers();

    void CmbModSel_Click(int row);
    // A model whose name the customer's file cannot hold is refused, naming it.
    void refuseModel(int row, const QString& name);
    void CmbModSel_KeyDown(int row, int keyCode);
    void TxtCnt_Change(int row);
    void TxtCntH_Change(int row);
    void CmbMaker_KeyDown(int group, int keyCode);
    void CmbPowConMaker_KeyDown(int group, int keyCode);
    void CmbNoSel_KeyDown(int group, int keyCode);
    void blankRowValues(int row);

    // Asks whether to save when there are unsaved edits, clearing the mark; true for Yes.
    bool askSaveQuestion();
    // A count that is no number is refused, naming its group and column, and keeps the focus for
    // correction; true then.
    bool refuseNonNumericCount();
    // False when a count or the customer save refused: the window stays with its edits.
    bool save();
    // The save question: Yes saves (false when that save refused), No shows the stored layout
    // again.
    bool settleEdits();
    bool cancel();
    void closingSteps();
    void copyGroup();
    void pasteGroup();

    Program& program_;
    GroupCopy copied_;
    // The last parallel count of each row that could be taken: a refused count goes back to it.
    std::array<QString, customers::RowCount> acceptedParallel_;
};

} // namespace catalogue
