#include "services/skipped_names.h"

#include "services/messages.h"
#include "services/program_basics.h"
#include "text/core/text_numbers.h"

namespace services {

void tellSkippedNames(ProgramBasics& program, const std::vector<platform::files::SkippedName>& skipped,
                      const QString& folderToConvert)
{
    if (skipped.empty())
        return;
    QString details;
    for (const platform::files::SkippedName& name : skipped)
        details += QStringLiteral("\n   ") + name.readable();
    // The folder in single quotes, any quote in it closed and reopened, so the line pastes whole.
    QString quoted = folderToConvert;
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    details += u'\n' + program.langText(texts::HowToConvertNames)
        + QStringLiteral("\n   convmv -f cp932 -t utf8 -r --notest '") + quoted + u'\'';
    showText(program, texts::NamesNotUtf8, platform::dialogs::Icon::Warning, details);
}

} // namespace services
