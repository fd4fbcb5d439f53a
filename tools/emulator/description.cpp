/*
 * Turns text settings into the fields of a Setup: instrument replies, transfer shape, faults,
 * firmware replies and stored records. readDescription() walks the text line by line and hands an
 * ordinary setting to applySetting(), which picks a handler by section, so file and single
 * settings obey the same rules. Record sections take another path: their fields are gathered until
 * the section ends, then expanded into setup.records. Reply values pass through packetList() and
 * unescape() to become raw bytes. Bad input throws DescriptionError, and what was applied before
 * it stays in the Setup.
 */
#include "description.h"

#include "record_encoder.h"

#include "platform/files/cp932.h"

#include <QStringList>
#include <optional>

namespace emulator {

namespace {

int toInt(const QString& key, const QString& value)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok)
        throw DescriptionError(QString("%1: not a whole number: %2").arg(key, value).toStdString());
    return number;
}

// Anything but "1" or "true" in any case counts as false, including "yes" and misspellings;
// nothing is thrown.
bool toBool(const QString& value) { return value == "1" || value.compare("true", Qt::CaseInsensitive) == 0; }

void applyInstrument(const QString& key, const QString& value, InstrumentSettings& settings)
{
    if (key == "date")
        settings.dateReply = unescape(value);
    else if (key == "family")
        settings.family = toInt(key, value);
    else if (key == "clock") {
        // The two-digit year gets "20" in front, so "250630101112" is read as 20250630101112, 30
        // June 2025 at 10:11:12.
        const QDateTime clock = QDateTime::fromString("20" + value, "yyyyMMddHHmmss");
        if (!clock.isValid())
            throw DescriptionError(("clock: not YYMMDDHHNNSS: " + value).toStdString());
        settings.clock = clock;
    } else if (key == "information")
        settings.information = unescape(value);
    else if (key == "free_before_date")
        settings.freeBeforeDate = toInt(key, value);
    else if (key == "free_before_information")
        settings.freeBeforeInformation = toInt(key, value);
    else if (key == "before_ack")
        settings.beforeAck = packetList(value);
    else if (key == "delete_reply")
        settings.deleteReply = packetList(value);
    else
        throw DescriptionError(("unknown instrument key: " + key).toStdString());
}

void applyTransfer(const QString& key, const QString& value, TransferShape& shape)
{
    // end_tail is bytes, not a number, so it has to leave before toInt() would reject it.
    if (key == "end_tail") {
        shape.endTail = unescape(value);
        return;
    }
    const int number = toInt(key, value);
    if (key == "packet_size") {
        if (number < 1 || number > 64)
            throw DescriptionError("packet_size: 1 to 64");
        shape.packetSize = number;
    } else if (key == "busy_first")
        shape.busyFirst = number;
    else if (key == "busy_every")
        shape.busyEvery = number;
    else if (key == "padding")
        shape.padding = number;
    else if (key == "empty_every")
        shape.emptyEvery = number;
    else
        throw DescriptionError(("unknown transfer key: " + key).toStdString());
    // Checked after each numeric key against the values so far, so order matters. With the default
    // packet size of 64, padding = 20 passes, but a following packet_size = 16 throws; a packet
    // needs at least one byte left for data.
    if (shape.padding >= shape.packetSize)
        throw DescriptionError("padding leaves no room for data");
}

void applyFault(const QString& key, const QString& value, Faults& faults)
{
    // For "answer." keys, what follows those 7 characters is the command itself: "answer.#DATE"
    // stores its packets under "#DATE", the exact message Instrument::answer() looks up.
    if (key == "silent")
        faults.silent = toBool(value);
    else if (key == "disconnect_after")
        faults.disconnectAfter = toInt(key, value);
    else if (key == "garbage")
        faults.garbage = toBool(value);
    else if (key.startsWith("answer."))
        faults.answers[key.mid(7).toLatin1()] = packetList(value);
    else if (key == "refuse_at")
        faults.firmware.refuseAt = parseStepFault(value);
    else if (key == "silent_at")
        faults.firmware.silentAt = parseStepFault(value);
    else if (key == "slow_at")
        faults.firmware.slowAt = parseStepFault(value);
    else if (key == "slow_ms")
        faults.firmware.slowMs = toInt(key, value);
    else if (key == "keep_on_delete")
        faults.keepOnDelete = toBool(value);
    else if (key == "refusal")
        faults.firmware.refusal = packetList(value);
    else
        throw DescriptionError(("unknown fault key: " + key).toStdString());
}

void applyFirmware(const QString& key, const QString& value, FirmwareSettings& settings)
{
    if (key == "image") {
        settings.image = value;
        return;
    }
    // Maps each key to the list it replaces, so a new reply needs just one more entry here. The
    // given packets replace the default reply and are not added to it.
    const QMap<QString, QList<QByteArray>*> replies{{"flash_reply", &settings.flashReply},
                                                    {"erase_reply", &settings.eraseReply},
                                                    {"erase_step_reply", &settings.eraseStepReply},
                                                    {"write_reply", &settings.writeReply},
                                                    {"record_reply", &settings.recordReply}};
    if (!replies.contains(key))
        throw DescriptionError(("unknown firmware key: " + key).toStdString());
    *replies[key] = packetList(value);
}

void checkRecordKey(const QString& key)
{
    if (!recordKeys().contains(key) && key != "repeat")
        throw DescriptionError(("unknown record key: " + key).toStdString());
}

