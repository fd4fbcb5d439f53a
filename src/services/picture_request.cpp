#include "services/picture_request.h"

#include "services/program_basics.h"

namespace services {

namespace texts {
constexpr int PictureFilter = 539;
} // namespace texts

platform::dialogs::FileRequest pictureRequest(const ProgramBasics& program)
{
    const QString filter = program.langText(texts::PictureFilter);
    return {{}, filter.isEmpty() ? QStringLiteral("* (*)") : filter, {}};
}

} // namespace services
