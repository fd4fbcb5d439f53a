#pragma once
// The emulated instrument on its socket, served on a thread of its own: one host at a time,
// one message per command, one message per packet. Faults are applied to what goes out.
#include "instrument.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace emulator {

class EmulatorServer {
public:
    EmulatorServer(Instrument instrument, QString socketPath);
    ~EmulatorServer();
    EmulatorServer(const EmulatorServer&) = delete;
    EmulatorServer& operator=(const EmulatorServer&) = delete;

    // Listens on the socket (replacing a stale one) and starts serving; false with `error` set
    // when the socket cannot be made.
    bool start(QString* error = nullptr);
    void stop();
    // The instrument goes away: the host's connection and the socket are gone.
    void unplug();

    // Safe from any thread.
    QList<QByteArray> hostLog() const;
    QByteArray stored() const;
    QDateTime clock() const;
    // The firmware records received since the last "#WRITE", and whether they reached the end.
    QList<QByteArray> firmwareRecords() const;
    bool firmwareComplete() const;
    void setFaults(const Faults& faults);
    // Waits until the host has written `count` messages; false when `limit` passed first.
    bool waitForHostMessages(qsizetype count, std::chrono::milliseconds limit) const;

private:
    void serve();
    void serveConnection(int connection);
    bool sendPacket(int connection, QByteArray packet);
    // Waits as a slow device does; false when the emulator is stopped or unplugged meanwhile.
    bool holdBack(int milliseconds);
    bool stopRequested() const;
    void closeListener();
    // With the lock held.
    void markUnplugged();

    Instrument instrument_;
    QString socketPath_;
    int listener_ = -1;
    int wakePipe_[2] = {-1, -1};
    int packetsSent_ = 0;
    bool unplugged_ = false;
    std::thread thread_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
};

} // namespace emulator
