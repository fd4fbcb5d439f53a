/*
 * Turns a list of skipped names into at most one warning. Two builders walk the same list: the
 * first takes the NotUtf8 entries, the second all the others, so no name appears twice. Each
 * returns an empty string when nothing matched, and tellSkippedNames drops such parts before
 * joining the rest.
 */
#include "services/skipped_names.h"

#include "platform/dialogs/dialogs.h"
#include "services/core/program_identity.h"
#include "services/program_basics.h"
#include "text/core/text_numbers.h"

#include <QStringList>

namespace services {

namespace {

using platform::files::SkippedName;
using platform::files::SkipReason;

QString notUtf8Part(ProgramBasics& program, const std::vector<SkippedName>& skipped, const QString& folderToConvert)
{
    QString part;
    for (const SkippedName& name : skipped)
        if (name.reason == SkipReason::NotUtf8)
            part += QStringLiteral("\n   ") + name.readable();
    if (part.isEmpty())
        return part;
    // Quoted for the shell, so the line pastes whole.
    QString quoted = folderToConvert;
    // A single-quoted shell string cannot hold a quote, so each one closes the string, adds an
    // escaped quote and opens it again: it's becomes it'\''s.
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return program.langText(texts::NamesNotUtf8) + part + u'\n' + program.langText(texts::HowToConvertNames)
        + QStringLiteral("\n   convmv -f cp932 -t utf8 -r --notest '") + quoted + u'\'';
}

QString unreadablePart(ProgramBasics& program, const std::vector<SkippedName>& skipped)
{
    QString part;
    // A reason other than NotUtf8 or NotRegularFile is told as CannotBeRead.
    for (const SkippedName& name : skipped)
        if (name.reason != SkipReason::NotUtf8)
            part += QStringLiteral("\n   ") + name.readable() + QStringLiteral(": ")
                + program.langText(name.reason == SkipReason::NotRegularFile ? texts::NotARegularFile
                                                                             : texts::CannotBeRead);
    return part.isEmpty() ? part : program.langText(texts::FilesNotRead) + part;
}

} // namespace

void tellSkippedNames(ProgramBasics& program, const std::vector<SkippedName>& skipped, const QString& folderToConvert)
{
    QStringList parts{notUtf8Part(program, skipped, folderToConvert), unreadablePart(program, skipped)};
    // An empty part left in would add stray blank lines, or a warning with no text when both are
    // empty.
    parts.removeAll(QString());
    if (!parts.isEmpty())
        platform::dialogs::inform(program.dialogs(), parts.join(QStringLiteral("\n\n")), ProgramTitle,
                                  platform::dialogs::Icon::Warning);
}

} // namespace services
