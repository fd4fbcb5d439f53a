#pragma once
// Reading and writing the customer files: code page 932, CR LF, written whole and atomically.
#include <QByteArray>
#include <QStringList>
#include <optional>

namespace customers {

struct LinesRead {
    QStringList lines;
    bool clean = true; // every byte was code page 932
};

// nullopt when the file is missing or unreadable.
std::optional<LinesRead> readCustomerLines(const QString& path);

// The bytes of a customer file; *fits is cleared when a text cannot be held in code page 932.
QByteArray customerFileBytes(const QStringList& lines, bool* fits);

// Throws a run-time error (75) when a text cannot be held in code page 932 or the disk refuses;
// the old file then stays as it was.
void writeCustomerLines(const QString& path, const QStringList& lines);

} // namespace customers
