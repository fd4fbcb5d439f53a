// The captions of the array-layout window in the loaded language.
#include "catalogue/array_window.h"

#include "platform/error_box.h"
#include "program.h"

namespace catalogue {

namespace texts {
// Each constant is a number that `langText` turns into a caption, so it must agree with the
// language files' numbering.
constexpr int WindowTitle = 280;
constexpr int ModuleFrame = 281;
constexpr int ModuleMaker = 282;
constexpr int ModuleModel = 283;
constexpr int InSeries = 284;
constexpr int RatedPm = 285;
constexpr int RatedVoc = 286;
constexpr int RatedIsc = 287;
constexpr int PowerConditionerFrame = 288;
constexpr int GroupNumber = 289;
constexpr int PowerConditionerMaker = 290;
constexpr int PowerConditionerModel = 291;
constexpr int OtherEquipmentFrame = 292;
constexpr int TotalPm = 293;
constexpr int Save = 294;
constexpr int Cancel = 295;
constexpr int GroupFrame = 296;
constexpr int GroupPm = 297;
constexpr int CoefficientFrame = 298;
constexpr int PmTemperatureCoefficient = 299;
// Stands apart from the other module headings (282 to 287), so those captions cannot be set by
// counting up from the first.
constexpr int InParallel = 300;
constexpr int Alpha = 683;
constexpr int Beta = 684;
constexpr int Rs = 685;
constexpr int K = 686;
constexpr int Copy = 725;
constexpr int Paste = 726;
} // namespace texts

// Puts the loaded language's text on the window, its blocks, buttons and copy menu. It can run
// again after another language is loaded, and each run disables Paste again.
void FrmArraySet::LanguageInitial()
{
    platform::guarded(program_.dialogs(), QStringLiteral("LanguageInitial"), [&] {
        // Looks the number up at each call, so the captions follow whatever language is loaded at
        // that moment.
        const auto text = [this](int number) { return program_.langText(number); };
        setCaption(text(texts::WindowTitle));
        // The order is that of the labels within a block, not of the numbers: InParallel comes
        // fourth. The loop below takes exactly seven entries, so a heading added here needs a new
        // bound and new label indexes too.
        const int moduleHeadings[] = {texts::ModuleMaker, texts::ModuleModel, texts::InSeries, texts::InParallel,
                                      texts::RatedPm,     texts::RatedVoc,    texts::RatedIsc};
        // Three headings, matching the bound of the second inner loop.
        const int powerConditionerHeadings[] = {texts::GroupNumber, texts::PowerConditionerMaker,
                                                texts::PowerConditionerModel};
        // Each block owns ten labels in `LblArrayMess`: seven module headings, then three for the
        // power conditioner. Block 0 has 1 to 7 and 8 to 10, block 2 has 21 to 27 and 28 to 30.
        for (int g = 0; g < customers::BlockCount; ++g) {
            FraArrayModule[g].setCaption(text(texts::ModuleFrame));
            for (int k = 0; k < 7; ++k)
                LblArrayMess[10 * g + 1 + k].setCaption(text(moduleHeadings[k]));
            FraArrayPowCon[g].setCaption(text(texts::PowerConditionerFrame));
            for (int k = 0; k < 3; ++k)
                LblArrayMess[10 * g + 8 + k].setCaption(text(powerConditionerHeadings[k]));
            LblStringPm[g].setCaption(text(texts::GroupPm));
            FraCorrect[g].setCaption(text(texts::CoefficientFrame));
            LblPmTempCorrectTitle[g].setCaption(text(texts::PmTemperatureCoefficient));
            LblAlphaTitle[g].setCaption(text(texts::Alpha));
            LblBetaTitle[g].setCaption(text(texts::Beta));
            LblRsTitle[g].setCaption(text(texts::Rs));
            LblKTitle[g].setCaption(text(texts::K));
            FraStringSel[g].setCaption(text(texts::GroupFrame));
        }
        FraArrayExt.setCaption(text(texts::OtherEquipmentFrame));
        // Index 0 belongs to no block, which is why the block indexes start at 1.
        LblArrayMess[0].setCaption(text(texts::TotalPm));
        CmdBtn[0].setCaption(text(texts::Save));
        CmdBtn[1].setCaption(text(texts::Cancel));
        MnuCopyPaste[0].setCaption(text(texts::Copy));
        MnuCopyPaste[1].setCaption(text(texts::Paste));
    });
    // Paste waits for the first Copy of this load.
    MnuCopyPaste[1].setEnabled(false);
}

} // namespace catalogue
