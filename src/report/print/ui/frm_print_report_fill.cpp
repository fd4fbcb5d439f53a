// Report page 1's fill: the customer, the chosen construction history with the report's totals
// and site pictures, the rows of the marked records with their instruments, and their curves.
#include "report/print/ui/frm_print_report.h"

#include "customers/core/memo_box.h"
#include "platform/error_box.h"
#include "report/core/report_sources.h"
#include "report/site_picture_box.h"
#include "services/core/program_identity.h"

namespace report::print {

namespace {
// Site pictures are decoded for the printer's 300 dots an inch.
constexpr qreal PrintPixelRatio = 300.0 / 96;
} // namespace

void FrmPrintReport::fill(const SheetInputs& inputs)
{
    platform::guarded(basics_.dialogs(), services::ProgramTitle, [&] {
        showCustomer(inputs.customer);
        showHistory(inputs.history, inputs.totals);
        showSitePictures(inputs.history);
        fillTableAndChart(inputs);
    });
}

void FrmPrintReport::showCustomer(const customers::UserRecord& customer)
{
    const auto fields = customerFields(customer);
    for (int k = 0; k < CustomerFields; ++k)
        LblData[k].setCaption(fields[std::size_t(k)]);
}

void FrmPrintReport::showHistory(const customers::WorkHistory& work, const TotalCaptions& totals)
{
    LblData[10].setCaption(work.Date);
    LblData[11].setCaption(work.Title);
    LblData[12].setCaption(totals.pm);
    LblData[13].setCaption(totals.voc);
    LblData[14].setCaption(totals.isc);
    LblData[15].setCaption(customers::memoShown(work.Memo));
}

void FrmPrintReport::showSitePictures(const customers::WorkHistory& work)
{
    for (int n = 0; n < customers::PictureSlots; ++n)
        showSitePicture(ImgPic[n], sitePictures_, work.Picture[std::size_t(n)], {PicBoxWidth, PicBoxHeight},
                        PrintPixelRatio);
}

} // namespace report::print
