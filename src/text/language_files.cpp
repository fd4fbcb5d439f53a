/*
 * Finds the language files in a folder, picks one by its stored number or by country, and loads
 * its lines into the program's text table. buildLanguageList fills LangList, chooseLanguage
 * returns a row in that list and LanguageRead takes such a row as its index, so the list has to be
 * built first and a row is good until the next build. Listing and loading read a file through the
 * same helper, so they decode it alike. After a load the dialogs get their button and error texts
 * from the new table, and then unusable name texts are replaced.
 */
#include "text/language_files.h"

#include "platform/error_box.h"
#include "platform/files/cp932.h"
#include "platform/files/listing.h"
#include "platform/files/text_file.h"
#include "platform/files/whole_read.h"
#include "platform/numbers/number_text.h"
#include "services/core/program_identity.h"
#include "services/program_basics.h"
#include "services/settings_store.h"
#include "text/core/name_texts.h"
#include "text/core/text_numbers.h"

namespace text {

namespace {

// The values are matched by position, so a new text has to go exactly where DialogLanguage expects
// it. A short language file does no harm here: the table gives an empty text for a number it has
// no line for.
platform::dialogs::DialogLanguage dialogLanguage(const TextTable& table)
{
    namespace error = platform::error;
    // Four codes, such as DiskFull, stand in both lists: the first list gives the cause text, the
    // second the description.
    return {table[texts::ButtonOk],
            table[texts::ButtonCancel],
            table[texts::ButtonYes],
            table[texts::ButtonNo],
            table[texts::ButtonRetry],
            table[texts::ButtonAbort],
            table[texts::ButtonIgnore],
            table[texts::QtLocale],
            {{error::DiskFull, table[texts::DiskFullCause]},
             {error::PermissionDenied, table[texts::ReadOnlyCause]},
             {error::PathNotFound, table[texts::PathNotFoundCause]},
             {error::FileNotFound, table[texts::FileNotFoundCause]}},
            table[texts::UnwritableTyped],
            {{error::InvalidCall, table[texts::InvalidCallDescription]},
             {error::Overflow, table[texts::OverflowDescription]},
             {error::Subscript, table[texts::SubscriptDescription]},
             {error::TypeMismatch, table[texts::TypeMismatchDescription]},
             {error::BadFileName, table[texts::BadFileNameDescription]},
             {error::FileNotFound, table[texts::FileNotFoundDescription]},
             {error::DiskFull, table[texts::DiskFullDescription]},
             {error::InputPastEnd, table[texts::InputPastEndDescription]},
             {error::PermissionDenied, table[texts::PermissionDeniedDescription]},
             {error::PathFileAccess, table[texts::PathFileAccessDescription]},
             {error::PathNotFound, table[texts::PathNotFoundDescription]},
             {error::InvalidPropertyValue, table[texts::InvalidPropertyValueDescription]},
             {error::Printer, table[texts::PrinterDescription]}}};
}

// Keeps a file that cannot be read (nullopt) apart from one that has few lines. buildLanguageList
// skips both, while LanguageRead raises FileNotFound just for the first.
std::optional<QStringList> readLanguageLines(const QString& path)
{
    const std::optional<QByteArray> bytes = platform::files::readWhole(path);
    if (!bytes)
        return std::nullopt;
    return languageLines(*bytes);
}

std::optional<std::int32_t> languageNumber(const QString& text)
{
    return platform::numbers::tryRoundToInt32(platform::numbers::val(text));
}

// Once a run: the main window reads the file again for its captions.
void settleNameTexts(services::ProgramBasics& program, int index)
{
    // The replacement runs on each load, because the table has just been refilled with the file's
    // own names. Only the message is held back after the first time.
    const std::vector<NameReplaced> replaced = replaceUnusableNames(program.lang, index);
    const QString warning = unusableNamesWarning(program.lang, index, replaced);
    if (warning.isEmpty() || program.lang.unusableNamesTold)
        return;
    // Set before the box is shown, so a load that ran while it is open would not tell the same
    // thing again.
    program.lang.unusableNamesTold = true;
    platform::dialogs::inform(program.dialogs(), warning, services::ProgramTitle, platform::dialogs::Icon::Warning);
}

// An entry whose number line cannot be rounded gives nullopt, which equals no number, so it never
// counts as listed.
bool listed(const std::vector<LanguageEntry>& list, int number)
{
    for (const LanguageEntry& entry : list)
        if (languageNumber(entry.numberLine) == number)
            return true;
    return false;
}

} // namespace

QStringList languageLines(const QByteArray& bytes)
{
    // An editor's UTF-8 byte-order mark says what the file is.
    static constexpr char utf8Bom[] = "\xEF\xBB\xBF";
    if (bytes.startsWith(utf8Bom))
        return platform::files::splitLines(QString::fromUtf8(bytes.mid(3)));
    return platform::files::splitLines(platform::files::decodeCp932(bytes));
}

void buildLanguageList(TextState& state)
{
    // Rows are positions in this list, so a row kept from before a rebuild may name another file
    // afterwards.
    state.LangList.clear();
    const QStringList names = platform::files::listNames(state.LangDir, QStringLiteral("*.txt"),
                                                         platform::files::EntryKind::Files);
    for (const QString& name : names) {
        // Counts accepted entries, not names, so a skipped file does not use up a place.
        if (int(state.LangList.size()) == MaxLanguageFiles)
            break;
        const std::optional<QStringList> lines = readLanguageLines(state.LangDir + name);
        // Has to come before the at(0) and at(1) below, which need both lines to exist.
        if (!lines || lines->size() < 2)
            continue;
        LanguageEntry entry{lines->at(0), lines->at(1), name};
        // value() gives an empty string for a line past the end, so a file shorter than the name
        // numbers can still be listed.
        for (const NameText& nameText : NameTexts)
            if (const QString text = lines->value(nameText.number); isUsableName(text))
                entry.nameTexts[nameText.number] = text;
        state.LangList.push_back(std::move(entry));
    }
}

// Both sides go through languageNumber, so a stored "81" finds a file whose line reads "81.2".
// With duplicate numbers the lowest row wins.
std::optional<int> findLanguage(const std::vector<LanguageEntry>& list, const QString& stored)
{
    const std::optional<std::int32_t> wanted = languageNumber(stored);
    // An unroundable stored number ends the search before the loop, so the comparison there is
    // with a real number.
    if (!wanted)
        return std::nullopt;
    for (int row = 0; row < int(list.size()); ++row)
        if (languageNumber(list[row].numberLine) == *wanted)
            return row;
    return std::nullopt;
}

// Tries 81 for Japan, then 1, then the number line of the first file as it was read. An empty list
// gives an empty string.
QString firstRunLanguage(const std::vector<LanguageEntry>& list, const QString& country)
{
    if (list.empty())
        return {};
    if (country.toUpper() == QLatin1String("JAPAN") && listed(list, JapaneseLanguage))
        return QString::number(JapaneseLanguage);
    if (listed(list, FallbackLanguage))
        return QString::number(FallbackLanguage);
    return list.front().numberLine;
}

std::optional<int> chooseLanguage(services::ProgramBasics& program)
{
    const auto& list = program.lang.LangList;
    const QString stored = program.settings.RegStrGet(services::SystemKeyPath, QStringLiteral("Language"));
    if (!stored.isEmpty()) {
        if (const std::optional<int> row = findLanguage(list, stored))
            return row;
    }
    // A first run, or the stored number's file is gone.
    const QString chosen = firstRunLanguage(list, LanguageGet(program));
    // Empty for an empty list, and also when the first file's number line is empty. Nothing is
    // stored then.
    if (chosen.isEmpty())
        return std::nullopt;
    (void)program.settings.RegStrSet(services::SystemKeyPath, QStringLiteral("Language"), chosen);
    // firstRunLanguage gives a number as text, not a row, so the row still has to be looked up.
    return findLanguage(list, chosen);
}

void LanguageRead(services::ProgramBasics& program, int index)
{
    TextTable& table = program.lang.LangText;
    // Gives the table its 1000 empty places first; set() ignores numbers beyond the table's size.
    // A load that fails early leaves the texts empty, not those of the language before.
    table.reset();
    platform::guarded(program.dialogs(), QStringLiteral("LanguageRead"), [&] {
        const auto& list = program.lang.LangList;
        if (index < 0 || index >= int(list.size()))
            platform::raiseError(platform::error::Subscript);
        const std::optional<QStringList> lines = readLanguageLines(program.lang.LangDir + list[index].file);
        if (!lines)
            platform::raiseError(platform::error::FileNotFound);
        const int count = std::min<int>(lines->size(), TextTable::Size);
        for (int n = 0; n < count; ++n)
            table.set(n, lines->at(n));
        // Raised after the copy, so a file of 1001 lines keeps texts 0 to 999 and loses just the
        // last.
        if (lines->size() > TextTable::Size)
            platform::raiseError(platform::error::Subscript);
    });
    // Comes after the load, so an error box from the load still has the earlier dialog texts, and
    // before settleNameTexts, so its warning has the new ones.
    program.dialogs().setLanguage(dialogLanguage(table));
    settleNameTexts(program, index);
}

QString LanguageGet(const services::ProgramBasics& program) { return program.system().country; }

} // namespace text
