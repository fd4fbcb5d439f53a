// The equipment sheet of the two-page report.
#include "platform/ui/fonts.h"
#include "report/print/ui/frm_print_report_page2.h"
#include "report/report_pictures.h"
#include "support/program_fixture.h"
#include "text/core/text_numbers.h"

#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <vector>

namespace {

using customers::ArrayLayout;
using customers::BlockCount;
using customers::BlockTail;
using customers::ModuleRow;
using platform::ui::Control;
using platform::ui::Frame;
using platform::ui::Label;
using report::print::FrmPrintReportPage2;
using Cells = platform::ui::ControlArray<Label> FrmPrintReportPage2::*;
using GroupTexts = std::array<QString, BlockCount + 1>;

// Every test follows one order: store layout fields or language texts first, then call sheet(),
// then read the controls. The form is filled at the first sheet() call only, so a text stored
// after it is not what the checks on the filled form are about.
class FrmPrintReportPage2Test : public ProgramFixture {
protected:
    ArrayLayout& layout() { return program().customers.CurArray; }
    // Filled on first use; no preview is open.
    FrmPrintReportPage2& sheet()
    {
        // loaded() has to be asked before get() is used for reading. Once the slot reports loaded,
        // the same form comes back without a second fill, so repeated calls within a test look at
        // one and the same sheet.
        auto& slot = program().windows.FrmPrintReportPage2;
        if (!slot.loaded())
            slot.get().fill({.equipment = layout(), .records = program().history, .logo = report::builtInLogo()});
        return slot.get();
    }

    // Hidden labels too.
    QStringList labelTexts()
    {
        // findChildren searches the whole widget tree by default, so labels inside nested frames
        // are listed along with those directly on the form. As it goes through sheet(), a first
        // call here also triggers the fill.
        QStringList texts;
        for (const QLabel* label : sheet().widget()->findChildren<QLabel*>())
            texts << label->text();
        return texts;
    }

