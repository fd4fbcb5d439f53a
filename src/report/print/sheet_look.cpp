#include "report/print/sheet_look.h"

#include "platform/ui/frame.h"
#include "platform/ui/label.h"

namespace report::print {

using namespace platform::ui;

Label& sheetCaption(Label& label, int left, int top, int width, int height, Alignment alignment)
{
    label.Move(left, top, width, height);
    label.setBackColor(SheetWhite);
    label.setForeColor(SheetBlack);
    label.setTransparent(true);
    label.setAlignment(alignment);
    return label;
}

Label& sheetValue(Label& label, int left, int top, int width, int height, Alignment alignment)
{
    label.Move(left, top, width, height);
    label.setBackColor(SheetWhite);
    label.setForeColor(SheetBlack);
    label.setBorder(true);
    label.setAlignment(alignment);
    return label;
}

Frame& sheetFrame(Frame& frame, int left, int top, int width, int height)
{
    frame.Move(left, top, width, height);
    frame.setBackColor(SheetWhite);
    frame.setForeColor(SheetBlack);
    return frame;
}

} // namespace report::print
