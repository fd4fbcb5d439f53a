#include "history/identity_edit.h"

#include "instrument/meas_file_name.h"
#include "platform/files/cp932.h"
#include "platform/numbers/number_text.h"

#include <QDate>
#include <QTime>
#include <array>
#include <optional>
#include <string_view>

namespace history {

namespace {

namespace num = platform::numbers;
using instrument::MeasRecord;

using ReadStamp = std::optional<QString> (*)(QStringView);

constexpr int StampLength = 8; // "YY/MM/DD" and "HH:NN:SS"

bool isAsciiDigits(QStringView text)
{
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// Three numbers of 1 or 2 digits apart by `separator`; the first may have 4 digits where
// `longFirst` allows.
std::optional<std::array<int, 3>> readThreeNumbers(QStringView text, QChar separator, bool longFirst)
{
    const auto parts = text.split(separator);
    if (parts.size() != 3)
        return std::nullopt;
    std::array<int, 3> numbers{};
    for (int i = 0; i < 3; ++i) {
        const QStringView part = parts[i];
        const bool width = part.size() == 1 || part.size() == 2 || (longFirst && i == 0 && part.size() == 4);
        if (!width || !isAsciiDigits(part))
            return std::nullopt;
        numbers[std::size_t(i)] = part.toInt();
    }
    return numbers;
}

QString twoDigits(int number) { return QString::number(number).rightJustified(2, u'0'); }

QString stamp(int a, int b, int c, QChar separator)
{
    return twoDigits(a) + separator + twoDigits(b) + separator + twoDigits(c);
}

// A fixed window, never the system's: a stored "29" must mean the same year on every machine.
int windowedYear(int shortYear) { return shortYear < 30 ? 2000 + shortYear : 1900 + shortYear; }

std::optional<QString> readDate(QStringView text)
{
    const auto numbers = readThreeNumbers(text, u'/', true);
    if (!numbers)
        return std::nullopt;
    const auto [year, month, day] = *numbers;
    const bool shortYear = text.indexOf(u'/') <= 2;
    if (!QDate::isValid(shortYear ? windowedYear(year) : year, month, day))
        return std::nullopt;
    return stamp(year % 100, month, day, u'/');
}

std::optional<QString> readTime(QStringView text)
{
    const auto numbers = readThreeNumbers(text, u':', false);
    if (!numbers)
        return std::nullopt;
    const auto [hour, minute, second] = *numbers;
    if (!QTime::isValid(hour, minute, second))
        return std::nullopt;
    return stamp(hour, minute, second, u':');
}

IdentityEdit newValue(QString value) { return {EditOutcome::NewValue, std::move(value), false}; }
IdentityEdit unchanged() { return {EditOutcome::Unchanged, {}, false}; }

// A date or time. Written out, a stamp that reads always has the stored shape and reads again;
// a text that does not read keeps the field as it is when it has that shape and is refused
// otherwise.
IdentityEdit stampEdit(const QString& typed, QChar separator, ReadStamp read)
{
    if (typed.size() > StampLength || typed.count(separator) < 2)
        return {};
    if (auto written = read(typed))
        return newValue(*written);
    const bool storedShape = typed.size() == StampLength && typed[2] == separator && typed[5] == separator;
    return storedShape ? unchanged() : IdentityEdit{};
}

QString firstPart(const QString& code) { return code.mid(0, 4); }
QString secondPart(const QString& code) { return code.mid(5, 2); }
QString thirdPart(const QString& code) { return code.right(2); }
QString joinCode(const QString& first, const QString& second, const QString& third)
{
    return first + u'-' + second + u'-' + third;
}

// The "00" pattern of the second and third parts.
QString partPattern(double number) { return num::fixed(number, 0).rightJustified(2, u'0'); }

IdentityEdit firstPartEdit(const QString& typed, const QString& code)
{
    const QString part = (QStringLiteral("0000") + typed).right(4);
    // The part goes into the file name, and a comma would split the stored line.
    const QByteArray bytes = part.toUtf8(); // anything not ASCII gives bytes the check refuses
    if (part.contains(u',') || !instrument::isNameSafe(std::string_view(bytes.constData(), std::size_t(bytes.size()))))
        return {};
    return newValue(joinCode(part, secondPart(code), thirdPart(code)));
}

IdentityEdit secondPartEdit(const QString& typed, const QString& code)
{
    const double number = num::val(typed);
    if (!(number >= 1 && number <= 10))
        return {};
    return newValue(joinCode(firstPart(code), partPattern(number), thirdPart(code)));
}

IdentityEdit thirdPartEdit(const QString& typed, const QString& code, const QString& cellText)
{
    const double number = num::val(typed);
    if (number == 0) {
        if (num::val(cellText) != 0)
            return unchanged();
    } else if (!(number >= 1 && number <= 99)) {
        return {};
    }
    return newValue(joinCode(firstPart(code), secondPart(code), partPattern(number)));
}

IdentityEdit nameEdit(const QString& typed)
{
    // The stored line is comma-separated and ends at a line break: either would cut the name.
    QString name = typed;
    for (QChar& c : name)
        if (c == u',' || c == u'\r' || c == u'\n')
            c = u' ';
    const bool longName = platform::files::encodeCp932(name).size() > NameNoticeBytes;
    return {EditOutcome::NewValue, std::move(name), longName};
}

} // namespace

int identityField(int column)
{
    switch (column) {
    case 0:
        return MeasRecord::Date;
    case 1:
        return MeasRecord::Time;
    case 2:
    case 3:
    case 4:
        return MeasRecord::Code;
    case 5:
        return MeasRecord::Position;
    default:
        return -1;
    }
}

QString identityText(const MeasRecord& record, int column)
{
    switch (column) {
    case 0:
        return record[MeasRecord::Date];
    case 1:
        return record[MeasRecord::Time];
    case 2:
        return firstPart(record[MeasRecord::Code]);
    case 3:
        return secondPart(record[MeasRecord::Code]);
    case 4:
        return thirdPart(record[MeasRecord::Code]);
    case 5:
        return record[MeasRecord::Position];
    default:
        return {};
    }
}

IdentityEdit applyIdentityEdit(int column, const QString& typed, const MeasRecord& record, const QString& cellText)
{
    const QString& code = record[MeasRecord::Code];
    switch (column) {
    case 0:
        return stampEdit(typed, u'/', readDate);
    case 1:
        return stampEdit(typed, u':', readTime);
    case 2:
        return firstPartEdit(typed, code);
    case 3:
        return secondPartEdit(typed, code);
    case 4:
        return thirdPartEdit(typed, code, cellText);
    case 5:
        return nameEdit(typed);
    default:
        return {};
    }
}

} // namespace history
