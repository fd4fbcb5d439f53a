#pragma once
// Language texts that name folders and marker files on disk.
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

// The rule for customer and history names.
bool isUsableName(const QString& name);

struct NameReplaced {
    int number;
    QString given, used;
};

// A name that could leave its folder or that Windows refuses gives
// way to another listed language's, else to the fixed one.
std::vector<NameReplaced> replaceUnusableNames(TextState& state, int row);

// Text 979, the language file, each replacement; empty if none.
QString unusableNamesWarning(const TextState& state, int row, const std::vector<NameReplaced>& replaced);

} // namespace text
