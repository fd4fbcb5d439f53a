/*
 * Builds a fixed-size dialog with one row per report curve, each holding a label, a P-V swatch and
 * an I-V swatch. The swatches' back colours are the working copy: Form_Load fills them from
 * program_.plot.WaveColor, a double-click changes one of them, and OK copies them all back and
 * stores the table in the settings. Cancel therefore has nothing to undo and just unloads.
 */
#include "plot/ui/frm_report_wave_color.h"

#include "platform/ui/fonts.h"
#include "plot/curve_colours.h"
#include "program.h"
#include "services/messages.h"
#include "text/core/text_numbers.h"

namespace plot {

using namespace platform::ui;

namespace {

constexpr int IvHeadingLabel = 10, PvHeadingLabel = 11;
// Row k starts at 300 + 255 * k, so curve 19 spans 5145 to 5400, level with the end of the divider
// lines.
constexpr int RowTop = 300, RowHeight = 255;

} // namespace

FrmReportWaveColor::FrmReportWaveColor(Program& program) : Form(program.runtime), program_(program)
{
    setFont(QString::fromLatin1(fonts::Gothic), 9);
    setBorderStyle(BorderStyle::FixedDialog);
    setStartUpPosition(StartUpPosition::CenterScreen);
    setClientSize(3630, 5565);
    OKButton.Move(2280, 120, 1215, 375);
    CancelButton.Move(2280, 600, 1215, 375);
    for (auto [label, left] : {std::pair{PvHeadingLabel, 810}, std::pair{IvHeadingLabel, 1350}})
        Label1.add(label, *this).Move(left, 90, 525, 180);
    for (int k = 0; k < CurveCount; ++k) {
        const int top = RowTop + RowHeight * k;
        // Same index shift as lineLabel, spelled out because lineLabel can only look up a label
        // that already exists.
        Label1.add(k < 10 ? k : k + 2, *this).Move(90, top, 675, RowHeight);
        lineLabel(k).setVerticallyCentred(true);
        for (auto [swatches, left] : {std::pair{&PivPV, 780}, std::pair{&PivIV, 1350}}) {
            PictureBox& swatch = swatches->add(k, *this);
            swatch.Move(left, top, 525, RowHeight);
            swatch.setBorder(true);
        }
    }
    for (int heading : {IvHeadingLabel, PvHeadingLabel})
        Label1[heading].setAlignment(Alignment::Center);
    Line1.setPoints(2010, 0, 2010, 5400);
    Line2.setPoints(2040, 0, 2040, 5400);
    // No Enter or Esc: only a click closes.
    OKButton.Click = {"OKButton_Click", [this] { OKButton_Click(); }};
    CancelButton.Click = {"CancelButton_Click", [this] { CancelButton_Click(); }};
    // Swatches were added under their curve number, so the index passed on is the curve itself.
    PivPV.on(&PictureBox::DblClick, {"PivPV_DblClick", [this](int index) { PivPV_DblClick(index); }});
    PivIV.on(&PictureBox::DblClick, {"PivIV_DblClick", [this](int index) { PivIV_DblClick(index); }});
}

// Curve 9 uses label 9, but curve 10 uses label 12, stepping over the two headings.
Label& FrmReportWaveColor::lineLabel(int curveNo) { return Label1[curveNo < 10 ? curveNo : curveNo + 2]; }

void FrmReportWaveColor::Form_Load()
{
    const auto text = [this](int n) { return program_.langText(n); };
    setCaption(text(texts::ColoursCaption));
    OKButton.setCaption(text(texts::ColoursOk));
    CancelButton.setCaption(text(texts::ColoursCancel));
    Label1[IvHeadingLabel].setCaption(text(texts::IvHeading));
    Label1[PvHeadingLabel].setCaption(text(texts::PvHeading));
    const WaveColorTable& table = program_.plot.WaveColor;
    for (int k = 0; k < CurveCount; ++k) {
        // The captions come from two runs of text numbers: k = 13 takes CurveLines11To20 + 3.
        lineLabel(k).setCaption(text(k < 10 ? texts::CurveLines1To10 + k : texts::CurveLines11To20 + (k - 10)));
        PivPV[k].setBackColor(table[PvCurve][std::size_t(k)]);
        PivIV[k].setBackColor(table[IvCurve][std::size_t(k)]);
    }
}

void FrmReportWaveColor::PivPV_DblClick(int index) { chooseColour(PivPV[index]); }
void FrmReportWaveColor::PivIV_DblClick(int index) { chooseColour(PivIV[index]); }

// Cancelling leaves the swatch as it was, silently.
void FrmReportWaveColor::chooseColour(PictureBox& swatch)
{
    if (const std::optional<std::uint32_t> chosen = program_.dialogs().chooseColour())
        swatch.setBackColor(*chosen);
}

void FrmReportWaveColor::OKButton_Click()
{
    // The table is changed before it is stored, so a failed store still leaves the new colours in
    // use for this run. The user is told and the dialog closes either way.
    WaveColorTable& table = program_.plot.WaveColor;
    for (int k = 0; k < CurveCount; ++k) {
        table[IvCurve][std::size_t(k)] = PivIV[k].BackColor();
        table[PvCurve][std::size_t(k)] = PivPV[k].BackColor();
    }
    if (!storeCurveColours(program_.settings, table))
        services::showSettingNotSaved(program_);
    Unload();
}

void FrmReportWaveColor::CancelButton_Click() { Unload(); }

// The cancel flag is left unnamed and untouched, so this handler does not hold back a close.
void FrmReportWaveColor::Form_QueryUnload(bool&, CloseReason reason)
{
    // Session end quits, storing nothing.
    if (reason == CloseReason::System || reason == CloseReason::Owner)
        program_.end();
}

} // namespace plot
