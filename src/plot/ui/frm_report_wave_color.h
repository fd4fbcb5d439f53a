/*
 * Declares the colour dialog, whose public controls are created and placed by the constructor and
 * whose swatches carry the colours between loading and OK.
 */
#pragma once
// FrmReportWaveColor: report curve colours.
// Only OK changes the table and the settings.
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/line.h"
#include "platform/ui/picture_box.h"

// A forward declaration is enough for the reference kept here, and leaves program.h to the source
// file.
class Program;

namespace plot {

class FrmReportWaveColor : public platform::ui::Form {
public:
    explicit FrmReportWaveColor(Program& program);

    platform::ui::CommandButton OKButton{*this};
    platform::ui::CommandButton CancelButton{*this};
    // 0-9, 12-21: curves 0-9, 10-19; 10 I-V heading, 11 P-V.
    platform::ui::ControlArray<platform::ui::Label> Label1;
    platform::ui::ControlArray<platform::ui::PictureBox> PivPV, PivIV; // one per curve
    platform::ui::Line Line1{*this};
    platform::ui::Line Line2{*this};

    platform::ui::Label& lineLabel(int curveNo);

    void PivPV_DblClick(int index);
    void PivIV_DblClick(int index);
    void OKButton_Click();
    void CancelButton_Click();

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, platform::ui::CloseReason reason) override;

private:
    // Shared by both double-click handlers; changes the given swatch only.
    void chooseColour(platform::ui::PictureBox& swatch);

    // Must outlive the form; Program destroys its windows before its other members.
    Program& program_;
};

} // namespace plot