    // The cast is unchecked: it holds only while a Label's widget really is a QLabel. It gives
    // access to Qt properties such as alignment, word wrap and font metrics.
    static QLabel& qLabel(Label& label) { return *static_cast<QLabel*>(label.widget()); }
};

TEST_F(FrmPrintReportPage2Test, EveryStoredTextIsShownOnceAsStoredInItsCellAndTheSpareEntriesNowhere)
{
    // Pointers to members pair each label array with the field it must show, so one loop can write
    // the fields and another can check the cells. Three tables are needed because the data has
    // three shapes: an array of texts per field, a BlockTail per group and a ModuleRow per row.
    const std::pair<Cells, GroupTexts ArrayLayout::*> groupFields[] = {
        {&FrmPrintReportPage2::LblModuleMaker, &ArrayLayout::Maker},
        {&FrmPrintReportPage2::LblStringTotalPm, &ArrayLayout::StringTotalPm},
        {&FrmPrintReportPage2::LblPmTemp, &ArrayLayout::PmTempCoef},
        {&FrmPrintReportPage2::LblAlpha, &ArrayLayout::Alpha},
        {&FrmPrintReportPage2::LblBeta, &ArrayLayout::Beta},
        {&FrmPrintReportPage2::LblRs, &ArrayLayout::Rs},
        {&FrmPrintReportPage2::LblK, &ArrayLayout::K}};
    const std::pair<Cells, QString BlockTail::*> tailFields[] = {
        {&FrmPrintReportPage2::LblPowConNo, &BlockTail::Group},
        {&FrmPrintReportPage2::LblPowConMaker, &BlockTail::PcMaker},
        {&FrmPrintReportPage2::LblPowConSerial, &BlockTail::PcModel}};
    const std::pair<Cells, QString ModuleRow::*> rowFields[] = {
        {&FrmPrintReportPage2::LblModuleCode, &ModuleRow::Model},
        {&FrmPrintReportPage2::LblModuleCnt, &ModuleRow::Series},
        {&FrmPrintReportPage2::LblModuleCntH, &ModuleRow::Parallel},
        {&FrmPrintReportPage2::LblModulePm, &ModuleRow::Pm},
        {&FrmPrintReportPage2::LblModuleVoc, &ModuleRow::Voc},
        {&FrmPrintReportPage2::LblModuleIsc, &ModuleRow::Isc}};

    // Distinct, and changed by any formatting.
    int n = 0;
    // The counter is raised before use, giving "01.50", "02.50" and so on up to "012.50" and
    // beyond. Reading such a text as a number and printing it again would lose the leading or the
    // trailing zero. None of them has a leading number of zero, which would leave a string total
    // blank.
    const auto next = [&n] { return QStringLiteral("0%1.50").arg(++n); };
    struct Expected {
        Cells cells;
        int index;
        QString text;
    };
    std::vector<Expected> expected;
    QStringList spare;
    // Writes a fresh text into the field and keeps a copy in one of two lists: expected, with the
    // cell that must show it, or spare, for texts that must not appear on the sheet at all.
    const auto store = [&](QString& field, Cells cells, int index, bool shown) {
        field = next();
        if (shown)
            expected.push_back({cells, index, field});
        else
            spare << field;
    };
    ArrayLayout& stored = layout();
    // The bound is <= on purpose: the arrays hold BlockCount + 1 entries, and the one at index
    // BlockCount has no cell. Filling it too lets the test notice a fill that runs one entry too
    // far or starts one too late.
    for (int g = 0; g <= BlockCount; ++g) {
        const auto group = std::size_t(g);
        for (const auto& [cells, field] : groupFields)
            store((stored.*field)[group], cells, g, g < BlockCount);
        for (const auto& [cells, field] : tailFields)
            store(stored.Tail[group].*field, cells, g, g < BlockCount);
    }
    // Rows are numbered through the whole sheet and not per group, so row r belongs in label r of
    // each row array. The entry at index RowCount is the spare one.
    for (int r = 0; r <= customers::RowCount; ++r)
        for (const auto& [cells, field] : rowFields)
            store(stored.Row[std::size_t(r)].*field, cells, r, r < customers::RowCount);
    // These two have a single label each instead of a control array, so they cannot go through
    // store() and are compared on their own after the loop.
    stored.PmMaxText = next();
    stored.ExDataText = next();

    FrmPrintReportPage2& w = sheet();
    const QStringList shown = labelTexts();
    // Two checks per text: the caption proves that it stands in the right cell, and the count over
    // all labels proves that no other label repeats it. The count works only because the stored
    // texts are all distinct.
    for (const Expected& e : expected) {
        EXPECT_EQ((w.*e.cells)[e.index].Caption(), e.text) << e.index;
        EXPECT_EQ(shown.count(e.text), 1) << e.text.toStdString();
    }
    EXPECT_EQ(w.LblCalcPmMax.Caption(), stored.PmMaxText);
    EXPECT_EQ(w.LblExtData.Caption(), stored.ExDataText);
    for (const QString& text : spare)
        EXPECT_FALSE(shown.contains(text)) << text.toStdString();
    EXPECT_FALSE(w.Image1[0].Picture().isNull());
    EXPECT_TRUE(dialogs().log().empty());
}

TEST_F(FrmPrintReportPage2Test, AStringTotalIsShownAsStoredOnlyWhenItsLeadingNumberIsNotZero)
{
    // What decides is the number at the start of the text. "abc" has none and "-0" equals zero, so
    // both leave the cell blank. "1e400" is too large for a double but is not zero, so it must
    // appear unchanged, not as an infinity. The position of a case in this table is also the group
    // it is stored in.
    const std::pair<QString, QString> cases[] = {{"", ""},         {"0", ""},           {"0.0", ""}, {"abc", ""},
                                                 {"12.5", "12.5"}, {"1e400", "1e400"}, {"-0", ""}};
    for (std::size_t g = 0; g < std::size(cases); ++g)
        layout().StringTotalPm[g] = cases[g].first;
    FrmPrintReportPage2& w = sheet();
    for (std::size_t g = 0; g < std::size(cases); ++g)
        EXPECT_EQ(w.LblStringTotalPm[int(g)].Caption(), cases[g].second) << cases[g].first.toStdString();
}

TEST_F(FrmPrintReportPage2Test, CaptionsComeFromTheLanguageAndNothingElseIsWritten)
{
    // Each language text is replaced by its own number, so a caption such as "T397" tells which
    // entry it was taken from, and a caption not taken from the table stands out.
    const auto T = [](int number) { return QStringLiteral("T%1").arg(number); };
    text::TextTable& texts = program().lang.LangText;
    texts.reset();
    for (int n = 2; n < text::TextTable::Size; ++n)
        texts.set(n, T(n));
    FrmPrintReportPage2& w = sheet();

    EXPECT_EQ(w.FraArray.Caption(), T(texts::PrintArrayFrame));
    EXPECT_EQ(w.LblRepoMess[0].Caption(), T(texts::CombinedPm));
    EXPECT_EQ(w.FraRepoExt.Caption(), T(texts::PrintOtherEquipmentFrame));
    EXPECT_EQ(w.LblReportTitle.Caption(), T(texts::ReportTitle));
    // Entry 0 of LblRepoMess belongs to the whole sheet, and each group then takes ten in a row.
    // Group 1 has 11 to 20, so LblRepoMess(13) is its third caption, text 397, and LblRepoMess(14)
    // its fourth, text 300.
    const int groupCaptions[] = {395, 396, 397, 300, 398, 399, 400, 402, 403, 404}; // LblRepoMess(10g + 1..)
    const std::pair<Cells, int> perGroup[] = {
        {&FrmPrintReportPage2::LblStringPm, 420},   {&FrmPrintReportPage2::LblPmTempCorrectTitle, 422},
        {&FrmPrintReportPage2::LblAlphaTitle, 683}, {&FrmPrintReportPage2::LblBetaTitle, 684},
        {&FrmPrintReportPage2::LblRsTitle, 685},    {&FrmPrintReportPage2::LblKTitle, 686}};
    for (int g = 0; g < BlockCount; ++g) {
        SCOPED_TRACE(testing::Message() << "group " << g);
        // The group number counts from 1 and is padded with zeros to two digits, followed by a
        // space and text 394.
        EXPECT_EQ(w.FraGroup[g].Caption(), QStringLiteral("%1 T394").arg(g + 1, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(w.FraPmCorrect[g].Caption(), T(texts::GroupCoefficientFrame));
        EXPECT_EQ(w.FraPowCon[g].Caption(), T(texts::PrintPowerConditionerFrame));
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(w.LblRepoMess[10 * g + 1 + k].Caption(), T(groupCaptions[k])) << k;
        for (const auto& [labels, number] : perGroup)
            EXPECT_EQ((w.*labels)[g].Caption(), T(number));
    }
    // Written out in full, so that the padding is checked without the format string used in the
    // loop: one digit gains a zero, two digits stay as they are.
    EXPECT_EQ(w.FraGroup[0].Caption(), "01 T394");
    EXPECT_EQ(w.FraGroup[9].Caption(), "10 T394");
    // Empty layout: no placeholder reaches the paper.
    for (const QString& text : labelTexts())
        EXPECT_TRUE(text.isEmpty() || QRegularExpression(QStringLiteral("^T\\d+$")).match(text).hasMatch())
            << text.toStdString();
    EXPECT_TRUE(dialogs().log().empty());
}

TEST_F(FrmPrintReportPage2Test, AColumnHeadingWiderThanItsColumnIsDrawnSmallerAndWhole)
{
    text::TextTable& texts = program().lang.LangText;
    texts.reset();
    // Texts 397 and 300 are the headings of LblRepoMess(13) and (14) in group 1. The short one
    // must keep the normal size of 9, which shows that only a heading that does not fit is made
    // smaller.
    texts.set(397, QStringLiteral("Ser."));
    texts.set(300, QStringLiteral("In parallel"));
    FrmPrintReportPage2& w = sheet();
    EXPECT_EQ(w.LblRepoMess[13].FontSize(), 9);
    QLabel& heading = qLabel(w.LblRepoMess[14]);
    EXPECT_LT(w.LblRepoMess[14].FontSize(), 9);
    // Measured with the label's own font after shrinking, against the room inside its frame, so a
    // size that is smaller but still too wide fails.
    EXPECT_LE(heading.fontMetrics().horizontalAdvance(heading.text()), heading.contentsRect().width());
}

TEST_F(FrmPrintReportPage2Test, ALongOtherEquipmentTextWrapsInsideItsBox)
{
    layout().ExDataText = QStringLiteral("Pyranometer PY-100 on the south roof, data logger DL-8 in the cabinet, "
                                         "surge arrester SA-2 at the junction box, meter M-1 beside the gate");
    FrmPrintReportPage2& w = sheet();
    QLabel& box = qLabel(w.LblExtData);
    // A precondition, hence ASSERT: if the text fitted on one line, the wrapping checks below
    // would prove nothing.
    ASSERT_GT(box.fontMetrics().horizontalAdvance(layout().ExDataText), box.contentsRect().width());

    // The caption must equal the stored text, so wrapping may not put line breaks into it, and the
    // box must keep its size instead of growing with the text.
    EXPECT_EQ(w.LblExtData.Caption(), layout().ExDataText);
    EXPECT_TRUE(box.wordWrap());
    EXPECT_EQ(w.LblExtData.Width(), 4575);
    EXPECT_EQ(w.LblExtData.Height(), 945);
    EXPECT_GT(box.heightForWidth(box.width()), box.fontMetrics().height());
}

// Positions count from the top left of the container, not of the sheet. The controls are reached
// through functions because the table is built before any form exists.
struct Place {
    const char* name;
    Control& (*control)(FrmPrintReportPage2&);
    Frame& (*container)(FrmPrintReportPage2&);
    int left, top, width, height;
};

// Groups 0 to 4 form the left column and 5 to 9 the right one, 2640 apart downwards. Group 7 is
// third on the right: 1410 + 2640 * 2 = 6690. A group holds five module rows 180 apart, so row 39
// is in group 39 / 5 = 7 at place 39 % 5 = 4, with top 570 + 180 * 4 = 1290. For LblRepoMess the
// group is (index - 1) / 10, so 75 is in group 7 and 48 in group 4.
const Place places[] = {
    {"FraGroup(0)", [](FrmPrintReportPage2& w) -> Control& { return w.FraGroup[0]; },
     [](FrmPrintReportPage2& w) -> Frame& { return w.FraArray; }, 60, 1410, 5475, 1575},
    {"FraGroup(7)", [](FrmPrintReportPage2& w) -> Control& { return w.FraGroup[7]; },
     [](FrmPrintReportPage2& w) -> Frame& { return w.FraArray; }, 5580, 1410 + 2640 * 2, 5475, 1575},
    {"FraPmCorrect(9)", [](FrmPrintReportPage2& w) -> Control& { return w.FraPmCorrect[9]; },
     [](FrmPrintReportPage2& w) -> Frame& { return w.FraArray; }, 5580, 2910 + 2640 * 4, 5475, 855},
    {"LblModuleIsc(39)", [](FrmPrintReportPage2& w) -> Control& { return w.LblModuleIsc[39]; },
     [](FrmPrintReportPage2& w) -> Frame& { return w.FraGroup[7]; }, 4605, 570 + 180 * 4, 660, 195},
    {"LblModuleCnt(12)", [](FrmPrintReportPage2& w) -> Control& { return w.LblModuleCnt[12]; },
     [](FrmPrintReportPage2& w) -> Frame& { return w.FraGroup[2]; }, 1845, 570 + 180 * 2, 480, 195},
    {"LblRepoMess(75)", [](FrmPrintReportPage2& w) -> Control& { return w.LblRepoMess[75]; },
     [](FrmPrintReportPage2& w) -> Frame& { return w.FraGroup[7]; }, 3195, 390, 660, 180},
    {"LblK(6)", [](FrmPrintReportPage2& w) -> Control& { return w.LblK[6]; },
     [](FrmPrintReportPage2& w) -> Frame& { return w.FraPmCorrect[6]; }, 4185, 510, 1185, 180},
    {"LblRepoMess(48)", [](FrmPrintReportPage2& w) -> Control& { return w.LblRepoMess[48]; },
     [](FrmPrintReportPage2& w) -> Frame& { return w.FraPowCon[4]; }, 0, 180, 360, 195},
    {"LblRepoMess(38)", [](FrmPrintReportPage2& w) -> Control& { return w.LblRepoMess[38]; },
     [](FrmPrintReportPage2& w) -> Frame& { return w.FraPowCon[3]; }, 0, 180, 360, 195},
    {"LblPowConSerial(9)", [](FrmPrintReportPage2& w) -> Control& { return w.LblPowConSerial[9]; },
     [](FrmPrintReportPage2& w) -> Frame& { return w.FraPowCon[9]; }, 3960, 180, 1425, 195},
    {"LblExtData", [](FrmPrintReportPage2& w) -> Control& { return w.LblExtData; },
     [](FrmPrintReportPage2& w) -> Frame& { return w.FraRepoExt; }, 270, 210, 4575, 945},
};

TEST_F(FrmPrintReportPage2Test, ControlsStandInTheirFramesWhereTheSheetPutsThem)
{
    FrmPrintReportPage2& w = sheet();
    EXPECT_EQ(w.ScaleWidth(), 11250);
    EXPECT_EQ(w.ScaleHeight(), 15795);
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        Control& control = p.control(w);
        // The parent is compared first because the coordinates mean something only relative to it:
        // the right numbers in the wrong frame would print elsewhere.
        EXPECT_EQ(control.widget()->parentWidget(), p.container(w).widget());
        EXPECT_EQ(control.Left(), p.left);
        EXPECT_EQ(control.Top(), p.top);
        EXPECT_EQ(control.Width(), p.width);
        EXPECT_EQ(control.Height(), p.height);
    }
    // Listed one by one because the steps are uneven (2625, 2655, 2640, 2640), so no single pitch
    // gives them. Both columns share these tops, which is why g % 5 picks the entry.
    const int powerConditionerTops[] = {3630, 6255, 8910, 11550, 14190};
    for (int g = 0; g < BlockCount; ++g) {
        EXPECT_EQ(w.FraPowCon[g].Left(), g < 5 ? 60 : 5580) << g;
        EXPECT_EQ(w.FraPowCon[g].Top(), powerConditionerTops[g % 5]) << g;
    }
    const platform::ui::Line& rule = w.Line1[7];
    EXPECT_EQ(rule.widget()->parentWidget(), w.FraGroup[7].widget());
    EXPECT_EQ(std::vector({rule.X1(), rule.Y1(), rule.X2(), rule.Y2()}), std::vector({150, 382, 5340, 382}));
}

// That frame lies over the correction frame's foot and
// would hide a box's lower edge.
TEST_F(FrmPrintReportPage2Test, TheCoefficientBoxesEndAboveThePowerConditionersFrame)
{
    FrmPrintReportPage2& w = sheet();
    for (int g = 0; g < BlockCount; ++g) {
        const Frame& corrections = w.FraPmCorrect[g];
        // The box's top is relative to the correction frame, so that frame's top is added before
        // comparing. In group 9 the frame starts at 13470 and is 855 high, reaching 14325, past
        // the 14190 where the next one starts. A box that ends 690 down, as LblK(6) does, stops at
        // 14160 and stays visible.
        for (const Label* box : {&w.LblPmTemp[g], &w.LblAlpha[g], &w.LblBeta[g], &w.LblRs[g], &w.LblK[g]})
            EXPECT_LT(corrections.Top() + box->Top() + box->Height(), w.FraPowCon[g].Top()) << g;
    }
}

struct Look {
    const char* name;
    Label& (*label)(FrmPrintReportPage2&);
    Qt::Alignment alignment;
    bool value; // framed, white; else a bare caption
};

// LblRepoMess mixes two kinds of caption, so it is sampled more than once: 13 is a column heading
// and centred, while 0 and 99 are right-aligned.
const Look looks[] = {
    {"LblCalcPmMax", [](FrmPrintReportPage2& w) -> Label& { return w.LblCalcPmMax; }, Qt::AlignHCenter, true},
    {"LblModuleMaker(3)", [](FrmPrintReportPage2& w) -> Label& { return w.LblModuleMaker[3]; }, Qt::AlignLeft, true},
    {"LblModuleCode(17)", [](FrmPrintReportPage2& w) -> Label& { return w.LblModuleCode[17]; }, Qt::AlignLeft, true},
    {"LblModuleVoc(17)", [](FrmPrintReportPage2& w) -> Label& { return w.LblModuleVoc[17]; }, Qt::AlignHCenter, true},
    {"LblPowConNo(2)", [](FrmPrintReportPage2& w) -> Label& { return w.LblPowConNo[2]; }, Qt::AlignHCenter, true},
    {"LblPowConSerial(2)", [](FrmPrintReportPage2& w) -> Label& { return w.LblPowConSerial[2]; }, Qt::AlignLeft, true},
    {"LblAlpha(5)", [](FrmPrintReportPage2& w) -> Label& { return w.LblAlpha[5]; }, Qt::AlignHCenter, true},
    {"LblExtData", [](FrmPrintReportPage2& w) -> Label& { return w.LblExtData; }, Qt::AlignLeft, true},
    {"LblRepoMess(0)", [](FrmPrintReportPage2& w) -> Label& { return w.LblRepoMess[0]; }, Qt::AlignRight, false},
    {"LblRepoMess(13)", [](FrmPrintReportPage2& w) -> Label& { return w.LblRepoMess[13]; }, Qt::AlignHCenter, false},
    {"LblRepoMess(99)", [](FrmPrintReportPage2& w) -> Label& { return w.LblRepoMess[99]; }, Qt::AlignRight, false},
    {"LblStringPm(1)", [](FrmPrintReportPage2& w) -> Label& { return w.LblStringPm[1]; }, Qt::AlignRight, false},
    {"LblKTitle(9)", [](FrmPrintReportPage2& w) -> Label& { return w.LblKTitle[9]; }, Qt::AlignRight, false},
};

TEST_F(FrmPrintReportPage2Test, TheSheetLooksTheSameOnAnyDesktop)
{
    constexpr std::uint32_t White = 0xFFFFFF, Black = 0;
    FrmPrintReportPage2& w = sheet();
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        Label& label = look.label(w);
        // alignment() also carries the vertical flag, so it is masked to leave just the horizontal
        // part for the comparison.
        EXPECT_EQ(qLabel(label).alignment() & Qt::AlignHorizontal_Mask, look.alignment);
        EXPECT_EQ(label.Transparent(), !look.value);
        EXPECT_EQ(qLabel(label).frameShape(), look.value ? QFrame::Box : QFrame::NoFrame);
        EXPECT_EQ(label.BackColor(), White);
        EXPECT_EQ(label.ForeColor(), Black);
        EXPECT_EQ(label.FontName(), platform::ui::fonts::Gothic);
        EXPECT_EQ(label.FontSize(), 9);
    }
    // One group stands for all in the three frame arrays.
    for (Frame* frame : {&w.FraArray, &w.FraRepoExt, &w.FraGroup[4], &w.FraPmCorrect[4], &w.FraPowCon[4]}) {
        EXPECT_EQ(frame->BackColor(), White);
        EXPECT_EQ(frame->ForeColor(), Black);
    }
    // The title is the exception to the size of 9 checked above.
    EXPECT_EQ(w.LblReportTitle.FontSize(), 18);
    EXPECT_TRUE(w.LblReportTitle.FontBold());
    EXPECT_EQ(qLabel(w.LblReportTitle).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_FALSE(w.LblPage.Visible());
    EXPECT_TRUE(w.LblPage.AutoSize());
}

} // namespace
