#pragma once
// The catalogue page (page 3 of the main window): module and power-conditioner models by maker,
// one sheet each, with a maker grid, a model grid and the details of the chosen model.
#include "catalogue/core/catalogue_model.h"
#include "catalogue/customer_link.h"
#include "customers/catalogue_link.h"
#include "platform/grid/list_grid.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/container.h"
#include "platform/ui/control_array.h"
#include "platform/ui/frame.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

class Program;

namespace services {
class MainFrame;
}

namespace catalogue {

class CataloguePage final : public customers::CatalogueLink {
public:
    CataloguePage(Program& program, services::MainFrame& main, platform::ui::Container& page);
    ~CataloguePage();
    CataloguePage(const CataloguePage&) = delete;
    CataloguePage& operator=(const CataloguePage&) = delete;

    platform::ui::TabControl SSTab2; // sheet 0 modules, 1 power conditioners
    enum DetailArea : int { ModuleDetails = 2, PowConDetails = 12 };
    platform::ui::ControlArray<platform::ui::Frame> Frame1; // indexed by DetailArea
    // Both grids by sheet.
    enum MakerGrid : int { ModuleMakers = 0, PowConMakers = 1 };
    platform::ui::ControlArray<platform::grid::ListGrid> MfgMakerList; // indexed by MakerGrid
    enum ModelGrid : int { ModuleModels = 0, PowConModels = 1 };
    platform::ui::ControlArray<platform::grid::ListGrid> MfgSerialNoList; // indexed by ModelGrid

    // Module details.
    platform::ui::Frame Frame7;
    platform::ui::Frame FraModulePic;
    platform::ui::Frame FraPmCorrect;
    platform::ui::Frame FraCorrect;
    platform::ui::ComboBox CmbCel;
    // Captions 1 to 15 head the module entries in ModuleEntryBoxes order, 16 to 19 the coefficients.
    enum ModuleCaption : int {
        CellTypeCaption = 0, FirstEntryCaption = 1, MemoCaption = 15, FirstCoefficientCaption = 16,
        PmTempCoefCaption = 20
    };
    platform::ui::ControlArray<platform::ui::Label> LblModuleMess; // indexed by ModuleCaption
    // Power-conditioner details.
    platform::ui::Frame FraPowConPic;
    platform::ui::Frame FraPowConData;
    platform::ui::Frame FraPowConMemo;
    platform::ui::ControlArray<platform::ui::Label> LblPowConMess;
    // Shared by both sheets, by sheet or by field.
    platform::ui::ControlArray<platform::ui::TextBox> TxtIn;
    platform::ui::ControlArray<platform::ui::Image> ImgModule;      // 0, 1
    platform::ui::ControlArray<platform::ui::CommandButton> CmdPicReg;    // indexed by PictureButton
    enum StoreButton : int { StoreModule = 0, StorePowCon = 1 }; // the index is the sheet
    platform::ui::ControlArray<platform::ui::CommandButton> CmdModuleReg; // indexed by StoreButton

    // Every caption of both sheets from the loaded language.
    void applyCaptions();

    // Read a catalogue again: its sheet's fields are emptied, the array window's maker lists refilled.
    void ModuleDataRead();
    void PowConDataRead();
    // Rebuild a sheet's maker list: no maker and no model chosen.
    void MakerListIni();
    void PowConListIni();

    void MfgMakerList_Click(int sheet);
    void MfgSerialNoList_Click(int sheet);
    void MakerRawBackClear(int sheet);
    void SerialNoRawBackClear(int sheet);
    void SSTab2_Click(int previousTab);

    // Stores the entry shown on `sheet`; false when refused or failed (then the edits stay).
    bool CmdModuleReg_Click(int sheet);

    // The save question about the entry shown on `sheet`, asked only while that sheet has a
    // chosen model; Yes stores the entry. A store that fails marks the edits again, so nothing
    // that follows may drop them.
    enum class SaveAnswer { NotAsked, Stored, Declined, StoreFailed };
    SaveAnswer askToStore(int sheet);
    // The same, only while the page holds unsaved edits; their mark goes first, whatever the answer.
    SaveAnswer offerToStore(int sheet);

    // The product photos: the popup menu to remove one, and the removal of the shown sheet's.
    void ImgModule_MouseDown(int sheet, int button, int shift);
    void MnuPicDelete_Click();

    // Offers unsaved edits of `kind` for storing; false when the store failed, so the command
    // that asked must not go on.
    bool storeEditsFirst(Kind kind);
    // Reads the kind's catalogue again and lists its makers, none chosen; then chooses `maker`
    // and `model` again when given, as a click on their rows would.
    void relist(Kind kind, const QString& maker, const QString& model);

    // What the customer page asks of the catalogue.
    void refillArrayWindow() override;
    void clearArrayWindow(bool noCustomer) override;
    void showArrayWindow() override;
    void deleteShownPhoto() override;

private:
    platform::ui::Frame& detailArea(int sheet);
    platform::ui::Container& inDetailArea(int sheet); // loaded on first use, for the frames inside
    void placeGridsAndButtons(int sheet);
    void placeModuleDetails();
    void placePowConDetails();
    void placeStoreButtons(int sheet, platform::ui::Frame& area);

    void setUpGrid(platform::grid::ListGrid& grid, int headerText, const QStringList& names);
    void repaintRows(platform::grid::ListGrid& grid);
    void markCurrentRow(platform::grid::ListGrid& grid);
    void listMakers(Kind sheet);
    void readCatalogue(Kind sheet);
    // The unsaved-edit question before another maker or model is shown: No reads the catalogue
    // again, so changes held only in memory go. False when the store asked for failed, so nothing
    // else may change.
    bool storeOrForgetEdits(int sheet);
    // The caption of the entry that shows field k on `sheet`.
    QString entryCaption(int sheet, int field) const;
    bool refuseUnwritableEntry(int sheet);
    bool refuseNonNumericEntry(int sheet);

    void clearFields(Kind sheet);
    void showNoModel(int sheet);
    void resetPhoto(int sheet);
    // Model `slot` of the sheet's chosen maker as the catalogue holds it, photo included, and
    // chosen; no model for -1. A photo that cannot be shown is reported under `procedure`.
    void showModel(int sheet, std::int32_t slot, const QString& procedure);
    void showFields(const ModuleModel& model);
    void showFields(const PowConModel& model);
    void showPhoto(int sheet, const QString& path);
    void showRegisteredPhoto(int sheet);
    ModuleModel moduleFields() const;
    PowConModel powConFields() const;

    std::int32_t& makerCur(int sheet);
    std::int32_t& modelCur(int sheet);

    Program& program_;
    services::MainFrame& main_;
};

} // namespace catalogue