void addRecords(const RecordDescription& fields, Setup& setup)
{
    // With repeat = 3, numbered() is called with 0, 1 and 2. A single record is stored as written,
    // without numbering, and a repeat of 0 or less stores nothing.
    const int repeat = fields.contains("repeat") ? toInt("repeat", fields["repeat"]) : 1;
    for (int i = 0; i < repeat; ++i)
        setup.records.append(repeat == 1 ? fields : numbered(fields, i));
}

} // namespace

// Plain characters collect in `plain` and are encoded as CP932 in runs, while escaped bytes go
// straight to the result. "AB\0C" becomes 41 42 00 43 in hex.
QByteArray unescape(QStringView value)
{
    QByteArray bytes;
    QString plain;
    // Must run before a raw byte is added, or the text in front of that byte would land behind it.
    const auto flush = [&] {
        bytes += platform::files::encodeCp932(plain);
        plain.clear();
    };
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as a plain character.
        if (value[i] != '\\' || i + 1 == value.size()) {
            plain += value[i];
            continue;
        }
        const QChar next = value[i + 1];
        // Takes just the one digit: "\012" is a zero byte followed by the text "12".
        if (next == '0') {
            flush();
            bytes += '\0';
            ++i;
        } else if (next == 'x' && i + 3 < value.size()) {
            // Two characters must follow the x. A shorter "\x4" at the end of the value doesn't
            // get here and becomes the text "x4".
            bool ok = false;
            const int code = value.mid(i + 2, 2).toInt(&ok, 16);
            if (!ok)
                throw DescriptionError("bad \\x escape");
            flush();
            bytes += char(code);
            // Together with the loop's own ++i this passes the four characters of the escape.
            i += 3;
        } else {
            plain += next; // "\\" and anything else stand for the character itself
            ++i;
        }
    }
    flush();
    return bytes;
}

QList<QByteArray> packetList(QStringView value)
{
    // The split comes before unescaping, so a backslash can't protect a "|"; write "\x7C" to get
    // one inside a packet. An empty value gives one empty packet, not an empty list.
    QList<QByteArray> packets;
    for (QStringView part : value.split(u'|'))
        packets.append(unescape(part));
    return packets;
}

RecordDescription parseRecordDescription(const QString& text)
{
    RecordDescription fields;
    // The split doesn't look at escapes, so a value can't hold a ";" here. A trailing ";" does no
    // harm, and a key given twice keeps its last value.
    for (const QString& item : text.split(';', Qt::SkipEmptyParts)) {
        const qsizetype equals = item.indexOf('=');
        if (equals < 0)
            throw DescriptionError(("not key=value: " + item).toStdString());
        const QString key = item.left(equals).trimmed();
        checkRecordKey(key);
        fields[key] = item.mid(equals + 1).trimmed();
    }
    return fields;
}

void applySetting(const QString& setting, Setup& setup)
{
    const qsizetype dot = setting.indexOf('.');
    const qsizetype equals = setting.indexOf('=');
    // Also catches a missing "=", since equals is then -1 and below any dot. The first dot and the
    // first "=" decide, so later ones belong to the key or value: "faults.answer.#DATE=a=b" has
    // the key "answer.#DATE" and the value "a=b".
    if (dot < 0 || equals < dot)
        throw DescriptionError(("not section.key=value: " + setting).toStdString());
    const QString section = setting.left(dot);
    const QString key = setting.mid(dot + 1, equals - dot - 1).trimmed();
    const QString value = setting.mid(equals + 1).trimmed();
    if (section == "instrument")
        applyInstrument(key, value, setup.instrument);
    else if (section == "transfer")
        applyTransfer(key, value, setup.transfer);
    else if (section == "faults")
        applyFault(key, value, setup.faults);
    else if (section == "firmware")
        applyFirmware(key, value, setup.firmware);
    else
        throw DescriptionError(("unknown section: " + section).toStdString());
}

void readDescription(const QString& text, Setup& setup)
{
    QString section;
    std::optional<RecordDescription> record;
    // Does nothing outside a record section, so it can be called at each header and once more at
    // the end of the text.
    const auto endRecord = [&] {
        if (record)
            addRecords(*record, setup);
        record.reset();
    };
    const QStringList lines = text.split('\n');
    for (qsizetype number = 0; number < lines.size(); ++number) {
        const QString line = lines[number].trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        try {
            if (line.startsWith('[') && line.endsWith(']')) {
                // The open record must be stored before the section changes. Two [record] headers
                // in a row therefore give two records, the first with no fields.
                endRecord();
                section = line.mid(1, line.size() - 2).trimmed();
                if (section == "record")
                    record = RecordDescription();
                continue;
            }
            const qsizetype equals = line.indexOf('=');
            if (equals < 0 || section.isEmpty())
                throw DescriptionError("expected key = value inside a section");
            const QString key = line.left(equals).trimmed();
            const QString value = line.mid(equals + 1).trimmed();
            if (record) {
                checkRecordKey(key);
                (*record)[key] = value;
            } else {
                // Put back together as one setting so that applySetting() does the checking for
                // both callers.
                applySetting(section + '.' + key + '=' + value, setup);
            }
        } catch (const DescriptionError& error) {
            // Lines count from 1 in the message, and comment and blank lines are counted too.
            throw DescriptionError(QString("line %1: %2").arg(number + 1).arg(error.what()).toStdString());
        }
    }
    // A record that is last in the text has no header after it to end it.
    endRecord();
}

} // namespace emulator
