// The array-layout window's captions.
#include "catalogue/ui/array_window.h"

#include "platform/error_box.h"
#include "program.h"
#include "text/core/text_numbers.h"

namespace catalogue {

// Each group owns ten consecutive numbers in LblArrayMess, starting at 10 * g + 1, and the layout
// methods add the labels under the same numbers. Changing the scheme here without changing it
// there would put a caption on the wrong label.
void FrmArraySet::LanguageInitial()
{
    platform::guarded(program_.dialogs(), QStringLiteral("LanguageInitial"), [&] {
        const auto text = [this](int number) { return program_.langText(number); };
        setCaption(text(texts::LayoutTitle));
        // The order is that of the labels on screen: the maker caption first, then the six column
        // headings from left to right.
        const int moduleHeadings[] = {texts::ModuleMaker, texts::ModuleModel, texts::InSeries, texts::InParallel,
                                      texts::LayoutRatedPm,     texts::RatedVoc,    texts::RatedIsc};
        const int powerConditionerHeadings[] = {texts::GroupNumber, texts::LayoutPowerConditionerMaker,
                                                texts::LayoutPowerConditionerModel};
        for (int g = 0; g < customers::BlockCount; ++g) {
            FraArrayModule[g].setCaption(text(texts::GroupModuleFrame));
            // k runs from 0 to 6, so group 0 fills labels 1 to 7 and group 1 fills 11 to 17.
            for (int k = 0; k < 7; ++k)
                LblArrayMess[10 * g + 1 + k].setCaption(text(moduleHeadings[k]));
            FraArrayPowCon[g].setCaption(text(texts::LayoutPowerConditionerFrame));
            // The last three of the ten numbers: 8 to 10 for group 0, 18 to 20 for group 1, ending
            // just before the next group's first.
            for (int k = 0; k < 3; ++k)
                LblArrayMess[10 * g + 8 + k].setCaption(text(powerConditionerHeadings[k]));
            LblStringPm[g].setCaption(text(texts::GroupPm));
            FraCorrect[g].setCaption(text(texts::GroupCoefficientFrame));
            LblPmTempCorrectTitle[g].setCaption(text(texts::PmTemperatureCoefficient));
            LblAlphaTitle[g].setCaption(text(texts::Alpha));
            LblBetaTitle[g].setCaption(text(texts::Beta));
            LblRsTitle[g].setCaption(text(texts::Rs));
            LblKTitle[g].setCaption(text(texts::K));
            FraStringSel[g].setCaption(text(texts::StringGroupFrame));
        }
        FraArrayExt.setCaption(text(texts::LayoutOtherEquipmentFrame));
        // This label shares the array with the group captions, so its number has to stay clear of
        // theirs.
        LblArrayMess[TotalPmCaption].setCaption(text(texts::LayoutTotalPm));
        CmdBtn[Save].setCaption(text(texts::LayoutSave));
        CmdBtn[Cancel].setCaption(text(texts::LayoutCancel));
        MnuCopyPaste[Copy].setCaption(text(texts::MenuCopy));
        MnuCopyPaste[Paste].setCaption(text(texts::MenuPaste));
    });
    // Paste waits for the first Copy of this load.
    MnuCopyPaste[Paste].setEnabled(false);
}

} // namespace catalogue
