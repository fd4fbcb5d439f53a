#pragma once
// The program's own temporary files.
// ".<name>.kvt2700-XXXXXX.tmp": the dot hides them from
// listings and "*.csv". Only this form is ever removed or
// left out of a copy (old builds' "<file>.XXXXXX" stay).
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform::files {

// `suffix`: XXXXXX, 6 letters or digits. A long name
// loses its own end, never the marker.
QByteArray temporaryName(QByteArrayView fileName, QByteArrayView suffix);

bool isOwnTemporary(QByteArrayView name);

// Removes temporaries modified over a day before `folderNow`
// (the folder's own clock, maybe a server's): another computer
// may still be writing. Links and non-files stay. Once a run.
void sweepStaleTemporaries(const QString& folder, qint64 folderNow);

} // namespace platform::files
