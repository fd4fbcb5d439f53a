/*
 * Gives printed sheets their common look and carries one from hidden window to paper. print hides
 * the form, lets the derived sheet fill itself, enlarges the window to its paper size and paints
 * it through the printer, then unloads it on success. The derived class supplies fill and
 * sheetName and may hook in frame whitening and a page label. Failures end in an error box, and
 * the window then stays loaded.
 */
#include "report/print/ui/page_window.h"

#include "platform/error_box.h"
#include "platform/print/printer.h"
#include "platform/print/sheet_render.h"
#include "platform/sys/event_pump.h"
#include "platform/ui/fonts.h"
#include "platform/ui/frame.h"
#include "report/report_pictures.h"
#include "services/core/program_identity.h"
#include "text/core/text_numbers.h"

#include <QPainter>

namespace report::print {

using namespace platform::ui;

namespace {

constexpr int LogoTop = 30; // unless the sheet's design puts the logo lower

// The common base of caption and value labels; the callers then add either transparency or a
// border.
Label& sheetLabel(Label& label, int left, int top, int width, int height, Alignment alignment)
{
    label.Move(left, top, width, height);
    label.setColours(SheetBlack, SheetWhite);
    label.setAlignment(alignment);
    return label;
}

// The printer by name, then why, in the user's language.
platform::RuntimeError refusalError(const services::ProgramBasics& basics, const platform::print::JobRefused& refused)
{
    QString text = basics.langText(texts::PrintRefused) + u' ' + refused.printer();
    if (refused.notAccepting())
        text += u'\n' + basics.langText(texts::PrinterNotAccepting);
    if (!refused.message().isEmpty())
        text += u'\n' + refused.message();
    // Thrown from print's handler, so the guard around print shows this text in its box.
    return platform::RuntimeError(platform::print::PrinterError, text);
}

// Below the folder's name: that the sheet went nowhere, then why.
QString pdfNotSavedLines(services::ProgramBasics& basics, const platform::print::PdfNotSaved& unsaved)
{
    // A path that is no folder has its own text; other faults are looked up by number. With no
    // cause found, only the lines saying the sheet was not saved remain.
    const QString cause = unsaved.notAFolder() ? basics.langText(texts::NotAFolderCause)
                                               : basics.dialogs().language().faultCause(unsaved.number());
    const QString lines = basics.langText(texts::PdfNotSaved);
    return cause.isEmpty() ? lines : lines + u'\n' + cause;
}

} // namespace

Label& sheetCaption(Label& label, int left, int top, int width, int height, Alignment alignment)
{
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

PageWindow::PageWindow(services::ProgramBasics& basics, PageSetup setup)
    : Form(basics.runtime), basics_(basics), setup_(std::move(setup))
{
    setBackColor(SheetWhite);
    setFont(fonts::Gothic, 9);
    Command1.setCaption(QStringLiteral("Print Start"));
    Command1.setBackColor(rgb(0xC0, 0xFF, 0xC0));
    LblPrintDate.setVisible(false);
    LblPrintDate.setAutoSize(true);
    LblPrintDate.setAlignment(Alignment::Right);
    LblPrintDate.setTransparent(true);
    LblPrintDate.setForeColor(SheetBlack);
    LblPrintDate.setFont(fonts::Gothic, 9, false);
    // Derived constructors and showLogo index this element, so it has to be added here, before any
    // of them runs.
    Image1.add(Logo, *this).setTop(LogoTop);
}

void PageWindow::setPageSize(int width, int height)
{
    setClientSize(width - PageFrameWidth, height - PageFrameHeight);
}

// Puts the picture in at its own size, shrinks it only if the room is too small, and lastly moves
// it to the right edge. The print date must already be placed, since its top limits the room.
void PageWindow::showLogo(const QPixmap& logo, const Label& title)
{
    Image& image = Image1[Logo];
    const int top = image.Top();
    // Stretch goes off first so that the image takes the picture's own size; the final move relies
    // on image.Width() being right for a logo that fits.
    image.setStretch(false);
    image.setPicture(logo);
    // Device-independent size, so a pixmap with a pixel ratio of 2 counts at half its pixel width
    // rather than printing twice as large.
    const QSizeF own = logo.deviceIndependentSize() * TwipsPerPixel;
    const QRectF room = logoRoomBesideTitle(printedTitleRight(title), 0, outerWidth(), top, LblPrintDate.Top());
    const QRectF place = logoPlace(own, room);
    if (place.width() < own.width()) {
        image.setStretch(true);
        // The casts cut fractions off, so rounding cannot push the logo past its room.
        image.Move(image.Left(), top, int(place.width()), int(place.height()));
    }
    image.Refresh();
    // Comes last because the left edge depends on the width, which the shrinking may have changed.
    image.Move(logoLeft(outerWidth(), image.Width()), top);
}

void PageWindow::print(const SheetInputs& inputs)
{
    const QString title = setup_.errorTitle.isEmpty() ? services::ProgramTitle : setup_.errorTitle;
    // Yields false when the body fails, which keeps the window from being unloaded below.
    const bool printed = platform::guarded(basics_.dialogs(), title, false, [&] {
        Hide();
        setBackColor(SheetWhite);
        whitenFrames();
        LblPrintDate.setCaption(basics_.langText(setup_.printDateText) + u':' +
                                basics_.runtime.now().date().toString(QStringLiteral("yyyy/MM/dd")));
        LblPrintDate.setVisible(true);
        Command1.setVisible(false);
        // Runs before the resize, so anything fill measures is based on the design size and not
        // the paper size.
        fill(inputs);
        if (Label* page = pageLabel())
            page->setVisible(true);
        // The limiter counts pixels; twips so large let the window
        // grow past the screen.
        limiter_ = std::make_unique<CLimitForm>();
        limiter_->Initialize(*this);
        limiter_->setMaxWidth(setup_.widthTwips);
        limiter_->setMaxHeight(setup_.heightTwips);
        setPageSize(setup_.widthTwips, setup_.heightTwips);
        Refresh();
        platform::print::Printer& printer = *basics_.runtime.printer;
        printer.setOrientation(setup_.orientation);
        printer.setPaperSize(platform::print::PaperA4);
        // Lets events left by the changes above be handled before the sheet is painted.
        platform::sys::pumpEvents();
        try {
            // The scale size is read here, after the resize, so the painted area is the
            // paper-sized client area.
            printer.printSheet(sheetName(), QSizeF(ScaleWidth(), ScaleHeight()),
                               [this](QPainter& painter) { platform::print::paintForm(painter, *this); });
        } catch (const platform::print::JobRefused& refused) {
            throw refusalError(basics_, refused);
        } catch (const platform::print::PdfNotSaved& unsaved) {
            // Handled here and not rethrown, as this box needs extra lines below the folder's
            // name. Returning false afterwards keeps the window loaded without a second box.
            platform::showErrorBox(basics_.dialogs(), title, unsaved, platform::dialogs::Icon::None, {},
                                   pdfNotSavedLines(basics_, unsaved));
            return false;
        }
        return true;
    });
    // Destroyed only once the event loop runs again.
    if (printed)
        Unload();
}

// Only a close by the system ends the program; unloading after a print closes just this sheet. The
// cancel flag is left unnamed, so no close is refused.
void PageWindow::Form_QueryUnload(bool&, CloseReason reason)
{
    if (reason == CloseReason::System)
        basics_.end();
}

} // namespace report::print
