// The catalogue page's captions, sheet by sheet.
#include "catalogue/ui/catalogue_page.h"
#include "catalogue/core/model_details.h"
#include "program.h"
#include "services/main_frame.h"
#include "text/core/text_numbers.h"

namespace catalogue {

using services::MainButton;

// Works sheet by sheet: SSTab2.setTab brings a sheet to the front before its captions are set, so
// the method ends with sheet 1 selected and a caller that wants sheet 0 in front must select it
// afterwards.
void CataloguePage::applyCaptions()
{
    const auto text = [this](int number) { return program_.langText(number); };
    // Takes pairs of button index and text number. These buttons belong to the main window, not to
    // this page.
    const auto buttons = [&](std::initializer_list<std::pair<int, int>> captions) {
        for (const auto& [index, number] : captions)
            main_.CmdBtn[index].setCaption(text(number));
    };

    SSTab2.setTab(0);
    SSTab2.setTabCaption(0, text(texts::ModuleSheet));
    buttons({{MainButton::NewModuleMaker, texts::ModuleNewMaker},
             {MainButton::DeleteModuleMaker, texts::ModuleDeleteMaker},
             {MainButton::NewModule, texts::ModuleNewModel},
             {MainButton::DeleteModule, texts::ModuleDeleteModel},
             {MainButton::ModuleDocuments, texts::ModuleDocuments}});
    // Label i takes text ModuleCaptionsFirst + i, both ends included, so the texts must stay
    // consecutive and in ModuleCaption order.
    for (int i = 0; i <= texts::ModuleCaptionsLast - texts::ModuleCaptionsFirst; ++i)
        LblModuleMess[i].setCaption(text(texts::ModuleCaptionsFirst + i));
    FraModulePic.setCaption(text(texts::ModulePhotoFrame));
    CmdPicReg[PictureButton::ModulePhoto].setCaption(text(texts::ModulePhotoButton));
    FraCorrect.setCaption(text(texts::ModuleCoefficientFrame));
    // Continues in the same label array: i = 0 goes to label 16, i = 1 to label 17. entryCaption
    // reads these labels back by the same offset.
    for (int i = 0; i <= texts::CoefficientCaptionsLast - texts::CoefficientCaptionsFirst; ++i)
        LblModuleMess[FirstCoefficientCaption + i].setCaption(text(texts::CoefficientCaptionsFirst + i));
    CmdModuleReg[StoreModule].setCaption(text(texts::ModuleStore));
    // Row 0 is the header. setUpGrid writes the same text number again whenever it rebuilds a
    // grid, so the two places must agree.
    MfgMakerList[ModuleMakers].setTextMatrix(0, 0, text(texts::ModuleMakersHeader));
    MfgSerialNoList[ModuleModels].setTextMatrix(0, 0, text(texts::ModuleModelsHeader));
    // Emptied first, or a second call would double the entries. The order of CellTypeTexts becomes
    // the list index that showFields and moduleFields translate.
    CmbCel.Clear();
    for (int number : CellTypeTexts)
        CmbCel.AddItem(text(number));
    FraPmCorrect.setCaption(text(texts::PmCoefficientFrame));
    LblModuleMess[PmTempCoefCaption].setCaption(text(texts::PmCoefficientCaption));

    SSTab2.setTab(1);
    SSTab2.setTabCaption(1, text(texts::PowConSheet));
    buttons({{MainButton::NewPowConMaker, texts::PowConNewMaker},
             {MainButton::DeletePowConMaker, texts::PowConDeleteMaker},
             {MainButton::NewPowCon, texts::PowConNewModel},
             {MainButton::DeletePowCon, texts::PowConDeleteModel},
             {MainButton::PowConDocuments, texts::PowConDocuments}});
    // No offset here: label i belongs to row i of PowConEntryBoxes.
    for (int i = 0; i <= texts::PowConCaptionsLast - texts::PowConCaptionsFirst; ++i)
        LblPowConMess[i].setCaption(text(texts::PowConCaptionsFirst + i));
    FraPowConPic.setCaption(text(texts::PowConPhotoFrame));
    CmdPicReg[PictureButton::PowConPhoto].setCaption(text(texts::PowConPhotoButton));
    FraPowConMemo.setCaption(text(texts::PowConMemoFrame));
    CmdModuleReg[StorePowCon].setCaption(text(texts::PowConStore));
    MfgMakerList[PowConMakers].setTextMatrix(0, 0, text(texts::PowConMakersHeader));
    MfgSerialNoList[PowConModels].setTextMatrix(0, 0, text(texts::PowConModelsHeader));
}

} // namespace catalogue
