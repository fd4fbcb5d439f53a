#pragma once
// The measurement file: one measurement per text file (code page 932, CR LF). Written in the
// key/value layout ("VER," first line, caption and value per field, then the curve) or, for
// 1120-character instrument records, in the third of the older one-value-per-line layouts;
// read in all four, the older ones told apart by their line count.
#include "instrument/meas_record.h"
#include "text/text_table.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

namespace instrument {

// Received files (not yet filed) and history files differ in one line: the history variant
// carries field Position right after field Time.
enum class MeasVariant { Received, History };

enum class MeasLayout { None, Ver, LineA, LineB, LineC };

// Caption of field Aux18: the transfer chooses by model code, every other writer uses the plain one.
enum class Aux18Caption { Plain, ByModelCode };

struct MeasWriteOptions {
    MeasVariant variant = MeasVariant::Received;
    MeasLayout layout = MeasLayout::Ver; // Ver or LineC
    Aux18Caption aux18Caption = Aux18Caption::Plain;
    bool withCellTemp2 = false; // the in-place editor's history files add CellTemp2 to the CellTemp line
};

// The lines of the file. Below version 8.2 the fill factor is computed into the record first.
// Commas and line breaks inside captions and values would shift the later fields, so they are
// written as blanks (line breaks only, in the one-value-per-line layout).
QStringList measFileLines(MeasRecord& record, const MeasWriteOptions& options, const text::TextTable& texts);
// The same lines as the file's bytes.
QByteArray measFileBytes(MeasRecord& record, const MeasWriteOptions& options, const text::TextTable& texts);
// Replaces the file as a whole (through a temporary file); false when it could not be written.
[[nodiscard]] bool writeMeasFile(const QString& path, MeasRecord& record, const MeasWriteOptions& options,
    const text::TextTable& texts);

struct MeasFileContent {
    MeasLayout layout = MeasLayout::None; // None: no layout recognised, the record stays empty
    MeasRecord record;
};

// Reads the file with the variant its folder implies; nullopt when it cannot be read.
std::optional<MeasFileContent> readMeasFile(const QString& path, MeasVariant variant);
MeasFileContent parseMeasFile(QByteArrayView bytes, MeasVariant variant);

} // namespace instrument
