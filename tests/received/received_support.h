/*
 * Puts measurement files into the received folder, or serves an emulated instrument, and runs the
 * received-data page's own handlers on them. Files have to be written before enterReceived or
 * reloadReceived, because the page lists the folder then. The helpers reach the page through the
 * main window and the received set through the program, so a test reads and changes the state the
 * page itself works on. For a transfer, serve starts the server first and then points the
 * instrument's transport at the same socket path; TearDown drops the server before the base
 * fixture goes.
 */
#pragma once
// The received-data page over a temporary data folder.
#include "../history/data_view_support.h"

#include "emulator_server.h"
#include "instrument.h"

#include "instrument/core/record_transfer.h"
#include "platform/usb/emulator_socket.h"
#include "platform/usb/emulator_transport.h"
#include "received/ui/received_page.h"

class ReceivedTest : public DataViewTest {
protected:
    received::ReceivedPage& receivedPage() { return mainWindow().receivedPage(); }
    received::ReceivedSet& received() { return program().received; }
    platform::grid::ListGrid& receivedList() { return receivedPage().MfgForwardList; }

    // Ends in a slash, and callers add a file name to it directly.
    QString forwardFolder() const { return instrument::forwardDataFolder(dataRoot()); }
    QStringList forwardNames() const { return QDir(forwardFolder()).entryList(QDir::Files, QDir::Name); }

    // As the transfer writes it, under `name` if given.
    QString writeReceived(MeasRecord record, const QString& name = {})
    {
        QDir().mkpath(forwardFolder());
        const QString path = forwardFolder() + (name.isEmpty() ? instrument::RowFileName(record) : name);
        // EXPECT, not ASSERT: a fatal assertion returns without a value and does not compile in a
        // function that returns one.
        EXPECT_TRUE(
            instrument::HistoryFileWrite(path, record, {instrument::MeasVariant::Received}, program().lang.LangText));
        return path;
    }
    // String 1, Pmax 100, 101, ...
    void writeReceivedMeasurements(int count)
    {
        // The first measurement gets Pmax 99 + 1 = 100, so record index n shows 100 + n and a test
        // can tell the rows apart by that column.
        for (int k = 1; k <= count; ++k)
            writeReceived(measurement(k, 1, QString::number(99 + k)));
    }

    void enterReceived(const QString& number, int history = 0) { enterPage(shell::PageReceived, number, history); }
    void reloadReceived()
    {
        asHandler([&] { receivedPage().ForwardDataView(); });
    }

    void tickReceived(int box, int value = platform::ui::CheckBox::Checked)
    {
        asHandler([&] { receivedPage().ChkFwdSel[box].setValue(value); });
    }
    QStringList receivedRow(int r) { return rowOf(receivedList(), r); }
    std::uint32_t receivedBack(int r, int col = 0) { return backColourOf(receivedList(), r, col); }
    int visibleBoxes()
    {
        int shown = 0;
        for (int box = 0; box < received::ForwardListBoxes; ++box)
            shown += receivedPage().ChkFwdSel[box].Visible() ? 1 : 0;
        return shown;
    }

    // The emulator behind the page's buttons.
    void serve(const QString& description)
    {
        emulator::Setup setup;
        emulator::readDescription(description, setup);
        const QString socket = platform::usb::emulatorSocketPath(system().runtimeFolder);
        server_ = std::make_unique<emulator::EmulatorServer>(emulator::Instrument(setup), socket);
        QString error;
        // A failure here leaves only this function. The transport is then not set, and the calling
        // test still goes on.
        ASSERT_TRUE(server_->start(&error)) << error.toStdString();
        useEmulatorSocket();
    }
    // Whether or not anything listens there.
    void useEmulatorSocket()
    {
        program().instrument.useTransport(std::make_unique<platform::usb::EmulatorTransport>(
                                              platform::usb::emulatorSocketPath(system().runtimeFolder)),
                                          [](int) {});
    }

    void TearDown() override
    {
        server_.reset();
        DataViewTest::TearDown();
    }

    std::unique_ptr<emulator::EmulatorServer> server_;
};
