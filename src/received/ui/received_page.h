#pragma once
// Page 2: the files read from the instrument.
#include "history/ui/data_view_page_identity.h"
#include "history/meas_list_editor.h"
#include "instrument/ui/record_transfer_window.h"
#include "platform/grid/list_grid.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/container.h"
#include "platform/ui/control_array.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/text_box.h"

#include <functional>
#include <optional>

class Program;

namespace services {
class MainFrame;
}

namespace received {

// List rows with a check box beside them.
inline constexpr int ForwardListBoxes = 14;

class ReceivedPage {
public:
    ReceivedPage(Program& program, services::MainFrame& main, platform::ui::Container& page);

    // Containers first: later controls lie on top.
    platform::ui::Frame Frame2; // reading and moving
    platform::ui::Frame Frame4; // clearing the instrument
    platform::grid::ListGrid MfgForwardList;
    platform::ui::CommandButton CmdDataForward;
    platform::ui::CommandButton CmdDataDelete;
    platform::ui::CheckBox ChkPV_VIEW_FWD;
    // Element 0 is the data-view page's.
    enum ChoiceElement : int { PageChoice = 1 };
    platform::ui::ControlArray<platform::ui::ComboBox> CmbCodeName;   // indexed by ChoiceElement
    platform::ui::ControlArray<platform::ui::ComboBox> CmbUserName;   // indexed by ChoiceElement
    platform::ui::ControlArray<platform::ui::ComboBox> CmbHistorySel; // indexed by ChoiceElement
    platform::ui::ControlArray<platform::ui::Label> LblCodeName;      // indexed by ChoiceElement
    platform::ui::ControlArray<platform::ui::Label> LblSiteName;      // indexed by ChoiceElement
    platform::ui::ControlArray<platform::ui::Label> LblUserName; // indexed by ChoiceElement: the chosen name; not shown
    // Captions 0 to 3 head the choice rows.
    enum ReceivedCaption : int { DestinationCaption = 4 };
    platform::ui::ControlArray<platform::ui::Label> LblFrdMess; // indexed by ReceivedCaption
    platform::ui::ControlArray<platform::ui::PictureBox> PicText; // the step captions in Frame2
    enum ChartButton : int { ShowCurves = 3, ClearCurves = 5 };
    platform::ui::ControlArray<platform::ui::CommandButton> CmdDataView; // indexed by ChartButton
    enum FileButton : int { MoveToHistory = 5, DeleteTicked = 6 };
    platform::ui::ControlArray<platform::ui::CommandButton> CmdDataControl; // indexed by FileButton
    platform::ui::ControlArray<platform::ui::CheckBox> ChkFwdSel;
    enum PictureElement : int { Chart = 3 };
    platform::ui::ControlArray<platform::ui::PictureBox> Pic; // indexed by PictureElement
    platform::ui::CommandButton CmdFwdAll;
    enum EditorElement : int { ListEditor = 1 }; // the list's in-place editor
    platform::ui::ControlArray<platform::ui::TextBox> TxtPoinrIn; // indexed by EditorElement
    // Runs while a typed name is stored (storePointName's).
    std::function<void()> namesRead;

    // Call while this page is the selected tab.
    void applyCaptions();
    // Customer lists and received files anew.
    void ForwordDisplayInitial();
    // Moves a kill left undone are told, unless a move
    // has just told them (ToldAlready).
    enum class UnfinishedMoves { Tell, ToldAlready };
    // Reloads from the received-data folder.
    void ForwardDataView(UnfinishedMoves unfinishedMoves = UnfinishedMoves::Tell);
    // Empty, with the header of the set's column set.
    void ForwardListIni();

    // Selection.
    void ChkFwdSel_Click(int index);
    void CmdFwdAll_Click();
    void MfgForwardList_Scroll();
    void MfgForwardList_MouseMove(int button, int shift, float x, float y);
    void MfgForwardList_MouseDown(int button, int shift, float x, float y);

    // In-place edit of identity columns 0 to 5.
    void MfgForwardList_DblClick();
    void TxtPoinrIn_KeyPress(int index, int& keyAscii);
    void TxtPoinrIn_LostFocus(int index);

    void CmdDataControl_Click(int index);
    // ClearCurves: the current record's empty frame.
    void CmdDataView_Click(int index);
    // The curves on show follow the P-V box at once.
    void ChkPV_VIEW_FWD_Click();

    // Stored records into the received-data folder.
    void CmdDataForward_Click();
    // Clears the instrument's memory after asking.
    void CmdDataDelete_Click();

private:
    void layoutButtons();
    void layoutList(platform::ui::Container& page);
    void wireHandlers();
    void setInstrumentButtons(bool enabled);
    void fillRows();
    void placeBoxes();
    void setBoxesQuietly(int value);
    int tickedCount() const;
    void moveTicked();
    void deleteTicked();
    void showCustomerPage();
    void commitEdit(const QString& typed);

    Program& program_;
    services::MainFrame& main_;
    instrument::ProgressWindowTransfer transferProgress_;
    // Chooses the first history as destination.
    std::optional<history::CustomerChoice> customerChoice_; // made once the combos are
    bool boxesQuiet_ = false; // set by the page itself: the box handler skips
    bool curvesShown_ = false; // ticked curves drawn last; a rebuilt list clears them
    std::optional<history::MeasListEditor> editor_;
};

} // namespace received
