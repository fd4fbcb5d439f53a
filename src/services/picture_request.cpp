#include "services/picture_request.h"

#include "program.h"

namespace services {

namespace texts {
constexpr int PictureFilter = 539;
} // namespace texts

platform::dialogs::FileRequest pictureRequest(const Program& program)
{
    const QString filter = program.langText(texts::PictureFilter);
    return {{}, filter.isEmpty() ? QStringLiteral("* (*)") : filter, {}};
}

} // namespace services
