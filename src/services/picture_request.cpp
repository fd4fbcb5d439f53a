/*
 * Fills a file chooser request with the language's picture filter, or with a catch-all one if that
 * text is empty.
 */
#include "services/picture_request.h"

#include "services/program_basics.h"
#include "text/core/text_numbers.h"

namespace services {

platform::dialogs::FileRequest pictureRequest(const ProgramBasics& program)
{
    const QString filter = program.langText(texts::PictureFilter);
    return {{}, filter.isEmpty() ? QStringLiteral("* (*)") : filter, {}};
}

} // namespace services
