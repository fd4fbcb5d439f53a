#pragma once
// A printed sheet laid out as a window at the sheet's scale in twips and never shown: loaded for
// one print, filled once from the inputs the print command hands it, printed and unloaded.
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/size_limit.h"
#include "report/print/sheet_inputs.h"
#include "services/program_basics.h"

#include <QString>
#include <memory>

namespace report::print {

// What differs between the sheets when they are printed.
struct PageSetup {
    int widthTwips;         // the window's outer size on paper
    int heightTwips;
    int orientation;        // printer code: 1 portrait, 2 landscape
    int printDateText;      // the language text before the print date
    QString errorTitle;     // the print routine's error box; empty: the program's title
};

// The frame the desktop would draw around the window: the client area is this much smaller.
inline constexpr int PageFrameWidth = 45;
inline constexpr int PageFrameHeight = 330;

class PageWindow : public platform::ui::Form {
public:
    PageWindow(services::ProgramBasics& basics, PageSetup setup);

    // Fills the loaded sheet from `inputs`, sizes it to the sheet and prints it on A4; the window
    // then unloads. A failure shows the error box and leaves the window loaded and hidden.
    void print(const SheetInputs& inputs);
    // The fill of a freshly loaded sheet, once; it shows its own error box.
    virtual void fill(const SheetInputs& inputs) = 0;
    // Names the job, and the file when the sheet goes into a PDF: in the user's language.
    virtual QString sheetName() const = 0;

    // The outer width the window has: its client area and the frame.
    int outerWidth() const { return ScaleWidth() + PageFrameWidth; }

    // Made alike on every sheet; the sheet places them.
    platform::ui::CommandButton Command1{*this}; // "Print Start", hidden before printing
    platform::ui::Label LblPrintDate{*this};     // hidden until printing
    enum ImageSlot : int { Logo = 0 };
    platform::ui::ControlArray<platform::ui::Image> Image1; // indexed by ImageSlot

protected:
    services::ProgramBasics& basics_;

    // Sets the window's client area so that the outer size is `width` x `height` twips.
    void setPageSize(int width, int height);
    // Image1(Logo) takes `logo` at its own size, its right edge 150 twips inside the window's, its
    // top where the design puts it; a logo too large for the room right of the title's text and
    // above the print date is scaled down just enough.
    void showLogo(const QPixmap& logo, const platform::ui::Label& title);

    // Steps of the print routine that only some sheets have.
    virtual void whitenFrames() {}
    virtual platform::ui::Label* pageLabel() { return nullptr; }

    void Form_QueryUnload(bool& cancel, platform::ui::CloseReason reason) override;

private:
    PageSetup setup_;
    std::unique_ptr<platform::ui::CLimitForm> limiter_;
};

} // namespace report::print
