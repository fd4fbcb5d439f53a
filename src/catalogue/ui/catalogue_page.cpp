/*
 * Builds the catalogue page with its two sheets, 0 for modules and 1 for power conditioners, and
 * connects its controls to their handlers. Both sheets share the same control arrays and most of
 * the placing code, with small tables giving the numbers that differ. The constructor makes the
 * frames, places everything and only then connects the events. Some buttons belong to the main
 * window's own array and are placed here, so the destructor takes them out again. The current
 * maker and model are not kept in the page but in the program's catalogue.
 */
#include "catalogue/ui/catalogue_page.h"

#include "catalogue/ui/catalogue_page_fields.h"
#include "catalogue/core/model_numbers.h"
#include "catalogue/customer_link.h"
#include "platform/ui/colour.h"
#include "program.h"
#include "services/file_helpers.h"
#include "services/main_frame.h"

namespace catalogue {

using namespace platform::ui;
using services::MainButton;

namespace {

// Cyan goes to the buttons that create, red to those that delete and green to the store button.
constexpr std::uint32_t LightCyan = rgb(192, 255, 255);
constexpr std::uint32_t LightRed = rgb(255, 128, 128);
constexpr std::uint32_t LightGreen = rgb(192, 255, 192);

// A sheet's commands as main window buttons.
struct SheetButtons {
    int newMaker, deleteMaker, newModel, deleteModel, documents;
};
// Indexed by sheet, with the values in the order of the fields above. A swapped pair would still
// compile but put a button in the wrong place with the wrong colour.
constexpr SheetButtons ButtonsOf[2] = {
    {MainButton::NewModuleMaker, MainButton::DeleteModuleMaker, MainButton::NewModule, MainButton::DeleteModule,
     MainButton::ModuleDocuments},
    {MainButton::NewPowConMaker, MainButton::DeletePowConMaker, MainButton::NewPowCon, MainButton::DeletePowCon,
     MainButton::PowConDocuments}};

// The numbers of the two detail frames within Frame1, indexed by sheet.
constexpr int DetailAreaIndex[2] = {CataloguePage::ModuleDetails, CataloguePage::PowConDetails};

// Label left, box right; rows `step` apart.
struct EntryColumn {
    int labelLeft, labelWidth, boxLeft, boxWidth, top, step, height;
    // Row 3 of the module entries starts at 240 + 3 * 375 = 1365.
    int topOf(int row) const { return top + row * step; }
};
// The last module row, 14, starts at 240 + 14 * 375 = 5490 and ends at 5805, which leaves room for
// the memo caption at 5940. A larger step would run into it.
constexpr EntryColumn ModuleEntries{120, 2100, 2280, 2640, 240, 375, 315};
constexpr EntryColumn PowConEntries{120, 2880, 3060, 1860, 240, 345, 300};
constexpr EntryColumn CoefficientEntries{180, 3300, 3540, 1320, 300, 390, 315};

} // namespace

// Members are initialised in the order of their declaration, not of this list. SSTab2 and Frame1
// have to be declared before the frames, which already use them through inDetailArea(), and Frame7
// before CmbCel.
CataloguePage::CataloguePage(Program& program, services::MainFrame& main, Container& page)
    : SSTab2(page, 2), Frame7(inDetailArea(0)), FraModulePic(inDetailArea(0)), FraPmCorrect(inDetailArea(0)),
      FraCorrect(inDetailArea(0)), CmbCel(Frame7), FraPowConPic(inDetailArea(1)), FraPowConData(inDetailArea(1)),
      FraPowConMemo(inDetailArea(1)), program_(program), main_(main)
{
    SSTab2.Move(90, 420, 15075, 9495); // below the main window's own tab strip
    for (int sheet : {0, 1})
        placeGridsAndButtons(sheet);
    placeModuleDetails();
    placePowConDetails();

    // Connected after the placing, so nothing done while filling the page reaches these handlers.
    SSTab2.Click = {"SSTab2_Click", [this](int previousTab) { SSTab2_Click(previousTab); }};
    MfgMakerList.on(&platform::grid::ListGrid::Click, {"MfgMakerList_Click",
                                                       [this](int sheet) { MfgMakerList_Click(sheet); }});
    MfgSerialNoList.on(&platform::grid::ListGrid::Click, {"MfgSerialNoList_Click",
                                                          [this](int sheet) { MfgSerialNoList_Click(sheet); }});
    CmdModuleReg.on(&CommandButton::Click, {"CmdModuleReg_Click", [this](int sheet) { CmdModuleReg_Click(sheet); }});
    // Registered by the customer page.
    CmdPicReg.on(&CommandButton::Click, {"CmdPicReg_Click", [this](int index) {
                     main_.customerLink().registerPhoto(index);
                     // Any picture button other than the module one refreshes the power
                     // conditioner sheet.
                     showRegisteredPhoto(index == PictureButton::ModulePhoto ? 0 : 1);
                 }});
    ImgModule.on(&Image::DblClick, {"ImgModule_DblClick", [this](int sheet) {
                     services::RunSubSystem(program_, program_.catalogue.CatalogPhotoPath[std::size_t(sheet)]);
                 }});
    ImgModule.on(&Image::MouseDown, {"ImgModule_MouseDown",
                                     [this](int sheet, int button, int shift) { ImgModule_MouseDown(sheet, button, shift); }});
    // A cell type chosen by mouse is an edit too.
    CmbCel.UserChoice = [this] { program_.shell.EditFlags[shell::PageCatalogue] = true; };
}

// Main window buttons placed here go with the page.
CataloguePage::~CataloguePage()
{
    // Uses the same table as the placing code, so a number changed there is also the one removed
    // here. The grids and frames need no such step, being the page's own.
    for (const SheetButtons& numbers : ButtonsOf)
        for (int index : {numbers.newMaker, numbers.deleteMaker, numbers.newModel, numbers.deleteModel, numbers.documents})
            main_.CmdBtn.remove(index);
}

// Makes the frame on the first call and returns the same one afterwards. The first calls come from
// the constructor's initialiser list, before any placing has begun.
Frame& CataloguePage::detailArea(int sheet)
{
    const int index = DetailAreaIndex[sheet];
    return Frame1.contains(index) ? Frame1[index] : Frame1.add(index, SSTab2.page(sheet));
}

Container& CataloguePage::inDetailArea(int sheet) { return detailArea(sheet); }

void CataloguePage::placeGridsAndButtons(int sheet)
{
    Container& page = SSTab2.page(sheet);
    MfgMakerList.add(sheet, page).Move(60, 330, 2235, 7815);
    MfgSerialNoList.add(sheet, page).Move(2250, 330, 2235, 7815);
    const SheetButtons& numbers = ButtonsOf[sheet];
    // Adds to the main window's array but with this sheet as container, so clicks arrive with the
    // main window's button numbers.
    const auto button = [&](int index, int left, int top, int height, std::uint32_t colour) {
        CommandButton& b = main_.CmdBtn.add(index, page);
        b.Move(left, top, 1875, height);
        b.setBackColor(colour);
    };
    button(numbers.newMaker, 180, 8220, 495, LightCyan);
    // Each delete button starts 105 below the end of the create button above it: 8220 + 495 + 105
    // = 8820.
    button(numbers.deleteMaker, 180, 8820, 555, LightRed);
    button(numbers.newModel, 2460, 8220, 495, LightCyan);
    button(numbers.deleteModel, 2460, 8820, 555, LightRed);
    // The frame already exists by now; this only gives it its place to the right of the two grids.
    detailArea(sheet).Move(4530, 330, 10395, 9045);
}

// Both buttons sit alike on both sheets.
void CataloguePage::placeStoreButtons(int sheet, Frame& area)
{
    // The store button is numbered by sheet in the page's own array, while the documents button
    // beside it belongs to the main window.
    CommandButton& store = CmdModuleReg.add(sheet, area);
    store.Move(5280, 8160, 2460, 555);
    store.setBackColor(LightGreen);
    main_.CmdBtn.add(ButtonsOf[sheet].documents, area).Move(7860, 8160, 2460, 555);
}

void CataloguePage::placeModuleDetails()
{
    const auto entryBox = [this](const FieldBox& entry, Container& frame) -> TextBox& {
        TextBox& box = TxtIn.add(entry.box, frame);
        // Only fields that enter calculations are held to half-width numbers; the others take text
        // as typed.
        box.setHalfWidthNumbers(computedWith(entry.field));
        return box;
    };
    Frame7.Move(120, 180, 5040, 8700);
    const EntryColumn& rows = ModuleEntries;
    LblModuleMess.add(CellTypeCaption, Frame7).Move(rows.labelLeft, rows.topOf(0), rows.labelWidth, rows.height);
    CmbCel.Move(rows.boxLeft, rows.topOf(0), rows.boxWidth, rows.height);
    // Six blank entries reserve the positions; their texts are not set here.
    for (int i = 0; i < 6; ++i)
        CmbCel.AddItem(QString());
    // Row 0 is the cell type list, so the box table is one behind: row 1 takes entry 0 and row 14
    // takes entry 13. The row is also the caption's number.
    for (int row = 1; row < 15; ++row) {
        LblModuleMess.add(row, Frame7).Move(rows.labelLeft, rows.topOf(row), rows.labelWidth, rows.height);
        entryBox(ModuleEntryBoxes[std::size_t(row - 1)], Frame7)
            .Move(rows.boxLeft, rows.topOf(row), rows.boxWidth, rows.height);
    }
    LblModuleMess.add(MemoCaption, Frame7).Move(rows.labelLeft, 5940, rows.labelWidth, rows.height);
    TxtIn.add(ModuleMemoBox, Frame7, TextLines::Multi).Move(120, 6300, 4800, 2280);

    FraModulePic.Move(5280, 180, 5040, 4500);
    ImgModule.add(0, FraModulePic).setStretch(true);
    CmdPicReg.add(PictureButton::ModulePhoto, FraModulePic).Move(180, 3960, 4800, 420);
    resetPhoto(0);

    FraPmCorrect.Move(5280, 4800, 5040, 720);
    // The single temperature coefficient and the four rows below share these columns, which keeps
    // their boxes aligned across two frames.
    const EntryColumn& coefficients = CoefficientEntries;
    LblModuleMess.add(PmTempCoefCaption, FraPmCorrect)
        .Move(coefficients.labelLeft, 300, coefficients.labelWidth, coefficients.height);
    entryBox(ModulePmTempCoefBox, FraPmCorrect)
        .Move(coefficients.boxLeft, 300, coefficients.boxWidth, coefficients.height);

    FraCorrect.Move(5280, 5640, 5040, 1980);
    for (int row = 0; row < 4; ++row) {
        // Captions 16 to 19, in the order of ModuleCoefficientBoxes. The last row ends at 300 + 3
        // * 390 + 315 = 1785, inside the frame's 1980.
        LblModuleMess.add(16 + row, FraCorrect)
            .Move(coefficients.labelLeft, coefficients.topOf(row), coefficients.labelWidth, coefficients.height);
        entryBox(ModuleCoefficientBoxes[std::size_t(row)], FraCorrect)
            .Move(coefficients.boxLeft, coefficients.topOf(row), coefficients.boxWidth, coefficients.height);
    }
    placeStoreButtons(0, detailArea(0));
}

void CataloguePage::placePowConDetails()
{
    FraPowConData.Move(120, 180, 5040, 8700);
    const EntryColumn& rows = PowConEntries;
    // The table decides the number of rows. The frame has room for 24: row 23 ends at 240 + 23 *
    // 345 + 300 = 8475, while another would end at 8820, past the height of 8700.
    for (int row = 0; row < int(PowConEntryBoxes.size()); ++row) {
        LblPowConMess.add(row, FraPowConData).Move(rows.labelLeft, rows.topOf(row), rows.labelWidth, rows.height);
        // TxtIn holds the boxes of both sheets, so the numbers in this table must not repeat any
        // used for modules.
        TxtIn.add(PowConEntryBoxes[std::size_t(row)].box, FraPowConData)
            .Move(rows.boxLeft, rows.topOf(row), rows.boxWidth, rows.height);
    }
    FraPowConPic.Move(5280, 180, 5040, 4500);
    ImgModule.add(1, FraPowConPic).setStretch(true);
    CmdPicReg.add(PictureButton::PowConPhoto, FraPowConPic).Move(180, 3960, 4800, 420);
    resetPhoto(1);

    FraPowConMemo.Move(5280, 4800, 5040, 3180);
    TxtIn.add(PowConMemoBox.box, FraPowConMemo, TextLines::Multi).Move(180, 300, 4680, 2700);
    placeStoreButtons(1, detailArea(1));
}

// Returns a reference, so an assignment through it changes the program's current maker itself. Any
// sheet other than 0 means power conditioners.
std::int32_t& CataloguePage::makerCur(int sheet)
{
    return sheet == 0 ? program_.catalogue.ModuleMakerCur : program_.catalogue.PowConMakerCur;
}

// The model position counts within the current maker's models, so it has meaning only together
// with makerCur() of the same sheet.
std::int32_t& CataloguePage::modelCur(int sheet)
{
    return sheet == 0 ? program_.catalogue.ModuleModelCur : program_.catalogue.PowConModelCur;
}

} // namespace catalogue
