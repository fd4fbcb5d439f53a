#pragma once
// The language files beside the program: list, choose, load.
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

// Code page 932, or UTF-8 after a byte-order mark.
QStringList languageLines(const QByteArray& bytes);

// Under two lines is no language file; at most MaxLanguageFiles.
void buildLanguageList(TextState& state);

// Numbers compare by leading number, rounded half to even.
std::optional<int> findLanguage(const std::vector<LanguageEntry>& list, const QString& stored);

// The number stored on a first run.
QString firstRunLanguage(const std::vector<LanguageEntry>& list, const QString& country);

// An empty or unlisted "Language" gets the first-run choice, stored.
std::optional<int> chooseLanguage(services::ProgramBasics& program);

// Lines past text 999 are dropped after one "LanguageRead" error box.
// Unusable folder and file names are replaced, told once a run.
void LanguageRead(services::ProgramBasics& program, int index);

// The system locale's country in English ("" when unknown).
QString LanguageGet(const services::ProgramBasics& program);

} // namespace text
