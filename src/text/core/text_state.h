#pragma once
// Program-wide state of the localisation: the language list and the loaded text table.
#include "text/core/text_table.h"

#include <QString>
#include <map>
#include <vector>

namespace text {

struct LanguageEntry {
    QString name;       // line 1: the display name
    QString numberLine; // line 2, as read
    QString file;       // file name without the folder
    std::map<int, QString> nameTexts{}; // its usable texts that name folders and files on disk, by number
};

struct TextState {
    QString LangDir;                    // the LANGUAGE folder beside the program, with a final separator
    std::vector<LanguageEntry> LangList; // LangList and LangFile; LangCount is its size
    TextTable LangText;
    bool LanguageSetupBusy = false;
    bool unusableNamesTold = false; // the loaded file's unusable names were told
};

} // namespace text
