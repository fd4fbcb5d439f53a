/*
 * Keeps the journal and the pointer as compact JSON files, with paths relative to the data folder
 * and hashes in hex. Writers make paths relative; readers join them to the root worked out from
 * the folder they are given and drop those that lead outside. A change to the pointer reads the
 * whole list, alters it and writes it back, or removes the file once the list is empty.
 */
#include "history/core/move_journal.h"

#include "platform/files/entry_steps.h"
#include "platform/files/text_file.h"
#include "platform/files/whole_read.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace history {

namespace {

const QString JournalName = QStringLiteral(".kvt2700-move-journal.json");
const QString PointerName = QStringLiteral(".kvt2700-move-pointer.json");
// Far beyond a full history's worth of moves.
constexpr qint64 MaxJournalBytes = 16 * 1024 * 1024;

std::optional<QJsonDocument> readJson(const QString& path)
{
    // A file that can't be read and one that isn't valid JSON give the same answer: callers see no
    // journal or pointer.
    const std::optional<QByteArray> bytes = platform::files::readWhole(path, MaxJournalBytes);
    if (!bytes)
        return std::nullopt;
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    return document;
}

platform::files::FileResult writeJson(const QString& path, const QJsonDocument& document)
{
    return platform::files::writeBytesAtomically(path, document.toJson(QJsonDocument::Compact));
}

QJsonObject ticksToJson(const NamedSelection& ticks)
{
    QJsonObject names;
    for (auto it = ticks.byName.cbegin(); it != ticks.byName.cend(); ++it)
        names.insert(it.key(), it.value());
    return {{"totalsRow", ticks.totalsRow}, {"byName", names}};
}

NamedSelection ticksFromJson(const QJsonObject& object)
{
    NamedSelection ticks;
    // A missing or wrongly typed value reads as unticked.
    ticks.totalsRow = object["totalsRow"].toBool();
    const QJsonObject names = object["byName"].toObject();
    for (auto it = names.begin(); it != names.end(); ++it)
        ticks.byName.insert(it.key(), it.value().toBool());
    return ticks;
}

// Relative to the data folder: a copied data folder
// finishes in itself, and a journal never leads out of it.
QString dataRootOfHistory(const QString& historyFolder) { return QDir::cleanPath(historyFolder + QStringLiteral("/../../..")); }
// A history lies three levels down and a received folder one: "/d/a/b/h" and "/d/r" both give
// "/d", so both kinds of path share one root.
QString dataRootOfReceived(const QString& receivedFolder) { return QDir::cleanPath(receivedFolder + QStringLiteral("/..")); }

// Under "/d", "/d/r/x.csv" becomes "r/x.csv"; a path outside would begin with ".." and be refused
// by within() on reading.
QString relativeTo(const QString& root, const QString& path) { return QDir(root).relativeFilePath(QDir::cleanPath(path)); }

// `relative` under `root`; none if it leads out.
std::optional<QString> within(const QString& root, const QString& relative)
{
    // JSON values that are not strings arrive here as empty text.
    if (relative.isEmpty() || QDir::isAbsolutePath(relative))
        return std::nullopt;
    // Cleaned before the test, so ".." is already resolved: with root "/d", "r/../../e/x" becomes
    // "/e/x" and fails. The slash in the test keeps out "/dx/y", which also starts with "/d".
    const QString path = QDir::cleanPath(root + u'/' + relative);
    if (!path.startsWith(root + u'/'))
        return std::nullopt;
    return path;
}

QStringList historiesOf(const QString& receivedFolder, const QJsonArray& array)
{
    const QString root = dataRootOfReceived(receivedFolder);
    QStringList histories;
    for (const QJsonValue& value : array)
        if (const std::optional<QString> history = within(root, value.toString()))
            histories << *history;
    return histories;
}

platform::files::FileResult writePointer(const QString& receivedFolder, const QStringList& histories)
{
    const QString root = dataRootOfReceived(receivedFolder);
    QJsonArray relative;
    for (const QString& history : histories)
        relative.append(relativeTo(root, history));
    return writeJson(movePointerPath(receivedFolder), QJsonDocument(relative));
}

} // namespace

// The file has the same name in the history, so no second path is stored.
QString MoveEntry::name() const { return QFileInfo(receivedPath).fileName(); }

