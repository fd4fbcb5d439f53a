/*
 * Saves a sheet as a PDF in a folder so that its final name appears only once the contents are
 * complete. The PDF is made in memory, written under a hidden name in the same folder, and then
 * moved to the first free name. HiddenPdf owns the hidden file until named() is called, so a
 * failure on the way removes it. Failures of the file steps are thrown as PdfNotSaved with the
 * path concerned and the cause.
 */
#include "platform/print/pdf_folder_target.h"

#include "platform/files/descriptor_write.h"
#include "platform/files/drawn_name_file.h"
#include "platform/files/folder_tree.h"
#include "platform/print/move_without_replacing.h"
#include "platform/print/pdf_file_name.h"
#include "platform/print/sheet_pdf.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>
#include <utility>

namespace platform::print {

namespace {

constexpr int Resolution = 1200;
// More copies in one second: something is wrong.
constexpr int MostCopies = 1000;

// Hidden while written; removed unless named. Made as any new
// document: 0666 less the umask.
class HiddenPdf {
public:
    // Does not throw when no file can be made: the cause waits in made_ for write to return, and
    // the empty path leaves the destructor nothing to do.
    explicit HiddenPdf(const QString& folder)
    {
        const QByteArray start = QFile::encodeName(folder) + "/.printing-";
        const files::Fallible<files::DrawnNameFile> made =
            files::makeFileUnderDrawnName([&](QByteArrayView suffix) { return start + suffix.toByteArray() + ".pdf"; });
        if (!made) {
            // Every name drawn taken: nothing to tell but that.
            made_ = made.result().cause() == EEXIST ? files::FileResult::refused() : made.result();
            return;
        }
        descriptor_ = made->descriptor;
        path_ = made->path;
    }
    // After write the descriptor is -1 and is not closed again; after named() the path is empty
    // and nothing is unlinked.
    ~HiddenPdf()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        if (!path_.isEmpty())
            ::unlink(path_.constData());
    }
    HiddenPdf(const HiddenPdf&) = delete;
    HiddenPdf& operator=(const HiddenPdf&) = delete;

    // Why not, unless all of it is on the disk.
    files::FileResult write(const QByteArray& pdf)
    {
        // Meant for one call, as it closes the descriptor.
        if (descriptor_ < 0)
            return made_;
        files::FileResult written = files::writeWhole(descriptor_, pdf);
        // A network disk may report faults only at close.
        if (::close(std::exchange(descriptor_, -1)) != 0 && written)
            written = files::FileResult::lastFailure();
        return written;
    }
    QString path() const { return QFile::decodeName(path_); }
    void named() { path_.clear(); }

private:
    QByteArray path_;
    int descriptor_ = -1;
    files::FileResult made_;
};

// "-2", "-3"... while taken.
files::Fallible<QString> moveToFreeName(const QString& from, const QString& folder, const QString& sheetName,
                                        const QDateTime& time)
{
    // Number 1 has no suffix, so the names run from the plain one to "-1000". Just a taken name
    // leads to the next turn; another fault ends the search with its cause.
    for (int number = 1; number <= MostCopies; ++number) {
        const QString to = folder + u'/' + pdfFileName(sheetName, time, number);
        const MoveOutcome moved = moveWithoutReplacing(from, to);
        if (moved == MoveResult::Moved)
            return to;
        if (moved == MoveResult::Failed)
            return moved.cause;
    }
    return files::FileResult::refused();
}

// The file that stands where the folder or a parent should be;
// else the folder.
QString inTheWay(const QString& folder)
{
    // Climbs to the nearest entry that exists: for "/a/b/c" with a file at "/a/b", it stops there
    // and returns "/a/b". The second condition ends the climb where a path is its own parent, as
    // "/" is.
    QFileInfo entry(folder);
    while (!entry.exists() && entry.path() != entry.filePath())
        entry = QFileInfo(entry.path());
    return entry.exists() && !entry.isDir() ? entry.filePath() : folder;
}

} // namespace

// `now` is called once in each write and must not be empty, as calling an empty std::function
// throws.
PdfFolderTarget::PdfFolderTarget(QString folder, QMarginsF marginsMillimetres, std::function<QDateTime()> now)
    : folder_(std::move(folder)), margins_(marginsMillimetres), now_(std::move(now))
{
}

QString PdfFolderTarget::write(const SheetJob& job)
{
    // Taken before the PDF is made, so the name tells when the job came in, however long that
    // takes. The numbered names tried later share it.
    const QDateTime time = now_();
    // Made before the folder is touched: if this throws, nothing is left on the disk.
    const QByteArray pdf = sheetPdf(job, margins_, Resolution);
    if (const files::FileResult made = files::makeFolderPath(folder_); !made)
        throw PdfNotSaved(inTheWay(folder_), made);
    // In the target folder itself, because neither a rename nor a hard link can cross file
    // systems.
    HiddenPdf hidden(folder_);
    if (const files::FileResult written = hidden.write(pdf); !written)
        throw PdfNotSaved(folder_, written);
    const files::Fallible<QString> named = moveToFreeName(hidden.path(), folder_, job.name, time);
    if (!named)
        throw PdfNotSaved(folder_, named.result());
    // The hidden name ceased to exist with the move, so the destructor must not unlink it.
    hidden.named();
    return QFileInfo(*named).absoluteFilePath();
}

} // namespace platform::print
