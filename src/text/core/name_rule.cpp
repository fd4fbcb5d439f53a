/*
 * Reports the first rule a proposed folder name breaks, and separately trims a name to what
 * Windows keeps.
 */
#include "text/core/name_rule.h"

#include "platform/files/cp932.h"

#include <QString>

namespace text {

namespace {

constexpr int MaxNameBytes = 255;

bool isForbidden(QChar c)
{
    static constexpr char16_t forbidden[] = u"/><?:;\"\\*|";
    // Skips the literal's closing zero, so a null character is reported as a control character.
    for (char16_t f : forbidden)
        if (f != 0 && c == QChar(f))
            return true;
    return false;
}

} // namespace

NameProblem folderNameProblem(QStringView name)
{
    // Goes first: front() and back() below need a character.
    if (name.isEmpty())
        return NameProblem::Empty;
    if (name == u"." || name == u"..")
        return NameProblem::DotName;
    for (QChar c : name) {
        if (isForbidden(c))
            return NameProblem::ForbiddenCharacter;
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return NameProblem::ControlCharacter;
    }
    // ASCII only: Windows keeps U+3000 at either end.
    if (name.front() == u' ' || name.back() == u' ')
        return NameProblem::BlankAtEnd;
    if (!platform::files::fitsCp932(name))
        return NameProblem::NotCodePage932;
    // Bytes, not characters: 85 kana of three bytes fit (255), 86 do not.
    if (name.toUtf8().size() > MaxNameBytes)
        return NameProblem::TooLong;
    return NameProblem::None;
}

QString windowsFolderName(QStringView name)
{
    // Any mixture goes: "A. ." becomes "A"; dots alone leave an empty name.
    while (name.endsWith(u'.') || name.endsWith(u' '))
        name.chop(1);
    return name.toString();
}

} // namespace text
