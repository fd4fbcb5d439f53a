#pragma once
// A file made new under a drawn name, never one another writer made.
#include "platform/files/file_fault.h"

#include <QByteArray>
#include <QByteArrayView>
#include <functional>

namespace platform::files {

struct DrawnNameFile {
    int descriptor = -1; // open for writing; the caller closes it
    QByteArray path;     // file-system bytes
};

// 0666 less the umask. `pathFor` names it by six drawn letters or
// digits; EEXIST when every name drawn was taken.
Fallible<DrawnNameFile> makeFileUnderDrawnName(const std::function<QByteArray(QByteArrayView suffix)>& pathFor);

} // namespace platform::files
