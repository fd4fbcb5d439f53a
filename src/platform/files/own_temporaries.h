#pragma once
// The program's own temporary files. A file is written as ".<name>.kvt2700-<6 letters or
// digits>.tmp" beside it and renamed over it (replacing_write.h): the marker sets them apart from
// every file a user or another program makes, and the leading dot keeps them out of listings
// and of every "*.csv"-style pattern. Only names of this form are ever removed or left out of a
// copy; any other name is the user's, however much it looks like a temporary (such as the
// "<file>.<6 letters or digits>" that earlier builds of the program left, which stay).
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform::files {

// The temporary's name, as file-system bytes, for the file named `fileName` with the random
// `suffix` (6 letters or digits). A name too long to carry the marker within the longest name a
// folder takes gives up the end of its own part, never the marker.
QByteArray temporaryName(QByteArrayView fileName, QByteArrayView suffix);

// Whether the file-system name `name` is one of the program's temporaries.
bool isOwnTemporary(QByteArrayView name);

// Removes every temporary of the program's own in `folder` last modified more than a day before
// `folderNow` (seconds since the epoch), a time the folder's own file system has just stamped on
// a file of this write, whichever file it was written for: a file never written again after a
// kill still loses its temporaries. A shared folder may hold a write in progress of a second
// computer or user, begun before this run and stamped by a server's clock: only a day-old
// temporary is surely no write's any more. A symbolic link or anything but a regular file stays,
// and so does what cannot be removed, silently. A folder is swept at its first call in a run
// only, so that many writes into one folder cost one listing; what grows stale later waits for
// the next run.
void sweepStaleTemporaries(const QString& folder, qint64 folderNow);

} // namespace platform::files
