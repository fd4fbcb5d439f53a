// The received-data page: its captions, its caption boxes, and the two instrument buttons
// against the emulated instrument.
#include "../history/numbered_language.h"

#include "emulator_server.h"
#include "instrument.h"

#include "platform/usb/emulator_socket.h"
#include "platform/usb/emulator_transport.h"
#include "received/received_page.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <functional>

using platform::dialogs::Answer;
using received::ReceivedPage;

namespace {

using namespace std::chrono_literals;

class ReceivedPageTest : public NumberedLanguageTest {
protected:
    ReceivedPage& page() { return mainWindow().receivedPage(); }

    // The emulated instrument, holding what `description` says, reached through its socket.
    void serve(const QString& description)
    {
        emulator::Setup setup;
        emulator::readDescription(description, setup);
        const QString socket = platform::usb::emulatorSocketPath(system().runtimeFolder);
        server_ = std::make_unique<emulator::EmulatorServer>(emulator::Instrument(setup), socket);
        QString error;
        ASSERT_TRUE(server_->start(&error)) << error.toStdString();
    }
    void useEmulatorSocket()
    {
        program().instrument.useTransport(std::make_unique<platform::usb::EmulatorTransport>(
                                              platform::usb::emulatorSocketPath(system().runtimeFolder)),
                                          [](int) {});
    }
    QStringList received() const { return QDir(dataRoot() + "/FORWARD_DATA").entryList(QDir::Files); }
    void expectButtonsEnabled()
    {
        EXPECT_TRUE(page().CmdDataForward.Enabled());
        EXPECT_TRUE(page().CmdDataDelete.Enabled());
    }

    void TearDown() override
    {
        server_.reset();
        NumberedLanguageTest::TearDown();
    }

    std::unique_ptr<emulator::EmulatorServer> server_;
};

struct CaptionCase {
    const char* control;
    std::function<QString(ReceivedPage&)> caption;
    int text;
};

// The span of the pixels of `image` that differ from its corner pixel.
QRect inkBounds(const QImage& image)
{
    const QRgb paper = image.pixel(0, 0);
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
    const CaptionCase cases[] = {
        {"LblFrdMess(0)", [](ReceivedPage& p) { return p.LblFrdMess[0].Caption(); }, 131},
        {"LblFrdMess(3)", [](ReceivedPage& p) { return p.LblFrdMess[3].Caption(); }, 134},
        {"CmdDataView(3)", [](ReceivedPage& p) { return p.CmdDataView[3].Caption(); }, 136},
        {"CmdDataView(5)", [](ReceivedPage& p) { return p.CmdDataView[5].Caption(); }, 137},
        {"CmdDataControl(5)", [](ReceivedPage& p) { return p.CmdDataControl[5].Caption(); }, 138},
        {"CmdDataControl(6)", [](ReceivedPage& p) { return p.CmdDataControl[6].Caption(); }, 139},
        {"CmdDataForward", [](ReceivedPage& p) { return p.CmdDataForward.Caption(); }, 140},
        {"CmdDataDelete", [](ReceivedPage& p) { return p.CmdDataDelete.Caption(); }, 141},
        {"header 0", [](ReceivedPage& p) { return p.MfgForwardList.TextMatrix(0, 0); }, 142},
        {"header 3", [](ReceivedPage& p) { return p.MfgForwardList.TextMatrix(0, 3); }, 169},
        {"header 9", [](ReceivedPage& p) { return p.MfgForwardList.TextMatrix(0, 9); }, 150},
        {"header 14", [](ReceivedPage& p) { return p.MfgForwardList.TextMatrix(0, 14); }, 167},
        {"Frame2", [](ReceivedPage& p) { return p.Frame2.Caption(); }, 769},
        {"Frame4", [](ReceivedPage& p) { return p.Frame4.Caption(); }, 772},
        {"LblFrdMess(4)", [](ReceivedPage& p) { return p.LblFrdMess[4].Caption(); }, 773},
        {"ChkPV_VIEW_FWD", [](ReceivedPage& p) { return p.ChkPV_VIEW_FWD.Caption(); }, 786},
    };
    for (const CaptionCase& c : cases)
        EXPECT_EQ(c.caption(page()), T(c.text)) << c.control;
    EXPECT_EQ(mainWindow().SSTab.TabCaption(2), T(130));
    EXPECT_EQ(page().MfgForwardList.Cols(), 15);
    for (int col = 0; col < page().MfgForwardList.Cols(); ++col) {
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
        ASSERT_EQ(image.size(), caption.widget()->contentsRect().size()) << box;
        EXPECT_EQ(image.pixelColor(0, 0), buttonFace) << box;
        const QRect ink = inkBounds(image);
        ASSERT_FALSE(ink.isEmpty()) << box;
        EXPECT_NEAR(ink.center().x(), image.width() / 2, 3) << box;
        EXPECT_NEAR(ink.center().y(), image.height() / 2, 3) << box;
        drawn[box] = image;
    }
    EXPECT_NE(drawn[0], drawn[1]); // "T770" and "T771"
}

TEST_F(ReceivedPageTest, ReadingTheInstrumentWritesItsRecordsIntoTheReceivedFolder)
{
    serve("[record]\ncode = 0001-01-01\nversion = 8.6\n\n[record]\ncode = 0001-02-01\nversion = 8.5\n");
    useEmulatorSocket();
    putNumberedLanguage();
    dialogs().answer(Answer::Ok, T(676));
    asHandler([&] { page().CmdDataForward_Click(); });
    EXPECT_EQ(received().size(), 2) << received().join(' ').toStdString();
    EXPECT_TRUE(received().filter("0001-01-01").size() == 1 && received().filter("0001-02-01").size() == 1);
    EXPECT_EQ(server_->hostLog().first(), "#E2P_READ");
    expectButtonsEnabled();
}

TEST_F(ReceivedPageTest, ReadingWithNoInstrumentSaysItCouldNotBeOpened)
{
    useEmulatorSocket(); // nothing listens there
    putNumberedLanguage();
    dialogs().answer(Answer::Ok, T(564));
    asHandler([&] { page().CmdDataForward_Click(); });
    EXPECT_FALSE(QDir(dataRoot() + "/FORWARD_DATA").exists());
    EXPECT_TRUE(program().instrument.ForwardOpenFailed);
    expectButtonsEnabled();
}

TEST_F(ReceivedPageTest, ClearingAsksAndThenEmptiesTheInstrument)
{
    serve("[record]\ncode = 0001-01-01\n");
    ASSERT_FALSE(server_->stored().isEmpty());
    useEmulatorSocket();
    putNumberedLanguage();
    dialogs().answer(Answer::Yes, T(548)).answer(Answer::Ok, T(677));
    asHandler([&] { page().CmdDataDelete_Click(); });
    ASSERT_TRUE(server_->waitForHostMessages(1, 5s));
    EXPECT_EQ(server_->hostLog(), QList<QByteArray>{"#DELETE"});
    EXPECT_TRUE(server_->stored().isEmpty());
    EXPECT_FALSE(program().instrument.link().UsbConnected());
    expectButtonsEnabled();
}
