#pragma once
// FrmArraySet: the open customer's array layout.
// Edits a copy of CurArray; only a group's first-row model
// writes its coefficients to CurArray at once.
// Stays loaded, hidden, for the whole run.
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

    // Tests put their own here.
    struct CustomerPageLink {
        std::function<bool(Program&, bool showMessage)> saveCustomer;
        std::function<void(Program&, const QString&)> setModulePmMax;
    };
    CustomerPageLink customerPage;

    // Set by edits and pastes; cleared by a save or by
    // the save question.
    bool ArraySetEdited = false;
    // While the stored layout is filled in: a stored row stays,
    // even with a model refused as a new choice.
    bool showingStored = false;

    // In every group; choices are dropped.
    void fillMakerLists(Kind kind, const QStringList& makers);

    // No model chosen; counts and values emptied.
    void emptyRow(int row);
    void setCoefficientLabels(int group, const ModuleModel& model);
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
    // For a name the customer's file cannot hold.
    void refuseModel(int row, const QString& name);
    void CmbModSel_KeyDown(int row, int keyCode);
    void TxtCnt_Change(int row);
    void TxtCntH_Change(int row);
    void CmbMaker_KeyDown(int group, int keyCode);
    void CmbPowConMaker_KeyDown(int group, int keyCode);
    void CmbNoSel_KeyDown(int group, int keyCode);
    void blankRowValues(int row);

    // Only with edits; clears the mark. True for Yes.
    bool askSaveQuestion();
    // A count that is no number is named and focused.
    bool refuseNonNumericCount();
    // False when refused; edits stay.
    bool save();
    // Yes saves (false if refused), No restores.
    bool settleEdits();
    bool cancel();
    void closingSteps();
    void copyGroup();
    void pasteGroup();

    Program& program_;
    GroupCopy copied_;
    // Where a refused parallel count goes back to.
    std::array<QString, customers::RowCount> acceptedParallel_;
};

} // namespace catalogue
