#pragma once
// A printed sheet as a never-shown window, in twips, and its look.
#include "platform/ui/alignment.h"
#include "platform/ui/colour.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/size_limit.h"
#include "report/print/sheet_inputs.h"
#include "services/program_basics.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace platform::ui {
class Frame;
}

namespace report::print {

// Sheets set every colour, so any desktop prints alike.
inline constexpr std::uint32_t SheetWhite = platform::ui::rgb(255, 255, 255);
inline constexpr std::uint32_t SheetBlack = platform::ui::rgb(0, 0, 0);

// Black, transparent.
platform::ui::Label& sheetCaption(platform::ui::Label& label, int left, int top, int width, int height,
                                  platform::ui::Alignment alignment = platform::ui::Alignment::Left);
// Black on white, framed.
platform::ui::Label& sheetValue(platform::ui::Label& label, int left, int top, int width, int height,
                                platform::ui::Alignment alignment = platform::ui::Alignment::Left);
platform::ui::Frame& sheetFrame(platform::ui::Frame& frame, int left, int top, int width, int height);

struct PageSetup {
    int widthTwips;         // outer size on paper
    int heightTwips;
    int orientation;        // printer code: 1 portrait, 2 landscape
    int printDateText;      // text before the print date
    QString errorTitle;     // empty: the program's title
};

// Desktop frame: the client area is this much smaller.
inline constexpr int PageFrameWidth = 45;
inline constexpr int PageFrameHeight = 330;

class PageWindow : public platform::ui::Form {
public:
    PageWindow(services::ProgramBasics& basics, PageSetup setup);

    // Prints on A4, then unloads. A failure shows the error box
    // and leaves the window loaded and hidden.
    void print(const SheetInputs& inputs);
    // Once per fresh sheet; shows its own error box.
    virtual void fill(const SheetInputs& inputs) = 0;
    // Job and PDF file name, in the user's language.
    virtual QString sheetName() const = 0;

    int outerWidth() const { return ScaleWidth() + PageFrameWidth; }

    // On every sheet; each sheet places them.
    platform::ui::CommandButton Command1{*this}; // "Print Start", hidden before printing
    platform::ui::Label LblPrintDate{*this};     // hidden until printing
    enum ImageSlot : int { Logo = 0 };
    platform::ui::ControlArray<platform::ui::Image> Image1; // indexed by ImageSlot

protected:
    services::ProgramBasics& basics_;

    // Outer size in twips.
    void setPageSize(int width, int height);
    // Right edge 150 twips inside the window's, top as designed;
    // shrunk just enough to fit right of the title, above the date.
    void showLogo(const QPixmap& logo, const platform::ui::Label& title);

    // Print steps only some sheets have.
    virtual void whitenFrames() {}
    virtual platform::ui::Label* pageLabel() { return nullptr; }

    void Form_QueryUnload(bool& cancel, platform::ui::CloseReason reason) override;

private:
    PageSetup setup_;
    std::unique_ptr<platform::ui::CLimitForm> limiter_;
};

} // namespace report::print
