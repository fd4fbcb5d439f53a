/*
 * Turns text typed into an identity cell into a new field value, an unchanged field or a refusal.
 * applyIdentityEdit first lets a cell's own text through, then hands the text to the rule for its
 * column. Columns 2 to 4 are cut from one Code by fixed positions, so an edit of one part rebuilds
 * the whole code from the other two. Nothing here changes the record; the caller stores the
 * returned value in the field that identityField names.
 */
#include "history/core/identity_edit.h"

#include "platform/files/cp932.h"
#include "platform/numbers/number_text.h"
#include "platform/numbers/typed_values.h"
#include "text/core/text_numbers.h"

namespace history {

namespace {

namespace num = platform::numbers;
using instrument::MeasRecord;

// Also the most characters that may be typed for either.
constexpr int StampLength = 8; // "YY/MM/DD" and "HH:NN:SS"
constexpr int FirstPartLength = 4;

IdentityEdit newValue(QString value) { return {EditOutcome::NewValue, 0, std::move(value), false}; }
IdentityEdit unchanged() { return {EditOutcome::Unchanged, 0, {}, false}; }
IdentityEdit refused(int why) { return {EditOutcome::Refused, why, {}, false}; }

std::optional<QString> readDate(QStringView text)
{
    const auto date = num::typedDate(text);
    return date ? std::optional<QString>(date->toString(QStringLiteral("yy/MM/dd"))) : std::nullopt;
}

std::optional<QString> readTime(QStringView text)
{
    const auto time = num::typedTime(text);
    return time ? std::optional<QString>(time->toString(QStringLiteral("HH:mm:ss"))) : std::nullopt;
}

// A date or time in the stored shape.
IdentityEdit stampEdit(const QString& typed, std::optional<QString> (*read)(QStringView), int refusal)
{
    // The length is checked before the text is read, so a real date typed with a four-digit year
    // and two-digit month and day, 10 characters, is refused.
    if (typed.size() <= StampLength) {
        if (auto written = read(typed))
            return newValue(*written);
    }
    return refused(refusal);
}

// The cuts assume "NNNN-NN-NN": "0007-03-12" gives "0007", "03" and "12". The third is taken from
// the end, so in a shorter code the parts can overlap: "12" gives "12", an empty part and "12".
QString firstPart(const QString& code) { return code.mid(0, 4); }
QString secondPart(const QString& code) { return code.mid(5, 2); }
QString thirdPart(const QString& code) { return code.right(2); }
// Puts in both hyphens whatever the parts hold, so after an edit of the second part the code "12"
// reads like "12-03-12".
QString joinCode(const QString& first, const QString& second, const QString& third)
{
    return first + u'-' + second + u'-' + third;
}

// The "00" pattern of the second and third parts.
QString partPattern(double number) { return num::fixed(number, 0).rightJustified(2, u'0'); }

IdentityEdit firstPartEdit(const QString& typed, const QString& code)
{
    const auto part = typedFirstPart(typed);
    return part ? newValue(joinCode(*part, secondPart(code), thirdPart(code))) : refused(texts::FirstPartRefused);
}

IdentityEdit secondPartEdit(const QString& typed, const QString& code)
{
    // The range is checked before rounding: 9.6 is taken and becomes "10", while 0.6 is refused
    // although it would round to 1.
    const double number = num::val(typed);
    if (!num::isTypedNumber(typed, num::NumberForm::Decimal) || !(number >= 1 && number <= 10))
        return refused(texts::SecondPartRefused);
    return newValue(joinCode(firstPart(code), partPattern(number), thirdPart(code)));
}

IdentityEdit thirdPartEdit(const QString& typed, const QString& code, const QString& cellText)
{
    // An empty part is taken as 0, as it always was.
    if (!typed.trimmed().isEmpty() && !num::isTypedNumber(typed, num::NumberForm::Decimal))
        return refused(texts::ThirdPartRefused);
    const double number = num::val(typed);
    // Zero depends on what the cell reads: over "05" it leaves the code unchanged, over "00" it
    // writes "00" again. A fraction such as 0.4 is not zero and falls to the range check, which
    // refuses it.
    if (number == 0) {
        if (num::val(cellText) != 0)
            return unchanged();
    } else if (!(number >= 1 && number <= 99)) {
        return refused(texts::ThirdPartRefused);
    }
    return newValue(joinCode(firstPart(code), secondPart(code), partPattern(number)));
}

IdentityEdit nameEdit(const QString& typed)
{
    // A comma would cut the stored line. The box refuses it
    // when typed; this is for text put into the editor.
    if (typed.contains(u','))
        return refused(texts::NameCommaRefused);
    // Nor can a line break stay in a line.
    QString name = typed;
    // Replaced one for one, so a CR LF pair becomes two blanks.
    for (QChar& c : name)
        if (c == u'\r' || c == u'\n')
            c = u' ';
    // Counted in encoded bytes, not characters: 14 ASCII letters get no notice, but 8 double-byte
    // characters make 16 bytes and do.
    const bool longName = platform::files::encodeCp932(name).size() > NameNoticeBytes;
    return {EditOutcome::NewValue, 0, std::move(name), longName};
}

} // namespace

std::optional<QString> typedFirstPart(QStringView typed)
{
    // Digits only, no blanks: it goes into the file name.
    const bool digits = typed.isEmpty() || (typed.trimmed() == typed && num::isTypedNumber(typed, num::NumberForm::Whole));
    if (!digits || typed.size() > FirstPartLength)
        return std::nullopt;
    // The fill to exactly four characters is what secondPart's fixed position relies on.
    return typed.toString().rightJustified(FirstPartLength, u'0');
}

// Three columns share Code, so a new value for any of them replaces the whole field.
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
    // The own-text check below leaves out the name column, so a name typed again still passes
    // through nameEdit and can bring its notice again.
    const QString& code = record[MeasRecord::Code];
    // Its own text stays, in any shape (a "--" string number).
    if (column >= 0 && column < IdentityColumns - 1 && typed == identityText(record, column))
        return unchanged();
    switch (column) {
    case 0:
        return stampEdit(typed, readDate, texts::NotADate);
    case 1:
        return stampEdit(typed, readTime, texts::NotATime);
    case 2:
        return firstPartEdit(typed, code);
    case 3:
        return secondPartEdit(typed, code);
    case 4:
        return thirdPartEdit(typed, code, cellText);
    case 5:
        return nameEdit(typed);
    default:
        // The default result: refused, with 0 as the reason.
        return {};
    }
}

} // namespace history
