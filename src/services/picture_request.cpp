#include "services/picture_request.h"

#include "program.h"
#include "text/text_numbers.h"

namespace services {

platform::dialogs::FileRequest pictureRequest(const Program& program)
{
    const QString filter = program.langText(texts::PictureFilter);
    return {{}, filter.isEmpty() ? QStringLiteral("* (*)") : filter, {}};
}

} // namespace services
