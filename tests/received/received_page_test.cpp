// The received-data page's captions and boxes.
#include "../history/numbered_language.h"

#include "received/ui/received_page.h"
#include "text/core/text_numbers.h"

#include <QApplication>
#include <QImage>
#include <functional>

using received::ReceivedPage;

namespace {

// The tests load a language whose texts are numbered, such as T770, and then read the page's
// controls. A caption taken from the wrong text number therefore shows at once. Captions that are
// drawn as pictures cannot be read back as text, so those are judged by their pixels.
class ReceivedPageTest : public NumberedLanguageTest {
protected:
    ReceivedPage& page() { return mainWindow().receivedPage(); }
};

// The caption is fetched through a function because the controls differ in type: labels, buttons,
// frames and grid cells. The control's name serves the failure message.
struct CaptionCase {
    const char* control;
    std::function<QString(ReceivedPage&)> caption;
    int text;
};

// Bounds of the pixels unlike the corner pixel.
QRect inkBounds(const QImage& image)
{
    const QRgb paper = image.pixel(0, 0);
    // Starts as a null rectangle, which a union ignores, so the first differing pixel sets the
    // bounds. An image of one colour returns it still empty.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != paper)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

TEST_F(ReceivedPageTest, CaptionsComeFromTheLoadedLanguage)
{
    putNumberedLanguage();
    // The identity captions stand under consecutive text numbers, so label 3 is expected at the
    // first number plus 3.
    const CaptionCase cases[] = {
        {"LblFrdMess(0)", [](ReceivedPage& p) { return p.LblFrdMess[0].Caption(); }, texts::ReceivedIdentityCaptions},
        {"LblFrdMess(3)", [](ReceivedPage& p) { return p.LblFrdMess[3].Caption(); },
         texts::ReceivedIdentityCaptions + 3},
        {"CmdDataView(3)", [](ReceivedPage& p) { return p.CmdDataView[ReceivedPage::ShowCurves].Caption(); },
         texts::ReceivedShowCurves},
        {"CmdDataView(5)", [](ReceivedPage& p) { return p.CmdDataView[ReceivedPage::ClearCurves].Caption(); },
         texts::ReceivedClearCurves},
        {"CmdDataControl(5)", [](ReceivedPage& p) { return p.CmdDataControl[ReceivedPage::MoveToHistory].Caption(); },
         texts::MoveFiles},
        {"CmdDataControl(6)", [](ReceivedPage& p) { return p.CmdDataControl[ReceivedPage::DeleteTicked].Caption(); },
         texts::DeleteFiles},
        {"CmdDataForward", [](ReceivedPage& p) { return p.CmdDataForward.Caption(); }, texts::ReadInstrument},
        {"CmdDataDelete", [](ReceivedPage& p) { return p.CmdDataDelete.Caption(); }, texts::ClearInstrument},
        {"header 0", [](ReceivedPage& p) { return p.MfgForwardList.TextMatrix(0, 0); }, texts::ReceivedDateHeader},
        {"header 3", [](ReceivedPage& p) { return p.MfgForwardList.TextMatrix(0, 3); }, texts::ReceivedStringHeader},
        {"header 9", [](ReceivedPage& p) { return p.MfgForwardList.TextMatrix(0, 9); },
         texts::ReceivedFillFactorHeader},
        {"header 14", [](ReceivedPage& p) { return p.MfgForwardList.TextMatrix(0, 14); }, texts::ReceivedTiltHeader},
        {"header 17", [](ReceivedPage& p) { return p.MfgForwardList.TextMatrix(0, 17); }, texts::ReceivedResultHeader},
        {"Frame2", [](ReceivedPage& p) { return p.Frame2.Caption(); }, texts::ReadAndMoveFrame},
        {"Frame4", [](ReceivedPage& p) { return p.Frame4.Caption(); }, texts::ClearFrame},
        {"LblFrdMess(4)", [](ReceivedPage& p) { return p.LblFrdMess[4].Caption(); }, texts::Destination},
        {"ChkPV_VIEW_FWD", [](ReceivedPage& p) { return p.ChkPV_VIEW_FWD.Caption(); }, texts::PvCurves},
        {"CmdFwdAll", [](ReceivedPage& p) { return p.CmdFwdAll.Caption(); }, texts::SelectAll},
    };
    for (const CaptionCase& c : cases)
        EXPECT_EQ(c.caption(page()), T(c.text)) << c.control;
    EXPECT_EQ(mainWindow().SSTab.TabCaption(2), T(texts::PageReceivedCaption));
    EXPECT_EQ(page().MfgForwardList.Cols(), 18);
    for (int col = 0; col < page().MfgForwardList.Cols(); ++col) {
        // The alignment read below is that of the current cell, so column and row are set before
        // each look.
        page().MfgForwardList.setCol(col);
        page().MfgForwardList.setRow(0);
        EXPECT_EQ(page().MfgForwardList.CellAlignment(), platform::ui::Alignment::Center) << col;
    }
}

TEST_F(ReceivedPageTest, CaptionBoxesShowTheirTextCentredOnTheButtonFace)
{
    putNumberedLanguage();
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    QImage drawn[2];
    for (int box = 0; box < 2; ++box) {
        const platform::ui::PictureBox& caption = page().PicText[box];
        const QImage image = caption.Picture().toImage();
        // The picture has to fill the box exactly, or being centred in the picture would not mean
        // being centred in the box.
        ASSERT_EQ(image.size(), caption.widget()->contentsRect().size()) << box;
        // This is the same corner pixel that inkBounds takes as paper, so it must be background
        // and not part of a letter.
        EXPECT_EQ(image.pixelColor(0, 0), buttonFace) << box;
        const QRect ink = inkBounds(image);
        // An empty rectangle has no useful centre, so the test stops here if nothing was drawn.
        ASSERT_FALSE(ink.isEmpty()) << box;
        // The drawn pixels are measured, not the text's layout box, hence the play of 3 pixels. In
        // an image 100 wide the centre may lie from 47 to 53.
        EXPECT_NEAR(ink.center().x(), image.width() / 2, 3) << box;
        EXPECT_NEAR(ink.center().y(), image.height() / 2, 3) << box;
        drawn[box] = image;
    }
    EXPECT_NE(drawn[0], drawn[1]); // "T770" and "T771"
}
