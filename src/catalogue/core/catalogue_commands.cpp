/*
 * Names and creates blank model files, with the line count and document text numbers chosen by
 * catalogue kind.
 */
#include "catalogue/core/catalogue_commands.h"

#include "platform/files/text_file.h"

namespace catalogue {

int emptyModelLines(Kind kind) { return kind == Kind::Module ? 20 : 25; }

QString modelFilePath(const QString& makerFolder, const QString& modelName)
{
    return makerFolder + u'/' + modelName + QStringLiteral(".dat");
}

platform::files::FileResult createEmptyModel(const QString& path, Kind kind)
{
    // Repeats an empty string, so a module file starts as 20 blank lines.
    return platform::files::writeTextLines(path, QStringList(emptyModelLines(kind), QString()));
}

DocumentNames makerDocumentTexts(Kind kind)
{
    return kind == Kind::Module ? DocumentNames{535, 536} : DocumentNames{537, 538};
}

} // namespace catalogue
