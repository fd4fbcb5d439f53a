/*
 * Moves stored records from the instrument to disk and sets the instrument's clock. Saving takes
 * four steps in order: receiveStoredRecords collects the text, decodeReceivedText turns it into a
 * Filing, receivedFolderHasRoom checks the limit, and writeFiling writes a forward and a backup
 * copy. Link trouble comes back as an outcome, while file trouble is raised as a file error.
 * setInstrumentClock stands apart and opens the link itself; receiveStoredRecords expects it open.
 */
#include "instrument/core/record_transfer.h"

#include "instrument/core/meas_file_name.h"
#include "instrument/core/measurement_file.h"
#include "instrument/core/record_layouts.h"
#include "platform/errors.h"
#include "platform/files/folder_commit.h"
#include "platform/files/folder_tree.h"
#include "platform/files/text_file.h"
#include "platform/sys/event_pump.h"

#include <QDir>

namespace instrument {

namespace {

constexpr int ClockDigitsWaitMs = 10;
// Beyond the received-data folder at either record size.
constexpr qsizetype MaxReceivedText = qsizetype(MaxReceivedFiles) * LongRecordSize;

// These packets carry no record data. They are kept out of the text and count towards the idle
// limit.
bool isBusyReply(const QByteArray& reply)
{
    return reply.startsWith("#FREE") || reply.startsWith("#BUSY") || reply.startsWith("#READY");
}

// Hidden and system files count too, subfolders do not.
qsizetype filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).size();
}

void makeFolder(const QString& folder)
{
    if (const int fault = platform::files::makeFolders(folder))
        platform::raiseFileError(fault, folder);
}

struct MeasFile {
    QString name;
    QByteArray bytes;
};

// Syncs the whole file system the folder is on.
void flushToDisk(const QString& folder)
{
    if (const int fault = platform::files::syncFileSystem(folder))
        platform::raiseFileError(fault, folder);
}

// Via temporary names: none is seen half written.
// One flush per folder; per file, big transfers took seconds.
void writeFiles(const QString& folder, const std::vector<MeasFile>& files)
{
    // The folder name must end in "/", since file names are simply appended to it.
    makeFolder(folder);
    for (const MeasFile& file : files) {
        const QString path = folder + file.name;
        const platform::files::FileResult written =
            platform::files::writeBytesAtomically(path, file.bytes, platform::files::Flush::ByTheCaller);
        if (!written)
            platform::raiseFileError(written.number(), path);
    }
    // The writes above leave flushing to the caller, so this must come before reporting success:
    // the instrument's copy may be erased afterwards.
    flushToDisk(folder);
}

} // namespace

Reception receiveStoredRecords(UsbLink& link, TransferProgress& progress)
{
    if (const SendOutcome sent = link.send(QStringLiteral("#E2P_READ")); sent != SendOutcome::Sent)
        return {Reception::Outcome::SendFailed, {}, sent};
    // An "#END" right away returns this with empty text, which means the instrument holds no
    // records; eraseStoredRecords relies on that.
    Reception reception{Reception::Outcome::Received, {}};
    double bar = 0;
    int idle = 0;
    for (;;) {
        const std::optional<QByteArray> packet = link.readPacket();
        if (!packet)
            return {Reception::Outcome::ReadFailed, {}};
        // Most packets have no padding: no copy needed.
        const QByteArray reply = packet->contains('\0') ? replyText(*packet, ReplyRule::SkippingZeros) : *packet;
        if (reply.startsWith("#END"))
            return reception;
        const bool busy = isBusyReply(reply);
        // Counts busy or empty packets in a row; any data sets it back to 0. Exactly
        // MaxIdlePackets of them are tolerated, one more ends the read as failed.
        idle = busy || reply.isEmpty() ? idle + 1 : 0;
        if (idle > MaxIdlePackets)
            return {Reception::Outcome::ReadFailed, {}};
        if (busy)
            continue;
        reception.text += reply;
        // Bounds memory if "#END" never comes. As with a failed read, the text so far is not
        // handed back.
        if (reception.text.size() > MaxReceivedText)
            return {Reception::Outcome::TooLong, {}};
        // The total is not known beforehand, so the bar starts again from 0 on reaching its
        // maximum.
        bar = bar + 1 >= ProgressShown::Maximum ? 0 : bar + 1;
        progress.step(bar);
        platform::sys::pumpEvents();
    }
}