QByteArray contentHash(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

std::optional<QByteArray> fileHash(const QString& path)
{
    const std::optional<QByteArray> bytes = platform::files::readWhole(path);
    if (!bytes)
        return std::nullopt;
    return contentHash(*bytes);
}

void rememberTicks(MoveJournal& journal, const QString& historyFolder)
{
    if (journal.ticks || journal.ticksToRead)
        return;
    const QStringList names = listedFileNames(historyFolder);
    // Either the ticks come back, or the read is blocked and the names are kept, or both fields
    // stay empty because there is nothing to restore.
    StoredTicks stored = readTicksOf(historyFolder, names);
    journal.ticks = std::move(stored.ticks);
    // The move changes the listing: read by the names of now.
    if (!stored.blocked.ok())
        journal.ticksToRead = names;
}

QString moveJournalPath(const QString& historyFolder) { return QDir(historyFolder).filePath(JournalName); }

std::optional<MoveJournal> readMoveJournal(const QString& historyFolder)
{
    const std::optional<QJsonDocument> document = readJson(moveJournalPath(historyFolder));
    if (!document || !document->isObject())
        return std::nullopt;
    const QJsonObject root = document->object();
    MoveJournal journal;
    // Ticks win if both stand, as in writing; with neither, the finish leaves the memory as it is.
    if (root["ticks"].isObject())
        journal.ticks = ticksFromJson(root["ticks"].toObject());
    else if (root["ticksToRead"].isArray())
        journal.ticksToRead = root["ticksToRead"].toVariant().toStringList();
    const QString dataRoot = dataRootOfHistory(historyFolder);
    // A journal without entries still counts as one: finishing it just removes the file.
    for (const QJsonValue& value : root["entries"].toArray()) {
        const QJsonObject entry = value.toObject();
        const std::optional<QString> received = within(dataRoot, entry["received"].toString());
        if (!received)
            continue; // its received file is left alone
        // Without its history hash an entry matches no file, since an empty value never equals a
        // 32-byte digest, and the finish passes it by. A missing "settled" reads as false, so the
        // date and ticks are still done.
        journal.entries.push_back({*received,
                                   QByteArray::fromHex(entry["receivedSha256"].toString().toLatin1()),
                                   QByteArray::fromHex(entry["historySha256"].toString().toLatin1()),
                                   entry["date"].toString(), entry["settled"].toBool()});
    }
    return journal;
}

platform::files::FileResult writeMoveJournal(const QString& historyFolder, const MoveJournal& journal)
{
    QJsonObject root;
    if (journal.ticks)
        root.insert("ticks", ticksToJson(*journal.ticks));
    else if (journal.ticksToRead)
        root.insert("ticksToRead", QJsonArray::fromStringList(*journal.ticksToRead));
    QJsonArray entries;
    for (const MoveEntry& entry : journal.entries)
        entries.append(QJsonObject{{"received", relativeTo(dataRootOfHistory(historyFolder), entry.receivedPath)},
                                   {"receivedSha256", QString::fromLatin1(entry.receivedHash.toHex())},
                                   {"historySha256", QString::fromLatin1(entry.historyHash.toHex())},
                                   {"date", entry.date},
                                   {"settled", entry.settled}});
    root.insert("entries", entries);
    return writeJson(moveJournalPath(historyFolder), QJsonDocument(root));
}

QString movePointerPath(const QString& receivedFolder) { return QDir(receivedFolder).filePath(PointerName); }

QStringList movePointer(const QString& receivedFolder)
{
    const std::optional<QJsonDocument> document = readJson(movePointerPath(receivedFolder));
    // An object instead of an array yields an empty array, thus no histories.
    return document ? historiesOf(receivedFolder, document->array()) : QStringList();
}

platform::files::FileResult pointToHistory(const QString& receivedFolder, const QString& historyFolder)
{
    QStringList histories = movePointer(receivedFolder);
    // Cleaned to match the paths movePointer returns; the comparison is by text, so links and
    // relative forms are not resolved.
    const QString history = QDir::cleanPath(historyFolder);
    if (histories.contains(history))
        return {};
    histories << history;
    return writePointer(receivedFolder, histories);
}

platform::files::FileResult unpointHistory(const QString& receivedFolder, const QString& historyFolder)
{
    QStringList histories = movePointer(receivedFolder);
    // Nothing to remove is success without a write, so a second call changes nothing.
    if (histories.removeAll(QDir::cleanPath(historyFolder)) == 0)
        return {};
    const QString path = movePointerPath(receivedFolder);
    if (histories.isEmpty())
        return platform::files::removeFile(path);
    return writePointer(receivedFolder, histories);
}

} // namespace history
