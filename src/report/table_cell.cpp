#include "report/table_cell.h"

#include "platform/ui/fonts.h"
#include "platform/ui/label.h"

namespace report {

using namespace platform::ui;

Label& tableCell(Label& label, double points, std::uint32_t back)
{
    label.setFont(QString::fromLatin1(fonts::Gothic), points, false);
    label.setBackColor(back);
    label.setBorder(true);
    label.setAlignment(Alignment::Center);
    label.setVerticallyCentred(true); // a shrunk text stays level with its neighbours
    label.setShrinkToFit(true);
    return label;
}

} // namespace report
