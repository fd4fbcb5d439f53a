#pragma once
// The catalogue page (main window page 3).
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
    // 1-15 follow ModuleEntryBoxes.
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
    // Both sheets: by sheet or by field.
    platform::ui::ControlArray<platform::ui::TextBox> TxtIn;
    platform::ui::ControlArray<platform::ui::Image> ImgModule;      // 0, 1
    platform::ui::ControlArray<platform::ui::CommandButton> CmdPicReg;    // indexed by PictureButton
    enum StoreButton : int { StoreModule = 0, StorePowCon = 1 }; // the index is the sheet
    platform::ui::ControlArray<platform::ui::CommandButton> CmdModuleReg; // indexed by StoreButton

    void applyCaptions();

    // Also refill the array window's makers.
    void ModuleDataRead();
    void PowConDataRead();
    // Leave no maker and no model chosen.
    void MakerListIni();
    void PowConListIni();

    void MfgMakerList_Click(int sheet);
    void MfgSerialNoList_Click(int sheet);
    void MakerRawBackClear(int sheet);
    void SerialNoRawBackClear(int sheet);
    void SSTab2_Click(int previousTab);

    // False when refused or failed; edits stay.
    bool CmdModuleReg_Click(int sheet);

    // Only with a model chosen; failing re-marks the edits.
    enum class SaveAnswer { NotAsked, Stored, Declined, StoreFailed };
    SaveAnswer askToStore(int sheet);
    // Only with edits; clears their mark first.
    SaveAnswer offerToStore(int sheet);

    // Photo popup menu and its remove command.
    void ImgModule_MouseDown(int sheet, int button, int shift);
    void MnuPicDelete_Click();

    // False when the store failed: stop.
    bool storeEditsFirst(Kind kind);
    // Rereads, then clicks the given maker and model.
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
    // No rereads, dropping edits held in memory.
    // False when the store failed: nothing may change.
    bool storeOrForgetEdits(int sheet);
    QString entryCaption(int sheet, int field) const;
    bool refuseUnwritableEntry(int sheet);
    bool refuseNonNumericEntry(int sheet);

    void clearFields(Kind sheet);
    void showNoModel(int sheet);
    void resetPhoto(int sheet);
    // -1 for none; photo faults go under `procedure`.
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
