/*
 * Shows the product, its version and a loading message, and closes on a key press or a click on
 * the frame. The constructor fixes layout and colours, Form_Load fills in the texts, and both
 * closing events simply call Unload().
 */
#include "shell/ui/splash_window.h"

#include "platform/ui/colour.h"
#include "platform/ui/fonts.h"
#include "program.h"
#include "services/core/program_identity.h"
#include "text/core/text_numbers.h"

namespace shell {

using namespace platform::ui;

namespace {
constexpr std::uint32_t Grey = rgb(192, 192, 192);
// 2520 + 4740 is 7260, which leaves 120 free at the right of the 7380 wide window.
constexpr int TextLeft = 2520, TextWidth = 4740;
} // namespace

FrmSplash::FrmSplash(Program& program) : Form(program.runtime), program_(program)
{
    setBorderStyle(BorderStyle::FixedDialog);
    setStartUpPosition(StartUpPosition::CenterScreen);
    setClientSize(7380, 3270);
    setBackColor(Grey);
    Frame1.Move(0, 0, 7380, 3270);
    Frame1.setBackColor(Grey);
    Frame1.Click = {"Frame1_Click", [this] { Unload(); }};
    Image1.Move(120, 120, 2250, 450);
    Image2.Move(120, 720, 1455, 1440);
    // Labels are held by reference, so the loop changes the members themselves. The lowest starts
    // at 2820 with height 330 and ends at 3150, 120 above the bottom edge.
    const struct {
        Label& label;
        int top, height;
        double points;
        Alignment alignment;
    } lines[] = {
        {lblCompanyProduct, 180, 900, 18, Alignment::Center},
        {lblProductName, 1140, 780, 32, Alignment::Center},
        {LblLoadingMess, 2040, 375, 14, Alignment::Center},
        {lblVersion, 2820, 330, 12, Alignment::Right},
    };
    for (const auto& line : lines) {
        line.label.Move(TextLeft, line.top, TextWidth, line.height);
        line.label.setBackColor(Grey);
        line.label.setFont(fonts::PGothic, line.points, true);
        line.label.setAlignment(line.alignment);
    }
    lblCompanyProduct.setWordWrap(true); // a long description takes a second line
    LblLoadingMess.setForeColor(rgb(255, 128, 0));
}

void FrmSplash::Form_Load()
{
    lblCompanyProduct.setCaption(program_.langText(texts::ProductDescription));
    lblProductName.setCaption(services::ProgramTitle);
    LblLoadingMess.setCaption(program_.langText(texts::LoadingMessage));
    lblVersion.setCaption(services::versionTag());
}

void FrmSplash::Form_KeyPress(int&) { Unload(); }

} // namespace shell
