/*
 * Positions a sheet's labels and frames, gives them fixed black and white colours, and hands the
 * same control back so that callers can chain further settings.
 */
#include "report/print/sheet_look.h"

#include "platform/ui/frame.h"
#include "platform/ui/label.h"

namespace report::print {

using namespace platform::ui;

namespace {

Label& sheetLabel(Label& label, int left, int top, int width, int height, Alignment alignment)
{
    label.Move(left, top, width, height);
    label.setColours(SheetBlack, SheetWhite);
    label.setAlignment(alignment);
    return label;
}

} // namespace

Label& sheetCaption(Label& label, int left, int top, int width, int height, Alignment alignment)
{
    // Once transparent, the label no longer shows the white from sheetLabel, so whatever lies
    // behind the caption stays visible.
    sheetLabel(label, left, top, width, height, alignment).setTransparent(true);
    return label;
}

Label& sheetValue(Label& label, int left, int top, int width, int height, Alignment alignment)
{
    sheetLabel(label, left, top, width, height, alignment).setBorder(true);
    return label;
}

Frame& sheetFrame(Frame& frame, int left, int top, int width, int height)
{
    frame.Move(left, top, width, height);
    frame.setColours(SheetBlack, SheetWhite);
    return frame;
}

} // namespace report::print
