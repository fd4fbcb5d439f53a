#pragma once
// The language files beside the program: listing them, choosing one and loading its texts.
#include "text/core/text_state.h"

#include <QStringList>

#include <optional>

namespace services {
class ProgramBasics;
}

namespace text {

inline constexpr int MaxLanguageFiles = 101;
inline constexpr int JapaneseLanguage = 81;
inline constexpr int FallbackLanguage = 1;

// The lines of a language file's bytes: code page 932, or UTF-8 after a byte-order mark.
QStringList languageLines(const QByteArray& bytes);

// Lists the "*.txt" files of `state.LangDir` in the fixed listing order: their display name and
// number line. A file of fewer than two lines is not a language file and is skipped; at most
// the first 101 usable files are listed.
void buildLanguageList(TextState& state);

// The lowest list row whose number line has the value `stored` (leading-number parse, rounded
// half to even); nullopt when none matches or the stored text is no usable number.
std::optional<int> findLanguage(const std::vector<LanguageEntry>& list, const QString& stored);

// The number to store on a first run: 81 in Japan when listed, else 1 when listed, else the
// number line of the first listed file.
QString firstRunLanguage(const std::vector<LanguageEntry>& list, const QString& country);

// Settles the language row to load: applies the first-run rule when the stored "Language" is
// empty or matches no listed file (storing its choice), and gives the row, or nullopt when the
// list is empty or the chosen number could not be stored and matches nothing.
std::optional<int> chooseLanguage(services::ProgramBasics& program);

// Loads the texts of list row `index` into LangText: text N is line N + 1. Lines beyond text 999
// are ignored after one error box titled "LanguageRead". The dialogs then speak the language.
// Names for folders and files that cannot be used are replaced, and told once a run.
void LanguageRead(services::ProgramBasics& program, int index);

// English name of the system locale's country ("" when unknown).
QString LanguageGet(const services::ProgramBasics& program);

} // namespace text
