#pragma once
// The emulator on its socket, on a thread of its own.
#include "instrument.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace emulator {

// One host at a time; a message per command and per
// packet. Faults apply to what goes out.
class EmulatorServer {
public:
    EmulatorServer(Instrument instrument, QString socketPath);
    ~EmulatorServer();
    EmulatorServer(const EmulatorServer&) = delete;
    EmulatorServer& operator=(const EmulatorServer&) = delete;

    // Listens (replacing a stale socket) and serves; false
    // with `error` set if the socket cannot be made.
    bool start(QString* error = nullptr);
    void stop();
    // Drops the host's connection and the socket.
    void unplug();

    // Safe from any thread.
    QList<QByteArray> hostLog() const;
    QByteArray stored() const;
    QDateTime clock() const;
    // Records since the last "#WRITE", and if they ended.
    QList<QByteArray> firmwareRecords() const;
    bool firmwareComplete() const;
    void setFaults(const Faults& faults);
    // False when `limit` passed first.
    bool waitForHostMessages(qsizetype count, std::chrono::milliseconds limit) const;

private:
    void serve();
    void serveConnection(int connection);
    bool sendPacket(int connection, QByteArray packet);
    // False if stopped or unplugged while waiting.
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
