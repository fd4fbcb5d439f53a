/*
 * Decides at start-up whether a firmware image on disk should be offered to the instrument. The
 * instrument's date reply gives its firmware date and family, and family 1 is also asked for its
 * board, which selects the image file. Only an image that is newer and passes the S-record check
 * leads to an update. The state of the link is part of the result: it stays open for an update,
 * and the paths without one differ in whether they close it.
 */
#include "instrument/firmware_check.h"

#include "instrument/core/usb_link.h"
#include "platform/files/cp932.h"
#include "platform/files/path_map.h"
#include "platform/numbers/number_text.h"
#include "services/file_helpers.h"

#include <QRegularExpression>
#include <array>
#include <variant>

namespace instrument {

namespace {

// The prefix is compared with an upper-cased board code, so it must be in upper case itself.
struct BoardImage {
    QLatin1StringView prefix;
    QLatin1StringView file;
};

// The first matching prefix wins.
constexpr std::array<BoardImage, 4> boardImages{{
    {QLatin1StringView("T914_V1.0"), QLatin1StringView("C:\\QTC400.MOT")},
    {QLatin1StringView("T914_V2.0"), QLatin1StringView("C:\\QTC500.MOT")},
    {QLatin1StringView("T919"), QLatin1StringView("C:\\QTC1000.MOT")},
    {QLatin1StringView("T926"), QLatin1StringView("C:\\QTC2000.MOT")},
}};

// Closes the link and returns a decision with outcome Decided and `update` false; callers that
// report a failure overwrite the outcome afterwards.
FirmwareDecision noUpdate(UsbLink& link, int family = 0)
{
    link.IV_TRACER_DEVICE_CLOSE();
    FirmwareDecision decision;
    decision.FamilyFlag = family;
    return decision;
}

// Gives either the decoded reply or a finished decision that the caller returns as it is. A failed
// send closes the link through noUpdate, while a failed read or endless "#FREE" leaves it
// untouched.
std::variant<QString, FirmwareDecision> ask(UsbLink& link, const QString& command, int family)
{
    const BusyQuery query = link.askWhileBusy(command);
    if (query.outcome == BusyQuery::Outcome::Answered)
        return platform::files::decodeCp932(query.reply);
    if (query.outcome == BusyQuery::Outcome::SendFailed) {
        FirmwareDecision decision = noUpdate(link, family);
        decision.outcome = FirmwareDecision::Outcome::SendFailed;
        decision.send = query.send;
        return decision;
    }
    FirmwareDecision decision;
    decision.outcome = FirmwareDecision::Outcome::ReadFailed;
    return decision;
}

} // namespace

DateReply parseDateReply(const QString& reply)
{
    // Splitting gives at least one field even for an empty reply, so front() is valid.
    // "2024/3/5,4" gives family 1, "2024/3/5,5" family 0, and a reply without a comma family 0.
    const QStringList fields = reply.split(',');
    DateReply parsed{fields.front(), 0};
    if (fields.size() > 1)
        parsed.family = platform::numbers::val(fields[1]) < 5 ? 1 : 0;
    return parsed;
}

QString firmwareFileFor(int family, const QString& boardCode)
{
    // The board code matters only for family 1. There "t919-a" is upper-cased, matches T919 and
    // gives C:\QTC1000.MOT.
    if (family != 1)
        return QStringLiteral("C:\\QTA.MOT");
    const QString board = boardCode.toUpper();
    for (const BoardImage& entry : boardImages)
        if (board.startsWith(entry.prefix))
            return entry.file;
    return {};
}

std::optional<QDateTime> parseInstrumentDate(QStringView text)
{
    // The \2 demands the same separator twice, so "2024/3-5" is refused. The time is optional, and
    // so are its seconds.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d{4}|\d{2})([/-])(\d{1,2})\2(\d{1,2})(?: +(\d{1,2}):(\d{2})(?::(\d{2}))?)?$)"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed().toString());
    if (!match.hasMatch())
        return std::nullopt;
    int year = match.captured(1).toInt();
    if (match.capturedLength(1) == 2)
        year += 2000;
    const QDate date(year, match.captured(3).toInt(), match.captured(4).toInt());
    // Groups that did not take part are empty and convert to 0: "24/3/5" becomes midnight on 5
    // March 2024, and "24/3/5 9:07" has 0 seconds.
    const QTime time(match.captured(5).toInt(), match.captured(6).toInt(), match.captured(7).toInt());
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    // Instrument clock time: no zone or summer time.
    return QDateTime(date, time, Qt::UTC);
}

bool imageIsNewer(const QString& fileTime, const QString& instrumentDate)
{
    const std::optional<QDateTime> file = parseInstrumentDate(fileTime);
    const std::optional<QDateTime> date = parseInstrumentDate(instrumentDate);
    // The margin is strict: against 10:00:00 on the instrument, a file time of 10:01:00 is not
    // newer, but 10:01:01 is.
    return file && date && *file > date->addSecs(60);
}

FirmwareDecision checkFirmwareDate(const platform::sys::SystemInfo& system, UsbLink& link)
{
    if (link.open() != OpenOutcome::Opened)
        return noUpdate(link);
    const std::variant<QString, FirmwareDecision> dateReply = ask(link, QStringLiteral("#DATE"), 0);
    if (const auto* failed = std::get_if<FirmwareDecision>(&dateReply))
        return *failed;
    const DateReply date = parseDateReply(std::get<QString>(dateReply));
    QString boardCode;
    if (date.family == 1) {
        const std::variant<QString, FirmwareDecision> information =
            ask(link, QStringLiteral("#INFORMATION_READ"), date.family);
        if (const auto* failed = std::get_if<FirmwareDecision>(&information))
            return *failed;
        const QString& board = std::get<QString>(information);
        // Without a comma there is no board field to take. This return bypasses noUpdate, so the
        // link is not closed here.
        if (!board.contains(',')) {
            FirmwareDecision decision;
            decision.outcome = FirmwareDecision::Outcome::BoardUnreadable;
            decision.reply = board;
            return decision;
        }
        // An empty first field passes the comma test, but then matches no prefix and ends as no
        // update.
        boardCode = board.section(',', 0, 0);
    }
    const QString firmwareFile = firmwareFileFor(date.family, boardCode);
    const QString imagePath = platform::files::PathMap(system).toNative(firmwareFile);
    // The order matters: the file time is fetched only when there is a file name and FileCheck has
    // returned something for it.
    if (firmwareFile.isEmpty() || services::FileCheck(imagePath).isEmpty() ||
        !imageIsNewer(services::FileTimeGet(imagePath), date.dateText))
        return noUpdate(link, date.family);
    FirmwareDecision decision;
    // The records read here serve only as a check; the decision carries the paths, not the image.
    const SRecordReading image = readSRecordImageFile(imagePath);
    if (const auto* fault = std::get_if<SRecordFault>(&image)) {
        decision = noUpdate(link, date.family);
        decision.outcome = FirmwareDecision::Outcome::ImageRefused;
        decision.imageFault = *fault;
        decision.imagePath = imagePath;
        return decision;
    }
    decision.update = true;
    decision.FamilyFlag = date.family;
    decision.FirmwareFile = firmwareFile;
    decision.imagePath = imagePath;
    return decision;
}

} // namespace instrument
