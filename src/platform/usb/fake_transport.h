#pragma once
// A scripted instrument for tests; calls are logged.
// A missing reply fails the read, as a silent device.
#include "platform/usb/transport.h"

#include <QList>
#include <deque>
#include <set>

namespace platform::usb {

class FakeTransport : public Transport {
public:
    // Set up
    bool present = true;            // answers to the first known identifiers
    std::set<Pipe> refusedPipes;
    bool writesFail = false;
    int writesBeforeFailure = -1;   // if >= 0: writes that succeed before all fail
    FakeTransport& reply(QByteArray packet);
    FakeTransport& failRead();

    // Log
    QList<QByteArray> writes;
    int deviceOpens = 0;          // successful opens
    int openAttempts = 0;         // every call, found or not
    int deviceCloses = 0;         // closes of an open device
    int pipeCloses = 0;
    int reads = 0;
    std::chrono::milliseconds lastTimeout{0};
    bool deviceOpen() const { return deviceOpen_; }
    bool pipeOpen(Pipe pipe) const { return openPipes_.count(pipe) != 0; }
    bool repliesLeft() const { return !replies_.empty(); }

    bool openDevice(DeviceId id) override;
    bool openPipe(Pipe pipe) override;
    void closePipe(Pipe pipe) override;
    void closeDevice() override;
    bool write(QByteArrayView command) override;
    std::optional<QByteArray> read(std::chrono::milliseconds timeout) override;

private:
    std::deque<std::optional<QByteArray>> replies_;
    bool deviceOpen_ = false;
    std::set<Pipe> openPipes_;
};

} // namespace platform::usb
