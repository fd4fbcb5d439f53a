#pragma once
// Instrument records into files (received data, backup),
// and its clock set for models that ask. Shows nothing.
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

// A labelled bar from 0 to `maximum`.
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

// Shows progress; closes it on every way out.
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

// The received-data folder's file limit.
inline constexpr int MaxReceivedFiles = 1199;
// Busy or empty packets in a row: stuck.
inline constexpr int MaxIdlePackets = 1000;

// What one request for the stored records brought.
struct Reception {
    enum class Outcome { Received, SendFailed, ReadFailed, TooLong };
    Outcome outcome = Outcome::ReadFailed;
    QByteArray text;                      // the data packets in arrival order, when Received
    SendOutcome send = SendOutcome::Sent; // why, when SendFailed
};

// "#E2P_READ", then data packets up to the end packet.
// Each read ends within the time-out; only busy or empty
// packets count as silence.
Reception receiveStoredRecords(UsbLink& link, TransferProgress& progress);

// Decoded, before anything is written.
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

// Makes the folder (faults raised); false if the
// records would take it past MaxReceivedFiles.
bool receivedFolderHasRoom(const Filing& filing, const QString& saveFolder);

struct WrittenFiles {
    QString forwardFolder;
    QString backupFolder;
    QStringList names; // the same in both folders
};
// The received-data folder, then a backup named by `now`.
// A file fault is raised; earlier files stay.
WrittenFiles writeFiling(Filing& filing, const QString& saveFolder, const Clock& now, const text::TextTable& texts);

// `now` as the digits go out; always closes the link.
struct ClockSetting {
    enum class Outcome { Set, OpenFailed, SendFailed, NotAcknowledged };
    Outcome outcome = Outcome::NotAcknowledged;
    OpenOutcome open = OpenOutcome::Opened; // when OpenFailed
    SendOutcome send = SendOutcome::Sent;   // when SendFailed
};
ClockSetting setInstrumentClock(UsbLink& link, const Clock& now);

} // namespace instrument
