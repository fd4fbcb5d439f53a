/*
 * Has a damaged point-names file renamed and tells the user the outcome; with nothing damaged it
 * stays silent.
 */
#include "received/point_names_notice.h"

#include "platform/error_box.h"
#include "received/core/point_names.h"
#include "services/messages.h"
#include "services/program_basics.h"
#include "text/core/text_numbers.h"

namespace received {

void setDamagedNamesAside(services::ProgramBasics& program, const QString& folder, const QString& procedure)
{
    const std::optional<DamagedNames> damaged = setDamagedPointNamesAside(folder);
    if (!damaged)
        return;
    // An empty new path means the rename failed, so its fault number is shown against the original
    // path. Otherwise a warning lists both paths, each on its own line.
    if (damaged->setAside.isEmpty())
        platform::showErrorBox(program.dialogs(), procedure, platform::fileError(damaged->fault, pointNamesPath(folder)));
    else
        services::showText(program, damaged->namesCarried ? texts::PointNamesPartlySetAside : texts::PointNamesSetAside,
                           platform::dialogs::Icon::Warning,
                           u'\n' + pointNamesPath(folder) + u'\n' + damaged->setAside);
}

} // namespace received
