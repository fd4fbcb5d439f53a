#pragma once
// Language texts that become names on disk: folders and the marker files made in them. A name
// that could lead out of its folder, or that a Windows disk refuses, is not used: the same text
// of another listed language stands in, else a fixed English name.
#include "text/core/text_state.h"

#include <vector>

namespace text {

struct NameText {
    int number;
    const char* fixedName; // used when no listed language gives a usable name
};
inline constexpr NameText NameTexts[] = {
    {520, "Documents"},        {521, "Documents.txt"},
    {535, "Module documents"}, {536, "Module documents.txt"},
    {537, "Power conditioner documents"}, {538, "Power conditioner documents.txt"},
    {540, "Pictures"},         {541, "Photos"},
    {542, "Photos"},
};

// A name the program may give a folder or file: what a customer or history name may be.
bool isUsableName(const QString& name);

struct NameReplaced {
    int number;
    QString given, used;
};

// Puts a usable name in place of every name text of LangText that is not one, `row` being the
// list row loaded. A text the file lacks stays empty, as every other missing text does.
std::vector<NameReplaced> replaceUnusableNames(TextState& state, int row);

// Text 979, the language file and each replacement; empty when nothing was replaced.
QString unusableNamesWarning(const TextState& state, int row, const std::vector<NameReplaced>& replaced);

} // namespace text
