#pragma once
// The emulator's description: INI-like "key = value" sections.
//
//   [instrument] date, family, clock (YYMMDDHHNNSS), information,
//                free_before_date, free_before_information (-1: busy
//                for ever), before_ack, delete_reply (after a clear)
//   [transfer]   packet_size, busy_first, busy_every, padding,
//                empty_every, end_tail
//   [faults]     silent, disconnect_after (packets), garbage,
//                answer.<COMMAND>, refuse_at, silent_at, slow_at (flash,
//                erase, erase_step N, write, record N), slow_ms, refusal,
//                keep_on_delete (takes "#DELETE", keeps the records)
//   [firmware]   flash_reply, erase_reply, erase_step_reply, write_reply,
//                record_reply, image (the file the image should match)
//   [record]     a stored record (keys: record_encoder.h); repeat = N
//
// Replies are packets with "|" between. Values take "\0", "\xNN" and
// "\\" escapes. Lines starting ";" or "#" are comments.
#include "firmware.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <stdexcept>

namespace emulator {

struct InstrumentSettings {
    QByteArray dateReply;           // empty: the clock as "YYYY/MM/DD HH:NN:SS"
    int family = -1;                // appended to the date reply as "," + family when >= 0
    QDateTime clock = QDateTime(QDate(2025, 6, 30), QTime(10, 11, 12));
    QByteArray information = "T914_V2.0,1.00,0";
    int freeBeforeDate = 0;         // "#FREE" answers first; -1 for ever
    int freeBeforeInformation = 0;
    QList<QByteArray> beforeAck;    // packets sent before "#ACK"
    QList<QByteArray> deleteReply;  // packets answering "#DELETE"
};

struct TransferShape {
    int packetSize = 64;  // bytes per data packet, padding included (1 to 64)
    int busyFirst = 0;    // busy packets before the first data packet
    int busyEvery = 0;    // a busy packet before every N-th data packet
    int padding = 0;      // zero bytes at the end of each data packet
    int emptyEvery = 0;   // an empty packet after every N-th data packet
    QByteArray endTail;   // bytes after "#END" in the end packet
};

struct Faults {
    bool silent = false;      // commands are taken, nothing is answered
    int disconnectAfter = -1; // the instrument vanishes after this many packets
    bool garbage = false;     // every packet is replaced by bytes of no meaning
    QMap<QByteArray, QList<QByteArray>> answers; // wrong replies, by command
    bool keepOnDelete = false; // "#DELETE" clears nothing
    FirmwareFaults firmware;
};

using RecordDescription = QMap<QString, QString>;

struct Setup {
    InstrumentSettings instrument;
    TransferShape transfer;
    Faults faults;
    FirmwareSettings firmware;
    QList<RecordDescription> records; // one per stored record, repeats expanded
};

struct DescriptionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws DescriptionError naming the line.
void readDescription(const QString& text, Setup& setup);
// One "section.key=value", as on the command line.
void applySetting(const QString& setting, Setup& setup);
// "key=value;key=value": one record.
RecordDescription parseRecordDescription(const QString& text);

QByteArray unescape(QStringView value);
QList<QByteArray> packetList(QStringView value); // "|" between packets

} // namespace emulator
