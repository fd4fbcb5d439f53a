/*
 * Fetches the stored records from the instrument, files them and sets its clock when the decoded
 * data asks for it. The text is collected up to "#END" and the link closed before fileText decodes
 * it, writes the forward and backup folders and perhaps opens the link again for the clock. The
 * state keeps what later steps need: storedRecordsSaved, which picks the question asked before the
 * memory is cleared, and ForwardOpenFailed. Both public entry points that file records run inside
 * platform::guarded, since the folder and file steps raise their errors.
 */
#include "instrument/record_transfer.h"

#include "instrument/meas_file_name.h"
#include "instrument/measurement_file.h"
#include "instrument/record_layouts.h"
#include "platform/error_box.h"
#include "platform/files/file_fault.h"
#include "platform/files/folder_tree.h"
#include "platform/sys/event_pump.h"
#include "program.h"
#include "services/file_helpers.h"
#include "services/messages.h"
#include "text/text_numbers.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace instrument {

using platform::dialogs::Icon;

namespace {

const QString ProcedureName = QStringLiteral("QtaForwordData");
constexpr double ProgressMaximum = 18.5;
constexpr int ClockDigitsWaitMs = 10;
// More text than this cannot fit the received-data folder at either record size.
constexpr qsizetype MaxReceivedText = qsizetype(MaxReceivedFiles) * LongRecordSize;

// The progress shown while records arrive, gone on every way out.
class ProgressShown {
public:
    ProgressShown(TransferProgress& progress, const QString& label) : progress_(progress)
    {
        progress_.show(ProgressMaximum, label);
    }
    ~ProgressShown() { progress_.close(); }
    ProgressShown(const ProgressShown&) = delete;
    ProgressShown& operator=(const ProgressShown&) = delete;

private:
    TransferProgress& progress_;
};

bool isBusyReply(const QByteArray& reply)
{
    return reply.startsWith("#FREE") || reply.startsWith("#BUSY") || reply.startsWith("#READY");
}

// Instrument faults carry their own title; every other message the program's.
void tell(Program& program, int text, Icon icon, bool faultTitle = false)
{
    if (faultTitle)
        platform::dialogs::inform(program.dialogs(), program.langText(text), program.langText(texts::FaultTitle), icon);
    else
        services::showText(program, text, icon);
}

qsizetype filesIn(const QString& folder)
{
    // Hidden files count towards the limit too, so a leftover temporary file takes up a place;
    // sub-folders do not.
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

// Flushes everything written to the folder's file system to the disk.
void flushToDisk(const QString& folder)
{
    // syncfs takes any open descriptor on the file system, so the folder itself is opened,
    // read-only.
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool flushed = descriptor >= 0 && ::syncfs(descriptor) == 0;
    // Taken before the close below, which could overwrite errno.
    const int fault = flushed ? 0 : platform::files::lastFaultNumber();
    if (descriptor >= 0)
        ::close(descriptor);
    if (!flushed)
        platform::raiseFileError(fault, folder);
}

// Writes `bytes` to a new file at `path`: 0, or why it failed (platform/files/file_fault.h).
int writeNewFile(const QByteArray& path, const QByteArray& bytes)
{
    errno = 0;
    const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return platform::files::lastFaultNumber();
    // write may accept only part of the bytes, so the loop goes on from where it stopped. An
    // interrupted call is repeated; a result of 0 ends the loop as a fault, since it would
    // otherwise make no progress.
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t wrote = ::write(descriptor, bytes.constData() + done, size_t(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            const int fault = platform::files::lastFaultNumber();
            ::close(descriptor);
            return fault;
        }
        done += wrote;
    }
    // A delayed write error may show up only at close, so its result decides as well.
    return ::close(descriptor) == 0 ? 0 : platform::files::lastFaultNumber();
}

// Each file is written under a temporary name and renamed over its own, so none is ever seen
// half written. The disk is flushed once for the whole folder: once per file would keep the
// user waiting seconds for a full instrument.
void writeFiles(const QString& folder, const std::vector<MeasFile>& files)
{
    makeFolder(folder);
    for (const MeasFile& file : files) {
        // The temporary file lies in the same folder because rename cannot cross file systems. The
        // names are simply joined, so the folder must end in a slash.
        const QByteArray partial = QFile::encodeName(folder + u'.' + file.name + QStringLiteral(".part"));
        const QString path = folder + file.name;
        int fault = writeNewFile(partial, file.bytes);
        if (!fault && ::rename(partial.constData(), QFile::encodeName(path).constData()) != 0)
            fault = platform::files::lastFaultNumber();
        // Only the temporary file is removed. Files renamed earlier in the loop stay, and the
        // remaining ones are not written.
        if (fault) {
            ::unlink(partial.constData());
            platform::raiseFileError(fault, path);
        }
    }
    flushToDisk(folder);
}

enum class ClockOutcome { Set, OpenFailed, Failed };

// "#RTC_SET", a short wait, then the PC's date and time as twelve digits; the instrument
// acknowledges with "#ACK", and other packets before it mean nothing.
ClockOutcome setInstrumentClock(InstrumentState& state)
{
    UsbLink& link = state.link();
    if (!link.IV_TRACER_DEVICE_OPEN(true))
        return ClockOutcome::OpenFailed;
    bool acknowledged = false;
    {
        // The session covers just this block, so the link is closed before a failure box can hold
        // things up.
        LinkSession session(link);
        if (!link.SolarSend(QStringLiteral("#RTC_SET")))
            return ClockOutcome::Failed;
        platform::sys::waitPumpingEvents(ClockDigitsWaitMs);
        if (!link.SolarSend(state.now().toString(QStringLiteral("yyMMddHHmmss"))))
            return ClockOutcome::Failed;
        // Reads at most MaxIdlePackets + 1 packets while looking for the acknowledgement. A read
        // that brings no packet ends the wait at once.
        for (int ignored = 0; ignored <= MaxIdlePackets && !acknowledged; ++ignored) {
            const std::optional<QByteArray> packet = link.readPacket();
            if (!packet)
                break;
            acknowledged = replyText(*packet, ReplyRule::SkippingZeros).startsWith("#ACK");
        }
    }
    if (!acknowledged) {
        link.showReadFailure();
        return ClockOutcome::Failed;
    }
    return ClockOutcome::Set;
}

// The steps after receiving; run-time errors go to the caller.
bool fileText(Program& program, const QByteArray& text)
{
    InstrumentState& state = program.instrument;
    if (text.isEmpty()) {
        // With nothing stored there is nothing unsaved, so clearing the memory needs no warning.
        state.storedRecordsSaved = true;
        tell(program, texts::NothingStored, Icon::Information);
        return true;
    }

    DecodeState decoding;
    DecodedText decoded = decodeRecords(text, decoding, state.now);
    // No record size was found for the text. This stops before any folder is made, and the saved
    // flag is not set.
    if (decoded.recordSize == 0) {
        tell(program, texts::BadLength, Icon::Warning, true);
        return false;
    }
    state.RecordSize = decoded.recordSize;

    const QString forward = forwardDataFolder(program.shell.SaveFolder);
    makeFolder(forward);
    // Checked before the first file is written, so a reception that does not fit leaves the folder
    // untouched. The sum may equal the limit but not pass it.
    if (qsizetype(decoded.records.size()) + filesIn(forward) > MaxReceivedFiles) {
        tell(program, texts::TooManyFiles, Icon::Warning);
        return false;
    }
    for (int warning : decoding.warnings)
        tell(program, warning, Icon::Warning);
    // Only whole records become files; a cut-off last one is reported, not written.
    if (decoded.partialBytes > 0)
        tell(program, texts::BadLength, Icon::Warning, true);

    MeasWriteOptions options;
    options.layout = decoded.recordSize == ShortRecordSize ? MeasLayout::LineC : MeasLayout::Ver;
    options.aux18Caption = Aux18Caption::ByModelCode;
    // All files are built in memory first, so both folders receive the same names and bytes.
    std::vector<MeasFile> files;
    files.reserve(decoded.records.size());
    for (MeasRecord& record : decoded.records)
        files.push_back({RowFileName(record), measFileBytes(record, options, program.lang.LangText)});
    writeFiles(forward, files);
    // Each reception gets a backup folder named after the time to the second. The closing slash is
    // needed by writeFiles.
    const QString backup = backupDataFolder(program.shell.SaveFolder)
        + state.now().toString(QStringLiteral("yyyyMMdd_HHmmss")) + u'/';
    writeFiles(backup, files);
    // writeFiles raises on failure, so this line is reached only when both folders are written and
    // flushed. A cut-off last record keeps the flag false, as that part is in no file.
    state.storedRecordsSaved = decoded.partialBytes == 0;

    // The clock comes after the filing, so a failure here returns false although the records are
    // already saved.
    if (decoding.RtcSetRequest) {
        const ClockOutcome clock = setInstrumentClock(state);
        if (clock == ClockOutcome::OpenFailed)
            state.ForwardOpenFailed = true;
        if (clock != ClockOutcome::Set)
            return false;
    }

    if (decoding.SensorMissing)
        services::showText(program, texts::SensorMissing, Icon::Information,
                           QStringLiteral("\n\n") + program.langText(texts::SensorMissingCheck) + QStringLiteral("\n\n")
                               + program.langText(texts::SensorMissingAdvice));
    else
        tell(program, texts::ReceiveCompleted, Icon::Information);
    return true;
}

bool transfer(Program& program, TransferProgress& progress)
{
    InstrumentState& state = program.instrument;
    // Cleared first, so that every early return below leaves the records marked as unsaved.
    state.storedRecordsSaved = false;
    UsbLink& link = state.link();
    if (!link.IV_TRACER_DEVICE_OPEN(true)) {
        state.ForwardOpenFailed = true;
        return false;
    }
    Reception reception;
    {
        // The two objects end in reverse order: the progress display goes first, then the link is
        // closed, both before any message is shown or the clock step opens the link again.
        LinkSession session(link);
        ProgressShown shown(progress, program.langText(texts::Receiving));
        reception = receiveStoredRecords(link, progress);
    }
    switch (reception.outcome) {
    case Reception::Outcome::Received:
        return fileText(program, reception.text);
    case Reception::Outcome::SendFailed: // already reported by the send
        return false;
    case Reception::Outcome::ReadFailed:
        link.showReadFailure();
        return false;
    case Reception::Outcome::TooLong:
        tell(program, texts::TooManyFiles, Icon::Warning);
        return false;
    }
    return false;
}

} // namespace

Reception receiveStoredRecords(UsbLink& link, TransferProgress& progress)
{
    if (!link.SolarSend(QStringLiteral("#E2P_READ")))
        return {Reception::Outcome::SendFailed, {}};
    Reception reception{Reception::Outcome::Received, {}};
    double bar = 0;
    int idle = 0;
    for (;;) {
        const std::optional<QByteArray> packet = link.readPacket();
        // Failures return an empty text and drop what had arrived, so no caller can take half a
        // reception for a whole one.
        if (!packet)
            return {Reception::Outcome::ReadFailed, {}};
        // Most packets carry no padding, and need no copy to lose it.
        const QByteArray reply = packet->contains('\0') ? replyText(*packet, ReplyRule::SkippingZeros) : *packet;
        // Only a packet that begins with "#END" finishes the reception. If no data came before it,
        // the outcome is still Received with empty text, meaning that nothing is stored.
        if (reply.startsWith("#END"))
            return reception;
        const bool busy = isBusyReply(reply);
        // Busy and empty packets both count as idle, and any data sets the count back to 0. Only
        // an unbroken run of more than MaxIdlePackets gives up.
        idle = busy || reply.isEmpty() ? idle + 1 : 0;
        if (idle > MaxIdlePackets)
            return {Reception::Outcome::ReadFailed, {}};
        if (busy)
            continue;
        reception.text += reply;
        // Tested after the packet is added, so the text can pass the limit by one packet at most
        // before the reception stops.
        if (reception.text.size() > MaxReceivedText)
            return {Reception::Outcome::TooLong, {}};
        // The number of packets is not known ahead, so the bar runs in circles: 17 moves to 18,
        // but 18 + 1 passes 18.5 and starts again at 0.
        bar = bar + 1 >= ProgressMaximum ? 0 : bar + 1;
        progress.step(bar);
        // The loop keeps hold of the thread, so events are handled here to let the window redraw
        // between packets.
        platform::sys::pumpEvents();
    }
}

// Files text the caller already has, without using the link to receive it. Unlike transfer it does
// not clear storedRecordsSaved first, so a failure before the files are written leaves that flag
// as it was.
bool fileReceivedText(Program& program, const QByteArray& text)
{
    return platform::guarded(program.dialogs(), ProcedureName, false, [&] { return fileText(program, text); });
}

QString forwardDataFolder(const QString& saveFolder) { return saveFolder + QStringLiteral("/FORWARD_DATA/"); }

QString backupDataFolder(const QString& saveFolder) { return saveFolder + QStringLiteral("/BACKUP_DATA/"); }

bool QtaForwordData(Program& program, TransferProgress& progress)
{
    return platform::guarded(program.dialogs(), ProcedureName, false, [&] { return transfer(program, progress); });
}

} // namespace instrument
