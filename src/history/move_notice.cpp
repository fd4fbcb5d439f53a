/*
 * Words the faults of a move for the user. A refused move gives an error box for its one fault; an
 * unfinished move gives a single warning, joined from a part for the files to retry and a part for
 * the date line. Both parts are built the same way, with causeOf supplying the reason under each
 * path.
 */
#include "history/move_notice.h"

#include "platform/error_box.h"
#include "services/core/program_identity.h"
#include "services/program_basics.h"
#include "text/core/text_numbers.h"

#include <QDir>
#include <QStringList>

namespace history {

namespace {

// The number's cause, else its description.
QString causeOf(services::ProgramBasics& program, const MoveFault& fault)
{
    // This flag outranks the fault number, which is not looked at when it is set.
    if (fault.notRegularFile)
        return program.langText(texts::NotRegularFileCause);
    const platform::dialogs::DialogLanguage& language = program.dialogs().language();
    if (const QString cause = language.faultCause(fault.fault); !cause.isEmpty())
        return cause;
    return platform::RuntimeError(fault.fault).description(language.errorDescriptions);
}

// Each fault adds two indented lines, its path and its cause, so two faults put four lines under
// the lead text.
QString part(services::ProgramBasics& program, int lead, const std::vector<MoveFault>& faults)
{
    QString text = program.langText(lead);
    for (const MoveFault& fault : faults)
        text += QStringLiteral("\n   ") + QDir::toNativeSeparators(fault.path) + QStringLiteral("\n   ")
            + causeOf(program, fault);
    return text;
}

} // namespace

void showMoveRefused(services::ProgramBasics& program, const QString& procedure, const MoveFault& fault)
{
    platform::showErrorBox(program.dialogs(), procedure, platform::fileError(fault.fault, fault.path),
                           platform::dialogs::Icon::None, {},
                           fault.notRegularFile ? program.langText(texts::NotRegularFileCause) : QString());
}

void tellUnfinishedMove(services::ProgramBasics& program, const UnfinishedMove& unfinished)
{
    QStringList parts;
    if (!unfinished.retried.empty())
        parts << part(program, texts::MoveUnfinished, unfinished.retried);
    // There is at most one date line fault; it is wrapped in a list of one so that part can word
    // it like the files.
    if (unfinished.dateLine)
        parts << part(program, texts::MoveDateNotWritten, {*unfinished.dateLine});
    // With both parts a blank line separates them; with neither, no box appears.
    if (!parts.isEmpty())
        platform::dialogs::inform(program.dialogs(), parts.join(QStringLiteral("\n\n")), services::ProgramTitle,
                                  platform::dialogs::Icon::Warning);
}

} // namespace history
