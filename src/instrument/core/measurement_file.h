#pragma once
// Measurement files: code page 932, CR LF.
// Written key/value ("VER," first) or LineC (1120-character
// records); older layouts are read by line count.
#include "instrument/core/meas_record.h"
#include "text/core/text_table.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace instrument {

// History files carry Position after Time. Others read
// received files by line position: a typed name never
// goes in (received/core/point_names.h keeps it).
enum class MeasVariant { Received, History };

enum class MeasLayout { None, Ver, LineA, LineB, LineC };

// By model code in the transfer; plain for other
// writers and every history file.
enum class Aux18Caption { Plain, ByModelCode };

struct MeasWriteOptions {
    MeasVariant variant = MeasVariant::Received;
    MeasLayout layout = MeasLayout::Ver; // Ver or LineC
    Aux18Caption aux18Caption = Aux18Caption::Plain;
    bool withCellTemp2 = false; // in-place editor: CellTemp line also holds CellTemp2
};

// Below 8.2 the fill factor is computed into the record
// first; record.pointCount() point lines. Commas and line
// breaks in texts would shift fields: they become blanks
// (only line breaks in the one-value-per-line layout).
QStringList measFileLines(MeasRecord& record, const MeasWriteOptions& options, const text::TextTable& texts);
// As the file's bytes.
QByteArray measFileBytes(MeasRecord& record, const MeasWriteOptions& options, const text::TextTable& texts);
// Replaced via a temporary file; false on failure.
[[nodiscard]] bool HistoryFileWrite(const QString& path, MeasRecord& record, const MeasWriteOptions& options,
    const text::TextTable& texts);

// A failed read leaves the record empty.
enum class MeasReadError {
    None,
    Unreadable,    // unopenable, unreadable, gone, or over MaxMeasFileBytes
    Empty,         // no bytes at all
    Truncated,     // header or curve cut short (key/value: fewer points than
                   // the count, or the last one without its current)
    TooManyPoints, // a key/value file with more than MeasRecord::MaxPoints point lines
};

// Far above any file (a full curve is ~60 KB).
inline constexpr qint64 MaxMeasFileBytes = 4 * 1024 * 1024;

struct MeasFileContent {
    MeasLayout layout = MeasLayout::None; // None: not recognised; the record stays empty
    MeasRecord record;
    // ModelCode "I" or "J", any case: column set B
    // (callers clear MeasLayoutA / ForwardLayoutA).
    bool needsLayoutB = false;
    // A received file had an earlier build's name line;
    // the name went into Position.
    bool nameLine = false;
    MeasReadError error = MeasReadError::None;
};

// The variant picks the reader (history loader or
// received-data list). "VER,..." first: key/value whatever
// the line count; else the count picks an older layout.
// Lines end CR LF, LF or CR; the last may not.
// History: lines include Position; CellTemp's second value
// is CellTemp2 (none: a copy). ForDisplay: currents < 0 or
// >= 60 read "0"; older layouts and key/value below 8.6 get
// Vpm, Ipm from the first greatest-power point; key/value
// below 8.2 get FillFactor Pmax / (Voc x Isc) as "0.00"
// ("--" for 0). AsStored keeps what a rewrite must give back.
// Received: values as read, no CellTemp2, nothing derived;
// Position only for nameLine (one two-part line more
// before the points header than the version has).
enum class HistoryReading { ForDisplay, AsStored };
MeasFileContent parseMeasFile(QByteArrayView bytes, MeasVariant variant,
                              HistoryReading reading = HistoryReading::ForDisplay);
// From a file; Unreadable (empty record) on failure.
MeasFileContent readMeasFile(const QString& path, MeasVariant variant,
                             HistoryReading reading = HistoryReading::ForDisplay);
// Replaces `content` but reuses its points' room (a load
// reads into the previous load's records).
void readMeasFileInto(MeasFileContent& content, const QString& path, MeasVariant variant,
                      HistoryReading reading = HistoryReading::ForDisplay);

} // namespace instrument
