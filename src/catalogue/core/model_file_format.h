#pragma once
// Catalogue model files: a value per line, the memo to the end.
// Old module files and new empty ones lack the version line and the
// Pm temperature coefficient.
#include "catalogue/core/catalogue_model.h"

#include <QByteArrayView>
#include <QStringList>

namespace catalogue {

inline constexpr char ModuleVersionLine[] = "VER.8";

// "VER." in any case, any number: the current layout.
bool hasVersionLine(QStringView firstLine);

// Missing lines leave fields empty; the name is unset.
ModuleModel parseModuleLines(const QStringList& lines);
PowConModel parsePowConLines(const QStringList& lines);
// From bytes: code page 932; CR LF, CR or LF ends a line.
ModuleModel parseModuleFile(QByteArrayView bytes);
PowConModel parsePowConFile(QByteArrayView bytes);

// One-line fields lose line breaks, which would shift lines.
ModuleModel storedForm(ModuleModel model);
PowConModel storedForm(PowConModel model);

// The memo is one entry that may hold CR LF.
QStringList moduleFileLines(const ModuleModel& model);
QStringList powConFileLines(const PowConModel& model);

// All before the last ".".
QString modelNameOfFile(const QString& fileName);

} // namespace catalogue
