#pragma once
// Reading every record stored in the instrument into measurement files: one file per record in
// the received-data folder and the same file in a new backup folder, then, for the models that
// ask for it, setting the instrument's clock. Each step says what happened and shows nothing;
// the received-data page tells the user.
#include "instrument/core/data_folders.h"
#include "instrument/core/meas_record.h"
#include "instrument/core/record_layouts.h"
#include "instrument/core/usb_link.h"
#include "text/core/text_table.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace instrument {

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

// The progress shown while records arrive, gone on every way out.
class ProgressShown {
public:
    static constexpr double Maximum = 18.5;
    ProgressShown(TransferProgress& progress, const QString& label) : progress_(progress)
    {
        progress_.show(Maximum, label);
    }
    ~ProgressShown() { progress_.close(); }
    ProgressShown(const ProgressShown&) = delete;
    ProgressShown& operator=(const ProgressShown&) = delete;

private:
    TransferProgress& progress_;
};

// The received-data folder never holds more files than this after a transfer.
inline constexpr int MaxReceivedFiles = 1199;
// Busy or empty packets in a row after which the instrument counts as stuck.
inline constexpr int MaxIdlePackets = 1000;

// What one request for the stored records brought.
struct Reception {
    enum class Outcome { Received, SendFailed, ReadFailed, TooLong };
    Outcome outcome = Outcome::ReadFailed;
    QByteArray text;                      // the data packets in arrival order, when Received
    SendOutcome send = SendOutcome::Sent; // why, when SendFailed
};

// Asks the open link for the stored records and gathers the data packets up to the end packet,
// stepping the progress once per data packet. Every read ends within the link's time-out, and
// an instrument that only says it is busy, or sends nothing but empty packets, is given up on
// like a silent one. Shows nothing.
Reception receiveStoredRecords(UsbLink& link, TransferProgress& progress);

// What the received text decodes to, before anything is written.
struct Filing {
    enum class Outcome {
        NothingStored, // the instrument held no record
        BadLength,     // the text fits neither record size
        Decoded,
    };
    Outcome outcome = Outcome::NothingStored;
    int recordSize = 0;
    std::vector<MeasRecord> records; // whole records only
    QList<int> warnings;             // texts the decoding asks to show, in order
    bool partial = false;            // a cut-off last record follows: reported, never written
    bool clockRequested = false;     // some record's model asks for the instrument's clock
    bool sensorMissing = false;
};
Filing decodeReceivedText(const QByteArray& text, const Clock& now);

// Makes the received-data folder; false when the records would fill it past MaxReceivedFiles.
// A folder fault is raised.
bool receivedFolderHasRoom(const Filing& filing, const QString& saveFolder);

struct WrittenFiles {
    QString forwardFolder;
    QString backupFolder;
    QStringList names; // the same in both folders
};
// One file per record in the received-data folder, then the same in a new backup folder named by
// `now`. A file fault is raised; the files written before it stay.
WrittenFiles writeFiling(Filing& filing, const QString& saveFolder, const Clock& now, const text::TextTable& texts);

// Setting the instrument's clock to `now` as it is when the digits go out; the link is closed on
// every way out.
struct ClockSetting {
    enum class Outcome { Set, OpenFailed, SendFailed, NotAcknowledged };
    Outcome outcome = Outcome::NotAcknowledged;
    OpenOutcome open = OpenOutcome::Opened; // when OpenFailed
    SendOutcome send = SendOutcome::Sent;   // when SendFailed
};
ClockSetting setInstrumentClock(UsbLink& link, const Clock& now);

} // namespace instrument
