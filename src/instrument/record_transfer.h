#pragma once
// Reading every record stored in the instrument into measurement files: one file per record in
// the received-data folder and the same file in a new backup folder, then, for the models that
// ask for it, setting the instrument's clock.
#include <QByteArray>
#include <QString>

class Program;

namespace instrument {

class UsbLink;

// The progress shown while records arrive: a bar from 0 to `maximum` under a label.
class TransferProgress {
public:
    virtual ~TransferProgress() = default;
    virtual void show(double maximum, const QString& label) = 0;
    virtual void step(double value) = 0;
    virtual void close() = 0;
};

// For an exchange that shows no progress.
class NoProgress : public TransferProgress {
public:
    void show(double, const QString&) override {}
    void step(double) override {}
    void close() override {}
};

// The received-data folder never holds more files than this after a transfer.
inline constexpr int MaxReceivedFiles = 1199;
// Busy or empty packets in a row after which the instrument counts as stuck.
inline constexpr int MaxIdlePackets = 1000;

QString forwardDataFolder(const QString& saveFolder);
QString backupDataFolder(const QString& saveFolder);

// What one request for the stored records brought.
struct Reception {
    enum class Outcome { Received, SendFailed, ReadFailed, TooLong };
    Outcome outcome = Outcome::ReadFailed;
    QByteArray text; // the data packets in arrival order, when Received
};

// Asks the open link for the stored records and gathers the data packets up to the end packet,
// stepping the progress once per data packet. Every read ends within the link's time-out, and
// an instrument that only says it is busy, or sends nothing but empty packets, is given up on
// like a silent one. Shows nothing.
Reception receiveStoredRecords(UsbLink& link, TransferProgress& progress);

// Turns the received text into measurement files in the received-data folder and a new
// backup folder, then sets the clock when a record asks for it; the messages of the transfer
// from there on. The result is the transfer's.
bool fileReceivedText(Program& program, const QByteArray& text);

// True when the transfer completed, also when the instrument held no record. False when it
// stopped early: the reason has been shown, except for an instrument that could not be opened,
// which sets ForwardOpenFailed instead. The link is closed whichever way it ends.
bool QtaForwordData(Program& program, TransferProgress& progress);

} // namespace instrument
