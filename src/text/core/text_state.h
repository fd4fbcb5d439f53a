#pragma once
// Program-wide localisation state.
#include "text/core/text_table.h"

#include <QString>
#include <map>
#include <vector>

namespace text {

struct LanguageEntry {
    QString name;       // line 1: the display name
    QString numberLine; // line 2, as read
    QString file;       // file name without the folder
    std::map<int, QString> nameTexts{}; // usable on-disk name texts, by number
};

struct TextState {
    QString LangDir;                    // LANGUAGE beside the program, ending in a separator
    std::vector<LanguageEntry> LangList; // LangList and LangFile; LangCount is its size
    TextTable LangText;
    bool LanguageSetupBusy = false;
    bool unusableNamesTold = false; // the loaded file's unusable names were told
};

} // namespace text
