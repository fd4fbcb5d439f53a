#pragma once
// The model files of the catalogue: one value per line, the memo last, running to the end of the
// file. Module files written by the program begin with a version line; older module files and
// the empty files made for a new model have no version line and no Pm temperature coefficient.
#include "catalogue/core/catalogue_model.h"

#include <QByteArrayView>
#include <QStringList>

namespace catalogue {

inline constexpr char ModuleVersionLine[] = "VER.8";

// True when the first line selects the current module layout: it starts with "VER.", in any case,
// whatever version number follows.
bool hasVersionLine(QStringView firstLine);

// Lines the file lacks leave their fields empty; nothing is converted. The name is not set.
ModuleModel parseModuleLines(const QStringList& lines);
PowConModel parsePowConLines(const QStringList& lines);
// The same from a file's bytes (code page 932; CR LF, lone CR or lone LF end a line).
ModuleModel parseModuleFile(QByteArrayView bytes);
PowConModel parsePowConFile(QByteArrayView bytes);

// The model as its file holds it once written: every memo line break CR LF, and line breaks
// inside single-line fields turned into blanks, so no value can shift the lines after it.
ModuleModel storedForm(ModuleModel model);
PowConModel storedForm(PowConModel model);

// The lines to write, of the stored form; the module file always in the current layout. The memo
// is one entry that may hold CR LF.
QStringList moduleFileLines(const ModuleModel& model);
QStringList powConFileLines(const PowConModel& model);

// The model name of a file name: everything before its last ".".
QString modelNameOfFile(const QString& fileName);

} // namespace catalogue
