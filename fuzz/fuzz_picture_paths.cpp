// Pictures by path (MeasData.csv lines 6-9) and in
// PictureData.csv: a slot gets the listed file, else
// the path, else the copy taken over (then listed);
// the report fits each in its box or shows none.
#include "fuzz_support.h"

#include "customers/core/customer_formats.h"
#include "customers/core/customer_io.h"
#include "customers/core/customer_names.h"
#include "customers/history_read.h"
#include "report/report_pictures.h"

using namespace customers;

namespace {

// Builds a customer with one history from up to three input files (MeasData.csv, PictureData.csv,
// a picture), lets readHistories() read it, and compares each picture slot with what the files
// said. Both lists are read beforehand, because taking a picture over changes them on disk. The
// picture is put in two places: outside the customer folder, where a path can name it, and in the
// history's Pictures folder, where a listed name finds it.
const TreeNames Names{{QStringLiteral("Documents")}, {}, {QStringLiteral("Pictures")}};
// At 1440 twips to the inch this is 2.5 by 1.875 inches.
const QSize PictureBox(3600, 2700); // twips
const QString HistoryName = QStringLiteral("1_site");

// Seeds' stand-in for the picture folder; inputs with
// other paths would read the machine's files: left.
constexpr char SandboxMark[] = "%SANDBOX%";

bool staysInside(const QString& path, const QString& sandbox)
{
    // An empty path names no file and may pass. The slash keeps out siblings whose names merely
    // begin alike, and ".." is refused anywhere, even within a file name.
    return path.isEmpty() || (path.startsWith(sandbox + u'/') && !path.contains(QStringLiteral("..")));
}

QStringList linesOf(const QString& path)
{
    // A file that cannot be read counts as having no lines, so value() later gives empty slots.
    const std::optional<LinesRead> read = readCustomerLines(path);
    return read ? read->lines : QStringList();
}

bool isCopyIn(const QString& pictureFolder, const QString& path)
{
    // The + 1 skips the slash. What remains is a bare name only if the file lies directly in the
    // picture folder, not deeper.
    const QString name = path.mid(pictureFolder.size() + 1);
    return path.startsWith(pictureFolder + u'/') && isDirectChildName(name) && QFileInfo(path).isFile();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::makeApplication();
    static QTemporaryDir sandbox;
    static platform::ui::ScaledPictures pictures;

    const QString customer = sandbox.path() + QStringLiteral("/customer");
    const QString folder = customer + u'/' + HistoryName;
    QDir(customer).removeRecursively();
    const QByteArrayList files = fuzz::inputFiles(fuzz::inputBytes(data, size), 3);
    // Puts this run's folder in place of the mark, so a seed can hold a full path although the
    // temporary folder differs from run to run.
    fuzz::writeBytes(folder + u'/' + formats::MeasDataFile,
                     QByteArray(files[0]).replace(SandboxMark, QFile::encodeName(sandbox.path())));
    if (files.size() > 1)
        fuzz::writeBytes(folder + u'/' + formats::PictureDataFile, files[1]);
    fuzz::writeBytes(sandbox.path() + QStringLiteral("/site.jpg"), files.value(2));
    fuzz::writeBytes(folder + QStringLiteral("/Pictures/site.jpg"), files.value(2));

    const QStringList head = linesOf(folder + u'/' + formats::MeasDataFile);
    for (int j = 0; j < PictureSlots; ++j)
        if (!staysInside(head.value(5 + j), sandbox.path()))
            return -1;
    const std::array<QString, PictureSlots> listed = formats::parsePictureData(linesOf(folder + u'/' + formats::PictureDataFile));

    CustomerState state;
    state.HistoryFolderNames[0] = HistoryName;
    ReadReport report;
    readHistories(state, customer, Names, report);

    const QString pictureFolder = folder + u'/' + Names.pictureFolderIn(folder);
    const QStringList headAfter = linesOf(folder + u'/' + formats::MeasDataFile);
    const QStringList listedAfter = linesOf(folder + u'/' + formats::PictureDataFile);
    for (int j = 0; j < PictureSlots; ++j) {
        const QString& path = state.WorkHistoryList[0].Picture[std::size_t(j)];
        // With nothing listed, a path other than the one in MeasData.csv can only be a copy taken
        // over.
        const bool takenOver = path != head.value(5 + j) && listed[std::size_t(j)].isEmpty();
        // A listed name decides the slot even when MeasData.csv holds a path as well.
        if (!listed[std::size_t(j)].isEmpty() && path != pictureFolder + u'/' + listed[std::size_t(j)])
            std::abort();
        // The copy must be listed and the old path emptied, so that the two files do not name
        // different pictures for one slot.
        if (takenOver
            && (!isCopyIn(pictureFolder, path) || listedAfter.value(j) != path.section(u'/', -1)
                || !headAfter.value(5 + j).isEmpty()))
            std::abort();

        const report::FittedPicture fitted = report::fitPicture(pictures, path, PictureBox, 1);
        if (!fitted.picture.isNull()
            && (fitted.twips.width() > PictureBox.width() || fitted.twips.height() > PictureBox.height()))
            std::abort();
    }
    return 0;
}