Filing decodeReceivedText(const QByteArray& text, const Clock& now)
{
    Filing filing;
    if (text.isEmpty())
        return filing;
    // Made anew for each transfer, so error names start at "ERR0-01-01" and each warning can
    // appear once more.
    DecodeState decoding;
    DecodedText decoded = decodeRecords(text, decoding, now);
    filing.recordSize = decoded.recordSize;
    // Neither size divides the length: 5000 characters leave 520 over with short records and 264
    // with long ones.
    if (decoded.recordSize == 0) {
        filing.outcome = Filing::Outcome::BadLength;
        return filing;
    }
    filing.outcome = Filing::Outcome::Decoded;
    filing.records = std::move(decoded.records);
    filing.warnings = decoding.warnings;
    filing.partial = decoded.partialBytes > 0;
    filing.clockRequested = decoding.RtcSetRequest;
    filing.sensorMissing = decoding.SensorMissing;
    return filing;
}

// Call before writeFiling, which does not check the limit itself. Each record counts as one more
// file, even if its name is already in the folder.
bool receivedFolderHasRoom(const Filing& filing, const QString& saveFolder)
{
    const QString forward = forwardDataFolder(saveFolder);
    makeFolder(forward);
    return qsizetype(filing.records.size()) + filesIn(forward) <= MaxReceivedFiles;
}

// Needs a decoded Filing. The records may change on the way, as measFileBytes can compute a fill
// factor into them.
WrittenFiles writeFiling(Filing& filing, const QString& saveFolder, const Clock& now, const text::TextTable& texts)
{
    MeasWriteOptions options;
    // recordSize is the size finally used, so a text reread as 1184 is written as key/value.
    options.layout = filing.recordSize == ShortRecordSize ? MeasLayout::LineC : MeasLayout::Ver;
    options.aux18Caption = Aux18Caption::ByModelCode;
    std::vector<MeasFile> files;
    files.reserve(filing.records.size());
    WrittenFiles written;
    for (MeasRecord& record : filing.records) {
        // All contents are built before the first write, so trouble while building leaves both
        // folders untouched.
        files.push_back({RowFileName(record), measFileBytes(record, options, texts)});
        written.names.append(files.back().name);
    }
    written.forwardFolder = forwardDataFolder(saveFolder);
    writeFiles(written.forwardFolder, files);
    // Each transfer gets a backup folder named by its time, such as "20240531_101507/". It is
    // written after the forward folder, so if that fails there is no backup either.
    written.backupFolder = backupDataFolder(saveFolder) + now().toString(QStringLiteral("yyyyMMdd_HHmmss")) + u'/';
    writeFiles(written.backupFolder, files);
    return written;
}

// "#RTC_SET", a short wait, yyMMddHHmmss; "#ACK" confirms,
// other packets before it mean nothing.
ClockSetting setInstrumentClock(UsbLink& link, const Clock& now)
{
    ClockSetting setting;
    setting.open = link.open();
    if (setting.open != OpenOutcome::Opened) {
        setting.outcome = ClockSetting::Outcome::OpenFailed;
        return setting;
    }
    const LinkSession session(link);
    setting.send = link.send(QStringLiteral("#RTC_SET"));
    if (setting.send == SendOutcome::Sent) {
        platform::sys::waitPumpingEvents(ClockDigitsWaitMs);
        // The time is read after the wait, just before it goes out: 31 May 2024, 10:15:07 is sent
        // as "240531101507".
        setting.send = link.send(now().toString(QStringLiteral("yyMMddHHmmss")));
    }
    // Covers both sends. If "#RTC_SET" fails the digits are not sent, and setting.send tells why.
    if (setting.send != SendOutcome::Sent) {
        setting.outcome = ClockSetting::Outcome::SendFailed;
        return setting;
    }
    // Reads at most MaxIdlePackets + 1 packets, so a stream of other replies cannot hold it here.
    // A packet that does not arrive ends the wait at once, as NotAcknowledged.
    for (int ignored = 0; ignored <= MaxIdlePackets; ++ignored) {
        const std::optional<QByteArray> packet = link.readPacket();
        if (!packet)
            break;
        if (replyText(*packet, ReplyRule::SkippingZeros).startsWith("#ACK")) {
            setting.outcome = ClockSetting::Outcome::Set;
            return setting;
        }
    }
    setting.outcome = ClockSetting::Outcome::NotAcknowledged;
    return setting;
}

} // namespace instrument
