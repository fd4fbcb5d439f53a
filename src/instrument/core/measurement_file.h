#pragma once
// The measurement file: one measurement per text file (code page 932, CR LF). Written in the
// key/value layout ("VER," first line, caption and value per field, then the curve) or, for
// 1120-character instrument records, in the third of the older one-value-per-line layouts;
// read in all four, the older ones told apart by their line count.
#include "instrument/core/meas_record.h"
#include "text/core/text_table.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace instrument {

// Received files (not yet filed) and history files differ in one line: the history variant
// carries field Position right after field Time. Received files keep the layout the instrument
// transfer writes, which other programs read by line position: a typed name never goes into one
// (received/core/point_names.h keeps it).
enum class MeasVariant { Received, History };

enum class MeasLayout { None, Ver, LineA, LineB, LineC };

// Caption of field Aux18: the transfer chooses by model code, every other writer uses the plain
// one; history files always take the plain one.
enum class Aux18Caption { Plain, ByModelCode };

struct MeasWriteOptions {
    MeasVariant variant = MeasVariant::Received;
    MeasLayout layout = MeasLayout::Ver; // Ver or LineC
    Aux18Caption aux18Caption = Aux18Caption::Plain;
    bool withCellTemp2 = false; // the in-place editor's history files add CellTemp2 to the CellTemp line
};

// The lines of the file. Below version 8.2 the fill factor is computed into the record first.
// Point lines: record.pointCount(), the count the readers use (PointTotal clamped to 0 to
// MaxPoints from version 99, else 120); point texts held as ASCII are copied byte for byte.
// Commas and line breaks inside captions and values would shift the later fields, so they are
// written as blanks (line breaks only, in the one-value-per-line layout).
QStringList measFileLines(MeasRecord& record, const MeasWriteOptions& options, const text::TextTable& texts);
// The same lines as the file's bytes.
QByteArray measFileBytes(MeasRecord& record, const MeasWriteOptions& options, const text::TextTable& texts);
// Replaces the file as a whole (through a temporary file); false when it could not be written.
[[nodiscard]] bool HistoryFileWrite(const QString& path, MeasRecord& record, const MeasWriteOptions& options,
    const text::TextTable& texts);

// Why a file gave no record. The record of a failed read is left empty, never half filled.
enum class MeasReadError {
    None,
    Unreadable,    // cannot be opened or read, has vanished, or is larger than MaxMeasFileBytes
    Empty,         // no bytes at all
    Truncated,     // a file ending before its header lines and curve lines (key/value: fewer point
                   // lines than the record's count, or the last of them without its current)
    TooManyPoints, // a key/value file with more than MeasRecord::MaxPoints point lines
};

// No measurement file comes near it (a full curve is about 60 KB); larger files are not read.
inline constexpr qint64 MaxMeasFileBytes = 4 * 1024 * 1024;

struct MeasFileContent {
    MeasLayout layout = MeasLayout::None; // None: no layout recognised, the record stays empty
    MeasRecord record;
    // The model code (field ModelCode upper-cased) is "I" or "J": the set holding the record is
    // to show column set B (the callers clear MeasLayoutA / ForwardLayoutA).
    bool needsLayoutB = false;
    // The received reader found the name line that one earlier build added to received files
    // after a typed name; the name was read into field Position.
    bool nameLine = false;
    MeasReadError error = MeasReadError::None;
};

// Reading. The variant is also the reader: MeasVariant::History is MeasFileRead of the history
// loader, MeasVariant::Received the received-data list's reader; they share the layouts and the
// line rules (a first line "VER,..." selects the key/value layout whatever the line count; else
// the line count selects an older layout; line ends CR LF, LF or CR, with or without one after
// the last line) and differ in this:
// - History: the line numbering with field Position; the two-value rule of CellTemp (CellTemp2
//   from the second value, or a copy of CellTemp); currents whose leading number is 60 or more
//   or below 0 read as "0"; then, for the older layouts and key/value files below version 8.6,
//   Vpm and Ipm from the first point of greatest power (general form of the leading numbers),
//   and below version 8.2 FillFactor := Pmax / (Voc x Isc) as "0.00", or "--" when the product
//   is 0.
// - Received: the Position line only in a key/value file with one two-part field line more
//   before the points header than its version band has (nameLine: a name an earlier build
//   wrote there); every value exactly as read, CellTemp2 never filled, nothing derived.
// Both report the model-code test in needsLayoutB. Point powers are not stored (meas_record.h).
// A history file read AsStored keeps its currents and derives nothing: the values a rewrite
// must give back.
enum class HistoryReading { ForDisplay, AsStored };
MeasFileContent parseMeasFile(QByteArrayView bytes, MeasVariant variant,
                              HistoryReading reading = HistoryReading::ForDisplay);
// The same from a file; error Unreadable, with an empty record, when it cannot be read.
MeasFileContent readMeasFile(const QString& path, MeasVariant variant,
                             HistoryReading reading = HistoryReading::ForDisplay);
// The same into `content`, replaced as a whole but for the room of its record's points, which the
// new points take (a load reads into the records of the one before).
void readMeasFileInto(MeasFileContent& content, const QString& path, MeasVariant variant,
                      HistoryReading reading = HistoryReading::ForDisplay);

} // namespace instrument
